#pragma once

#include "CoreTypes.h"

namespace UE::ImageWrapper::Private
{
	// Turns RGBA pixels into BGRA in place.
	inline void SwapRedAndBlue(uint8* Pixels, int64 PixelCount)
	{
		for (int64 Index = 0; Index < PixelCount; ++Index)
		{
			uint8* Pixel = Pixels + Index * 4;
			const uint8 Red = Pixel[0];
			Pixel[0] = Pixel[2];
			Pixel[2] = Red;
		}
	}
}
