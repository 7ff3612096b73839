#pragma once

#include "ImageCodec.h"
#include "ImageWrapperBase.h"

namespace UE::ImageWrapper::Private
{
	// Checks the attribute layout of every header in the file, then opens part 0 with OpenEXR;
	// the image is its display window, and it needs colour channels (RGB, Y or YC).
	bool ReadExrHeader(const uint8* Data, int64 Size, FImageHeader& OutHeader);

	// Reads part 0 straight from the caller's bytes. Colour goes through the sRGB curve after
	// clamping to 0-1 (NaN and negatives to 0), alpha stays linear; outside the data window is transparent.
	bool DecodeExr(const uint8* Data, int64 Size, const FImageHeader& Header, uint8* OutBgra);

	class FExrImageWrapper : public FImageWrapperBase
	{
	protected:
		virtual bool LoadHeader() override;
		virtual bool Decompress(uint8* OutBgra) override;
	};
}
