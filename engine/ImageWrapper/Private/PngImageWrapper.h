#pragma once

#include "ImageCodec.h"
#include "ImageWrapperBase.h"

namespace UE::ImageWrapper::Private
{
	inline constexpr uint8 PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

	bool HasPngSignature(const uint8* Data, int64 Size);

	// Reads the signature and IHDR only; refuses sizes beyond the limits.
	bool ReadPngHeader(const uint8* Data, int64 Size, FImageHeader& OutHeader);

	// Decodes the whole file, checking every chunk's CRC up to IEND, into Header.Width * Header.Height BGRA pixels.
	bool DecodePng(const uint8* Data, int64 Size, const FImageHeader& Header, uint8* OutBgra);

	class FPngImageWrapper : public FImageWrapperBase
	{
	protected:
		virtual bool LoadHeader() override;
		virtual bool Decompress(uint8* OutBgra) override;
	};
}
