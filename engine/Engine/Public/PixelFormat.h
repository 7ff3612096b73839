#pragma once

#include "CoreTypes.h"

// Pixel formats of textures, by the engine's numbers; only those the game makes are named.
enum EPixelFormat : uint8
{
	PF_Unknown = 0,
	PF_A32B32G32R32F = 1,
	PF_B8G8R8A8 = 2,
};

// Bytes of one pixel of an uncompressed format; 0 for a format no texture here can hold.
ENGINE_API int32 GetPixelFormatBytesPerPixel(EPixelFormat Format);
