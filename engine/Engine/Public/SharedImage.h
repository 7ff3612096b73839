#pragma once

#include "CoreMinimal.h"
#include "Templates/RefCounting.h"

// Pixels kept in main memory and shared by reference; whoever holds a reference may read them from any thread.
struct ENGINE_API FSharedImage : public FThreadSafeRefCountedObject
{
	int32 SizeX = 0;
	int32 SizeY = 0;
	int32 NumSlices = 1;
	TArray<uint8> RawData;

	FSharedImage() = default;
	FSharedImage(int32 InSizeX, int32 InSizeY, TArray<uint8> InRawData)
		: SizeX(InSizeX), SizeY(InSizeY), RawData(MoveTemp(InRawData))
	{
	}

	int64 GetImageSizeBytes() const { return static_cast<int64>(RawData.Num()); }
};

using FSharedImageRef = TRefCountPtr<FSharedImage>;
using FSharedImageConstRef = TRefCountPtr<const FSharedImage>;
