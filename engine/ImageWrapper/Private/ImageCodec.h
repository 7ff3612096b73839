#pragma once

#include "CoreTypes.h"

namespace UE::ImageWrapper::Private
{
	// What a codec reads from a header: enough to size the BGRA output and to answer the wrapper's queries.
	struct FImageHeader
	{
		int32 Width = 0;
		int32 Height = 0;
		int32 BitDepth = 8;
		bool bGrayscale = false;
	};

	// Every decoder writes Width * Height pixels of four bytes (blue, green, red, alpha), rows without gaps.
	inline constexpr int64 BgraBytesPerPixel = 4;
}
