#pragma once

#include "ImageCodec.h"
#include "ImageWrapperBase.h"

namespace UE::ImageWrapper::Private
{
	// A BMP file: file header, info header (OS/2 1 and 2, Windows 3 to 5), palette or bit
	// fields, then pixels, uncompressed or RLE4/RLE8.
	bool ReadBmpHeader(const uint8* Data, int64 Size, FImageHeader& OutHeader);
	bool DecodeBmp(const uint8* Data, int64 Size, const FImageHeader& Header, uint8* OutBgra);

	// The bitmap of an icon entry: no file header, the info header's height counts the colour
	// rows and the AND mask rows, and the mask follows the colour rows.
	bool ReadIconDibHeader(const uint8* Data, int64 Size, FImageHeader& OutHeader);
	bool DecodeIconDib(const uint8* Data, int64 Size, const FImageHeader& Header, uint8* OutBgra);

	class FBmpImageWrapper : public FImageWrapperBase
	{
	protected:
		virtual bool LoadHeader() override;
		virtual bool Decompress(uint8* OutBgra) override;
	};
}
