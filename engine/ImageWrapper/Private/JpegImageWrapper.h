#pragma once

#include "ImageCodec.h"
#include "ImageWrapperBase.h"

namespace UE::ImageWrapper::Private
{
	// Walks the markers up to the first scan: the frame header gives the size and the
	// components; refuses anything that is not an 8-bit JPEG within the limits.
	bool ReadJpegHeader(const uint8* Data, int64 Size, FImageHeader& OutHeader);

	// Decodes the whole file; a warning from the decoder (truncated or damaged data) refuses it.
	bool DecodeJpeg(const uint8* Data, int64 Size, const FImageHeader& Header, uint8* OutBgra);

	class FJpegImageWrapper : public FImageWrapperBase
	{
	protected:
		virtual bool LoadHeader() override;
		virtual bool Decompress(uint8* OutBgra) override;
	};
}
