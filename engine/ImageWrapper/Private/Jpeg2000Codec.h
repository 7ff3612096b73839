#pragma once

#include "ImageCodec.h"

namespace UE::ImageWrapper::Private
{
	// A JP2 file or a bare J2K codestream.
	bool HasJpeg2000Signature(const uint8* Data, int64 Size);

	// Reads the codestream's SIZ marker (inside the jp2c box of a JP2 file). Accepts 1 to 4
	// components of full resolution (grey, grey and alpha, RGB, RGBA) within the limits.
	bool ReadJpeg2000Header(const uint8* Data, int64 Size, FImageHeader& OutHeader);

	bool DecodeJpeg2000(const uint8* Data, int64 Size, const FImageHeader& Header, uint8* OutBgra);
}
