#include "PngImageWrapper.h"

#include "ByteReading.h"
#include "ImageLimits.h"
#include "PixelSwizzle.h"

#include <spng.h>

#include <cstring>
#include <memory>

namespace UE::ImageWrapper::Private
{
	namespace
	{
		// Ancillary chunks are parsed (so their CRCs are checked) but never needed, so what
		// libspng may hold of them is capped; the limits do not apply to the image data.
		constexpr size_t MaxChunkBytes = size_t(64) << 20;
		constexpr size_t MaxChunkCacheBytes = size_t(64) << 20;

		struct FSpngContextDeleter
		{
			void operator()(spng_ctx* Context) const
			{
				spng_ctx_free(Context);
			}
		};
		using FSpngContextPtr = std::unique_ptr<spng_ctx, FSpngContextDeleter>;

		FSpngContextPtr OpenPng(const uint8* Data, int64 Size)
		{
			if (!HasPngSignature(Data, Size))
			{
				return nullptr;
			}
			FSpngContextPtr Context(spng_ctx_new(0));
			if (!Context
				|| spng_set_image_limits(Context.get(), uint32(MaxImageSide), uint32(MaxImageSide)) != 0
				|| spng_set_chunk_limits(Context.get(), MaxChunkBytes, MaxChunkCacheBytes) != 0
				|| spng_set_crc_action(Context.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR) != 0
				|| spng_set_png_buffer(Context.get(), Data, size_t(Size)) != 0)
			{
				return nullptr;
			}
			return Context;
		}

		// libspng stops at IEND's type without reading its CRC, so the end is checked here:
		// the chunks must lead to a whole IEND (empty, with its fixed CRC).
		bool EndsWithWholeIend(const uint8* Data, int64 Size)
		{
			constexpr uint32 IendCrc = 0xAE426082u;
			int64 Pos = sizeof(PngSignature);
			while (IsRangeInside(Pos, 12, Size))
			{
				const int64 Length = LoadBE32(Data + Pos);
				if (LoadBE32(Data + Pos + 4) == FourCC('I', 'E', 'N', 'D'))
				{
					return Length == 0 && LoadBE32(Data + Pos + 8) == IendCrc;
				}
				if (Length > 0x7FFFFFFF || !IsRangeInside(Pos, Length + 12, Size))
				{
					return false;
				}
				Pos += Length + 12;
			}
			return false;
		}

		bool ReadHeader(spng_ctx* Context, FImageHeader& OutHeader)
		{
			spng_ihdr Ihdr{};
			if (spng_get_ihdr(Context, &Ihdr) != 0 || !IsImageSizeAcceptable(Ihdr.width, Ihdr.height))
			{
				return false;
			}
			OutHeader.Width = int32(Ihdr.width);
			OutHeader.Height = int32(Ihdr.height);
			OutHeader.BitDepth = Ihdr.bit_depth;
			OutHeader.bGrayscale = Ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE || Ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA;
			return true;
		}
	}

	bool HasPngSignature(const uint8* Data, int64 Size)
	{
		return Size >= int64(sizeof(PngSignature)) && std::memcmp(Data, PngSignature, sizeof(PngSignature)) == 0;
	}

	bool ReadPngHeader(const uint8* Data, int64 Size, FImageHeader& OutHeader)
	{
		FSpngContextPtr Context = OpenPng(Data, Size);
		return Context && ReadHeader(Context.get(), OutHeader);
	}

	bool DecodePng(const uint8* Data, int64 Size, const FImageHeader& Header, uint8* OutBgra)
	{
		FSpngContextPtr Context = OpenPng(Data, Size);
		FImageHeader Actual;
		if (!Context || !ReadHeader(Context.get(), Actual) || Actual.Width != Header.Width || Actual.Height != Header.Height)
		{
			return false;
		}
		spng_ihdr Ihdr{};
		spng_get_ihdr(Context.get(), &Ihdr);

		const size_t RowBytes = size_t(Header.Width) * BgraBytesPerPixel;
		size_t ImageBytes = 0;
		if (spng_decoded_image_size(Context.get(), SPNG_FMT_RGBA8, &ImageBytes) != 0 || ImageBytes != RowBytes * size_t(Header.Height))
		{
			return false;
		}
		// No SPNG_DECODE_GAMMA: pixels are delivered as stored, whatever gAMA says.
		if (spng_decode_image(Context.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE) != 0)
		{
			return false;
		}

		// A non-interlaced row is complete once decoded, so it is swizzled while still in cache;
		// an interlaced row is revisited by later passes, so that image is swizzled at the end.
		const bool bInterlaced = Ihdr.interlace_method != SPNG_INTERLACE_NONE;
		for (;;)
		{
			spng_row_info RowInfo{};
			const int InfoResult = spng_get_row_info(Context.get(), &RowInfo);
			if (InfoResult == SPNG_EOI)
			{
				// Some images (a single interlaced pixel) only report the end after their last row.
				break;
			}
			if (InfoResult != 0 || RowInfo.row_num >= uint32(Header.Height))
			{
				return false;
			}
			uint8* Row = OutBgra + size_t(RowInfo.row_num) * RowBytes;
			const int Result = spng_decode_row(Context.get(), Row, RowBytes);
			if (Result != 0 && Result != SPNG_EOI)
			{
				return false;
			}
			if (!bInterlaced)
			{
				SwapRedAndBlue(Row, Header.Width);
			}
			if (Result == SPNG_EOI)
			{
				break;
			}
		}
		if (bInterlaced)
		{
			SwapRedAndBlue(OutBgra, int64(Header.Width) * Header.Height);
		}

		// The chunks after the image data are read too, so a damaged tail or a missing IEND refuses the file.
		return spng_decode_chunks(Context.get()) == 0 && EndsWithWholeIend(Data, Size);
	}

	bool FPngImageWrapper::LoadHeader()
	{
		if (!ReadPngHeader(GetCompressedData(), GetCompressedSize(), Header))
		{
			return false;
		}
		Format = Header.bGrayscale ? ERGBFormat::Gray : ERGBFormat::RGBA;
		return true;
	}

	bool FPngImageWrapper::Decompress(uint8* OutBgra)
	{
		return DecodePng(GetCompressedData(), GetCompressedSize(), Header, OutBgra);
	}
}
