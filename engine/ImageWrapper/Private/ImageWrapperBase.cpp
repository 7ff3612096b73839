/*
 * Runs the steps that the codecs share. SetCompressed copies the bytes and calls LoadHeader;
 * GetRaw then sizes the output from Header and calls Decompress. bHeaderRead joins the two: GetRaw
 * refuses until a SetCompressed call has succeeded.
 */
#include "ImageWrapperBase.h"

#include "ImageLimits.h"

#include <cstring>

namespace UE::ImageWrapper::Private
{
	bool FImageWrapperBase::SetCompressed(const void* InCompressedData, int64 InCompressedSize)
	{
		// Cleared before any check, so a refused input cannot leave the previous image's size or
		// format behind.
		bHeaderRead = false;
		Header = FImageHeader();
		Format = ERGBFormat::Invalid;
		CompressedData.Empty();
		if (InCompressedData == nullptr || InCompressedSize <= 0)
		{
			return false;
		}
		CompressedData.SetNumUninitialized(InCompressedSize);
		std::memcpy(CompressedData.GetData(), InCompressedData, size_t(InCompressedSize));
		// The copy must be complete by now, because LoadHeader reads it through GetCompressedData.
		bHeaderRead = LoadHeader();
		if (!bHeaderRead)
		{
			// LoadHeader may have filled part of Header before it failed.
			Header = FImageHeader();
			Format = ERGBFormat::Invalid;
			CompressedData.Empty();
		}
		return bHeaderRead;
	}

	template<typename ArrayType>
	bool FImageWrapperBase::DecodeInto(const ERGBFormat InFormat, int32 InBitDepth, ArrayType& OutRawData)
	{
		using SizeType = typename ArrayType::SizeType;
		OutRawData.Empty();
		if (!bHeaderRead || InFormat != ERGBFormat::BGRA || InBitDepth != 8)
		{
			return false;
		}
		// The size limits keep every image far below 2 GiB, so both array sizes hold it.
		const int64 Bytes = int64(Header.Width) * Header.Height * BgraBytesPerPixel;
		// 2^26 pixels of 4 bytes make 2^28 bytes, which fits a 32-bit size.
		static_assert(MaxImagePixels * BgraBytesPerPixel <= MAX_int32);
		OutRawData.Empty(SizeType(Bytes));
		OutRawData.SetNumUninitialized(SizeType(Bytes));
		if (!Decompress(OutRawData.GetData()))
		{
			OutRawData.Empty();
			return false;
		}
		return true;
	}

	bool FImageWrapperBase::GetRaw(const ERGBFormat InFormat, int32 InBitDepth, TArray64<uint8>& OutRawData)
	{
		return DecodeInto(InFormat, InBitDepth, OutRawData);
	}

	bool FImageWrapperBase::GetRaw(const ERGBFormat InFormat, int32 InBitDepth, TArray<uint8>& OutRawData)
	{
		return DecodeInto(InFormat, InBitDepth, OutRawData);
	}

	int64 FImageWrapperBase::GetWidth() const
	{
		return Header.Width;
	}

	int64 FImageWrapperBase::GetHeight() const
	{
		return Header.Height;
	}

	int32 FImageWrapperBase::GetBitDepth() const
	{
		// A default header already says 8 bits, so the unread state needs its own answer; width
		// and height default to 0.
		return bHeaderRead ? Header.BitDepth : 0;
	}

	ERGBFormat FImageWrapperBase::GetFormat() const
	{
		return Format;
	}
}
