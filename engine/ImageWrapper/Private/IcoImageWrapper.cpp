/*
 * Reads an icon directory, picks one image from it and hands that image's bytes to the PNG or the
 * DIB decoder. LoadHeader keeps the pick in Entry and Decompress decodes that same entry, so
 * LoadHeader has to succeed first. Offsets count from the start of the file.
 */
#include "IcoImageWrapper.h"

#include "BmpImageWrapper.h"
#include "ByteReading.h"
#include "PngImageWrapper.h"

namespace UE::ImageWrapper::Private
{
	namespace
	{
		constexpr int64 DirectoryHeaderSize = 6;
		constexpr int64 DirectoryEntrySize = 16;

		// Bits per pixel of a PNG entry, from its IHDR colour type and sample depth.
		int32 PngBitsPerPixel(const uint8* Png, int64 Size, const FImageHeader& Header)
		{
			// The colour type is byte 25: 8 bytes of signature, 8 of chunk length and type, 4 of
			// width, 4 of height, 1 of depth. Reading it takes 26 bytes.
			if (Size < 26)
			{
				return 0;
			}
			// The multiplier is the samples per pixel: 8-bit RGBA (6) gives 32, while grey and
			// palette images keep their sample depth.
			switch (Png[25])
			{
				case 2:
					return Header.BitDepth * 3;
				case 4:
					return Header.BitDepth * 2;
				case 6:
					return Header.BitDepth * 4;
				default:
					return Header.BitDepth;
			}
		}
	}

	bool ReadIcoHeader(const uint8* Data, int64 Size, FIcoEntry& OutEntry)
	{
		if (Size < DirectoryHeaderSize || LoadLE16(Data) != 0 || LoadLE16(Data + 2) != 1)
		{
			return false;
		}
		const int64 Count = LoadLE16(Data + 4);
		if (Count == 0 || !IsRangeInside(DirectoryHeaderSize, Count * DirectoryEntrySize, Size))
		{
			return false;
		}
		bool bFound = false;
		int64 BestPixels = 0;
		int32 BestDepth = 0;
		for (int64 Index = 0; Index < Count; ++Index)
		{
			const uint8* Entry = Data + DirectoryHeaderSize + Index * DirectoryEntrySize;
			FIcoEntry Candidate;
			Candidate.Size = LoadLE32(Entry + 8);
			Candidate.Offset = LoadLE32(Entry + 12);
			if (!IsRangeInside(Candidate.Offset, Candidate.Size, Size))
			{
				// A bad entry is passed over, so one broken image does not refuse the whole icon.
				continue;
			}
			const uint8* Image = Data + Candidate.Offset;
			Candidate.bPng = HasPngSignature(Image, Candidate.Size);
			int32 Depth = 0;
			if (Candidate.bPng)
			{
				if (!ReadPngHeader(Image, Candidate.Size, Candidate.Header))
				{
					continue;
				}
				Depth = PngBitsPerPixel(Image, Candidate.Size, Candidate.Header);
			}
			else
			{
				if (!ReadIconDibHeader(Image, Candidate.Size, Candidate.Header))
				{
					continue;
				}
				Depth = Candidate.Header.BitDepth;
				// The DIB's own depth only ranks the entries; the header then reports 8, the depth
				// of the decoded channels.
				Candidate.Header.BitDepth = 8;
			}
			const int64 Pixels = int64(Candidate.Header.Width) * Candidate.Header.Height;
			// Strict comparisons keep the earlier entry on a tie. 48x48 at 8 bits beats 32x32 at
			// 32 bits, which beats 32x32 at 8 bits.
			if (!bFound || Pixels > BestPixels || (Pixels == BestPixels && Depth > BestDepth))
			{
				bFound = true;
				BestPixels = Pixels;
				BestDepth = Depth;
				OutEntry = Candidate;
			}
		}
		return bFound;
	}

	bool DecodeIcoEntry(const uint8* Data, int64 Size, const FIcoEntry& Entry, uint8* OutBgra)
	{
		if (!IsRangeInside(Entry.Offset, Entry.Size, Size))
		{
			return false;
		}
		const uint8* Image = Data + Entry.Offset;
		return Entry.bPng ? DecodePng(Image, Entry.Size, Entry.Header, OutBgra) : DecodeIconDib(Image, Entry.Size, Entry.Header, OutBgra);
	}

	bool FIcoImageWrapper::LoadHeader()
	{
		if (!ReadIcoHeader(GetCompressedData(), GetCompressedSize(), Entry))
		{
			return false;
		}
		Header = Entry.Header;
		Format = Entry.bPng ? (Header.bGrayscale ? ERGBFormat::Gray : ERGBFormat::RGBA) : ERGBFormat::BGRA;
		return true;
	}

	bool FIcoImageWrapper::Decompress(uint8* OutBgra)
	{
		return DecodeIcoEntry(GetCompressedData(), GetCompressedSize(), Entry, OutBgra);
	}
}
