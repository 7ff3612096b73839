#pragma once

#include "CoreTypes.h"

namespace UE::ImageWrapper::Private
{
	// Every codec refuses an image beyond these before it allocates anything for it:
	// a side longer than the largest texture the engine makes (16384), or more than
	// 2^26 pixels (256 MiB of BGRA), so that no header, however small its file, can
	// ask for more memory than that.
	inline constexpr int64 MaxImageSide = 16384;
	inline constexpr int64 MaxImagePixels = int64(1) << 26;

	inline bool IsImageSizeAcceptable(int64 Width, int64 Height)
	{
		return Width > 0 && Height > 0 && Width <= MaxImageSide && Height <= MaxImageSide && Width * Height <= MaxImagePixels;
	}
}
