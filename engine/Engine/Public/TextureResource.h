#pragma once

#include "CoreMinimal.h"
#include "PixelFormat.h"
#include "Serialization/BulkData.h"

// One mip level of a 2D texture: its size and its pixels, rows one after another.
struct ENGINE_API FTexture2DMipMap
{
	FTexture2DMipMap() = default;
	FTexture2DMipMap(int32 InSizeX, int32 InSizeY, int32 InSizeZ = 1)
	    : SizeX(InSizeX), SizeY(InSizeY), SizeZ(InSizeZ)
	{
	}

	int32 SizeX = 0;
	int32 SizeY = 0;
	int32 SizeZ = 0;
	FByteBulkData BulkData;
};

// What a texture holds for the running platform: its size, pixel format and mips, largest first.
struct ENGINE_API FTexturePlatformData
{
	int32 SizeX = 0;
	int32 SizeY = 0;
	EPixelFormat PixelFormat = PF_Unknown;
	TArray<FTexture2DMipMap> Mips;
};
