#pragma once

#include "CoreTypes.h"

namespace UE::ImageWrapper::Private
{
	// An inclusive pixel box of an EXR header (data or display window).
	struct FExrBox
	{
		int64 MinX = 0;
		int64 MinY = 0;
		int64 MaxX = -1;
		int64 MaxY = -1;
		bool bPresent = false;

		int64 Width() const { return MaxX - MinX + 1; }
		int64 Height() const { return MaxY - MinY + 1; }
	};

	// Walks every header of the file (all parts) before OpenEXR sees it: attribute values must
	// have the layout OpenEXR reads them by and lie within the file, windows must be within the
	// limits, and chunk and tile counts must fit the file. Gives the display window of part 0.
	bool CheckExrLayout(const uint8* Data, int64 Size, FExrBox& OutDisplayWindow);
}
