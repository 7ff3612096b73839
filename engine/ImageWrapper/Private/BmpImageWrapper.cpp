/*
 * Decodes Windows and OS/2 bitmaps to 8-bit BGRA, both as whole files and as the bitmaps inside
 * icons. One parse step turns headers, channel masks and palette into a layout; header readers and
 * decoders both run it, and the decoders refuse data whose size differs from the header they are
 * handed. Pixels then take the uncompressed or the run-length path into the caller's buffer, which
 * needs four bytes per pixel. Icons take their transparency from a separate 1-bit mask unless the
 * colour rows carry alpha.
 */
#include "BmpImageWrapper.h"

#include "ByteReading.h"
#include "ImageLimits.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace UE::ImageWrapper::Private
{
	namespace
	{
		// The file header starts with 'BM' and holds the pixel offset at byte 10. Icon entries
		// lack it and begin with the info header.
		constexpr int64 FileHeaderSize = 14;

		enum class EBmpCompression
		{
			None,
			Rle8,
			Rle4,
			BitFields,
		};

		// One colour channel inside a 16- or 32-bit pixel. A channel without bits counts as
		// absent.
		struct FChannelMask
		{
			uint32 Mask = 0;
			int32 Shift = 0;
			int32 Bits = 0;

			// Accepts a mask only if its set bits are adjacent and lie within BitCount. For 0x03E0
			// the shift and the width are both 5, and 0x03E0 >> 5 = 31 = 2^5 - 1 shows there is no
			// gap. A zero mask passes as an absent channel. The shifts use 64 bits because
			// shifting a 32-bit value by 32 is undefined.
			bool Set(uint32 InMask, int32 BitCount)
			{
				Mask = InMask;
				Shift = InMask != 0 ? std::countr_zero(InMask) : 0;
				Bits = std::popcount(InMask);
				const bool bContiguous = Bits == 0 || (uint64(InMask) >> Shift) == (uint64(1) << Bits) - 1;
				return bContiguous && uint64(InMask) < (uint64(1) << BitCount);
			}

			// Scales the channel to 0..255, rounding to nearest: the 5-bit value 16 becomes (16 *
			// 510 + 31) / 62 = 132. The early return for an absent channel also avoids a division
			// by a Max of 0.
			uint8 Extract(uint32 Pixel) const
			{
				const uint32 Value = (Pixel & Mask) >> Shift;
				if (Bits == 8)
				{
					return uint8(Value);
				}
				if (Bits == 0)
				{
					return 0;
				}
				const uint64 Max = (uint64(1) << Bits) - 1;
				return uint8((uint64(Value) * 510 + Max) / (2 * Max));
			}
		};

		// Everything the decoders need to find and read the pixels. Height is kept positive, with
		// the row order in bTopDown, and palette entries are already in the output's B, G, R, A
		// order.
		struct FBmpLayout
		{
			int64 Width = 0;
			int64 Height = 0;
			bool bTopDown = false;
			int32 BitCount = 0;
			EBmpCompression Compression = EBmpCompression::None;
			FChannelMask Red;
			FChannelMask Green;
			FChannelMask Blue;
			FChannelMask Alpha;
			uint8 Palette[256][4] = {};
			// Number of entries read from the data. A pixel index at or above it fails the decode
			// instead of showing black.
			int32 PaletteCount = 0;
			int64 PixelOffset = 0;
		};

		bool IsSupportedDepth(int32 BitCount)
		{
			return BitCount == 1 || BitCount == 2 || BitCount == 4 || BitCount == 8 || BitCount == 16 || BitCount == 24 || BitCount == 32;
		}

		// Reads the info header at InfoOffset and what follows it (bit fields, palette). For a
		// file, PixelOffset comes from the file header and bounds the palette; for an icon
		// entry the pixels follow the palette.
		bool ParseLayout(const uint8* Data, int64 Size, bool bIcon, FBmpLayout& Out)
		{
			const int64 InfoOffset = bIcon ? 0 : FileHeaderSize;
			if (!bIcon && (Size < FileHeaderSize || Data[0] != 'B' || Data[1] != 'M'))
			{
				return false;
			}
			if (!IsRangeInside(InfoOffset, 4, Size))
			{
				return false;
			}
			// The header's own size tells the variants apart. Sizes 40, 52 and 56 also lie in the
			// OS/2 range of 16 to 64 and are taken as Windows.
			const int64 InfoSize = LoadLE32(Data + InfoOffset);
			const bool bCore = InfoSize == 12;
			const bool bWindows = InfoSize == 40 || InfoSize == 52 || InfoSize == 56 || InfoSize == 108 || InfoSize == 124;
			const bool bOs2v2 = !bWindows && InfoSize >= 16 && InfoSize <= 64;
			if ((!bCore && !bWindows && !bOs2v2) || !IsRangeInside(InfoOffset, InfoSize, Size))
			{
				return false;
			}
			const uint8* Info = Data + InfoOffset;

			int64 Width = 0;
			int64 Height = 0;
			uint32 Compression = 0;
			int64 ColoursUsed = 0;
			if (bCore)
			{
				// Core sizes are unsigned 16-bit values, so a negative height, and with it
				// top-down order, cannot occur in this form.
				Width = LoadLE16(Info + 4);
				Height = LoadLE16(Info + 6);
				Out.BitCount = LoadLE16(Info + 10);
			}
			else
			{
				// OS/2 2 headers may stop after any field; the missing ones are zero.
				Width = int32(LoadLE32(Info + 4));
				Height = int32(LoadLE32(Info + 8));
				Out.BitCount = LoadLE16(Info + 14);
				Compression = InfoSize >= 20 ? LoadLE32(Info + 16) : 0;
				ColoursUsed = InfoSize >= 36 ? LoadLE32(Info + 32) : 0;
			}
			if (!IsSupportedDepth(Out.BitCount) || (bCore && (Out.BitCount == 2 || Out.BitCount == 16 || Out.BitCount == 32)))
			{
				return false;
			}
			Out.bTopDown = Height < 0;
			Out.Width = Width;
			// Height is held in 64 bits, so even the lowest 32-bit value can be negated without
			// overflow.
			Out.Height = Height < 0 ? -Height : Height;
			if (bIcon)
			{
				// The height counts the colour rows and the mask rows.
				if (Out.bTopDown)
				{
					return false;
				}
				// A stored height of 64 means 32 image rows.
				Out.Height /= 2;
			}
			if (!IsImageSizeAcceptable(Out.Width, Out.Height))
			{
				return false;
			}

			// Compression 3 and 4 mean Huffman 1D and RLE24 to OS/2, which are not read here.
			int64 MasksSize = 0;
			bool bAlphaMask = false;
			switch (Compression)
			{
				case 0:
					Out.Compression = EBmpCompression::None;
					break;
				case 1:
					Out.Compression = EBmpCompression::Rle8;
					break;
				case 2:
					Out.Compression = EBmpCompression::Rle4;
					break;
				case 3:
				case 6:
					if (!bWindows)
					{
						return false;
					}
					// A 40-byte header is followed by its masks: 12 bytes for red, green and blue,
					// or 16 with alpha when the value is 6. Larger headers hold the masks inside,
					// from byte 40, so nothing extra follows, and alpha is read from size 56 on.
					Out.Compression = EBmpCompression::BitFields;
					bAlphaMask = (InfoSize == 40 && Compression == 6) || InfoSize >= 56;
					MasksSize = InfoSize == 40 ? (Compression == 6 ? 16 : 12) : 0;
					break;
				default:
					return false;
			}
			if ((Out.Compression == EBmpCompression::Rle8 && Out.BitCount != 8)
				|| (Out.Compression == EBmpCompression::Rle4 && Out.BitCount != 4)
				|| (Out.Compression == EBmpCompression::BitFields && Out.BitCount != 16 && Out.BitCount != 32))
			{
				return false;
			}
			// DecodeRle places rows from the bottom only, and an icon's mask is located by the
			// size of uncompressed rows, so neither combination fits the decoders.
			if ((Out.Compression == EBmpCompression::Rle8 || Out.Compression == EBmpCompression::Rle4) && (Out.bTopDown || bIcon))
			{
				return false;
			}

			const int64 MasksOffset = InfoOffset + InfoSize;
			if (!IsRangeInside(MasksOffset, MasksSize, Size))
			{
				return false;
			}
			if (Out.Compression == EBmpCompression::BitFields)
			{
				const uint8* Masks = InfoSize == 40 ? Data + MasksOffset : Info + 40;
				const uint32 AlphaMask = bAlphaMask ? LoadLE32(Masks + 12) : 0;
				if (!Out.Red.Set(LoadLE32(Masks), Out.BitCount) || !Out.Green.Set(LoadLE32(Masks + 4), Out.BitCount)
					|| !Out.Blue.Set(LoadLE32(Masks + 8), Out.BitCount) || !Out.Alpha.Set(AlphaMask, Out.BitCount))
				{
					return false;
				}
			}
			else if (Out.BitCount == 16)
			{
				// The fixed 5-5-5 layout. No alpha channel is set, so these pixels come out
				// opaque.
				Out.Red.Set(0x7C00, 16);
				Out.Green.Set(0x03E0, 16);
				Out.Blue.Set(0x001F, 16);
			}
			else if (Out.BitCount == 32)
			{
				// The fourth byte is meant to be unused, but many writers keep alpha in it.
				Out.Red.Set(0x00FF0000, 32);
				Out.Green.Set(0x0000FF00, 32);
				Out.Blue.Set(0x000000FF, 32);
				Out.Alpha.Set(0xFF000000, 32);
			}

			const int64 PaletteOffset = MasksOffset + MasksSize;
			const int64 EntrySize = bCore ? 3 : 4;
			int64 PaletteEnd = PaletteOffset;
			if (Out.BitCount <= 8)
			{
				const int64 MaxColours = int64(1) << Out.BitCount;
				// A count of zero stands for the full palette. Larger counts are cut to it, which
				// also keeps the copy below within the 256 entries.
				int64 Colours = ColoursUsed == 0 || ColoursUsed > MaxColours ? MaxColours : ColoursUsed;
				if (!bIcon)
				{
					// Some writers declare more colours than they leave room for before the pixels.
					const int64 PixelOffset = LoadLE32(Data + 10);
					// With 4-byte entries at offset 54 and pixels at 118, there is room for (118 -
					// 54) / 4 = 16 colours even if 256 are declared. An offset before the palette
					// leaves none.
					Colours = std::min(Colours, std::max<int64>(PixelOffset - PaletteOffset, 0) / EntrySize);
				}
				if (!IsRangeInside(PaletteOffset, Colours * EntrySize, Size))
				{
					return false;
				}
				for (int64 Index = 0; Index < Colours; ++Index)
				{
					const uint8* Entry = Data + PaletteOffset + Index * EntrySize;
					Out.Palette[Index][0] = Entry[0];
					Out.Palette[Index][1] = Entry[1];
					Out.Palette[Index][2] = Entry[2];
					Out.Palette[Index][3] = 255;
				}
				Out.PaletteCount = int32(Colours);
				PaletteEnd = PaletteOffset + Colours * EntrySize;
			}

			else if (bIcon && ColoursUsed > 0)
			{
				// A deep bitmap may still carry a colour table, there only as a hint; the pixels follow it.
				if (!IsRangeInside(PaletteOffset, ColoursUsed * EntrySize, Size))
				{
					return false;
				}
				PaletteEnd = PaletteOffset + ColoursUsed * EntrySize;
			}

			if (bIcon)
			{
				Out.PixelOffset = PaletteEnd;
			}
			else
			{
				Out.PixelOffset = LoadLE32(Data + 10);
				// A gap before the pixels is allowed, but the offset may not point into the
				// headers or the masks.
				if (Out.PixelOffset < MasksOffset + MasksSize)
				{
					return false;
				}
			}
			// Only the start of the pixels is checked here; the decoders check how far they
			// extend.
			return Out.PixelOffset <= Size;
		}

		// Bytes per stored row, rounded up to a multiple of 4. Three 24-bit pixels are 72 bits, so
		// (72 + 31) / 32 = 3 units of 4 bytes, or 12 bytes.
		int64 RowStride(int64 Width, int32 BitCount)
		{
			return ((Width * BitCount + 31) / 32) * 4;
		}

		// Returns false on a palette index beyond the palette. AlphaSeen collects the alpha
		// bits so that an image whose alpha is all zero can be shown opaque.
		bool DecodeUncompressed(const uint8* Data, int64 Size, const FBmpLayout& Layout, uint8* OutBgra, uint32& AlphaSeen)
		{
			const int64 Stride = RowStride(Layout.Width, Layout.BitCount);
			// The last row may lack its padding, so only its used bytes are required: 10 pixels of
			// 1 bit need 2 bytes, not 4.
			const int64 LastRowBytes = (Layout.Width * Layout.BitCount + 7) / 8;
			if (!IsRangeInside(Layout.PixelOffset, Stride * (Layout.Height - 1) + LastRowBytes, Size))
			{
				return false;
			}
			const bool bAlpha = Layout.Alpha.Bits > 0;
			for (int64 FileRow = 0; FileRow < Layout.Height; ++FileRow)
			{
				const uint8* Source = Data + Layout.PixelOffset + FileRow * Stride;
				// The output is top-down, so row 0 of a bottom-up file goes to the last output
				// row.
				const int64 TargetRow = Layout.bTopDown ? FileRow : Layout.Height - 1 - FileRow;
				uint8* Target = OutBgra + TargetRow * Layout.Width * BgraBytesPerPixel;
				switch (Layout.BitCount)
				{
					case 1:
					case 2:
					case 4:
					case 8:
					{
						const int32 Bits = Layout.BitCount;
						const uint32 IndexMask = (1u << Bits) - 1;
						for (int64 X = 0; X < Layout.Width; ++X, Target += 4)
						{
							// Pixels are packed from the high bit down. At 4 bits, X = 3 gives bit
							// position 12, which is byte 1 with a shift of 8 - 4 - 4 = 0, its low
							// half.
							const int64 BitPos = X * Bits;
							const uint32 Index = (Source[BitPos >> 3] >> (8 - Bits - (BitPos & 7))) & IndexMask;
							if (Index >= uint32(Layout.PaletteCount))
							{
								return false;
							}
							std::memcpy(Target, Layout.Palette[Index], 4);
						}
						break;
					}
					case 24:
						for (int64 X = 0; X < Layout.Width; ++X, Source += 3, Target += 4)
						{
							Target[0] = Source[0];
							Target[1] = Source[1];
							Target[2] = Source[2];
							Target[3] = 255;
						}
						break;
					// Parsing admits no other depths, so only 16 and 32 bits arrive here.
					default:
						for (int64 X = 0; X < Layout.Width; ++X, Target += 4)
						{
							const uint32 Pixel = Layout.BitCount == 16 ? LoadLE16(Source + X * 2) : LoadLE32(Source + X * 4);
							Target[0] = Layout.Blue.Extract(Pixel);
							Target[1] = Layout.Green.Extract(Pixel);
							Target[2] = Layout.Red.Extract(Pixel);
							Target[3] = bAlpha ? Layout.Alpha.Extract(Pixel) : 255;
							AlphaSeen |= Pixel & Layout.Alpha.Mask;
						}
						break;
				}
			}
			return true;
		}

		// Pixels that no run paints (skipped by a delta, or after an early end of line or of
		// bitmap) stay transparent. Runs reaching past the right edge are clipped.
		bool DecodeRle(const uint8* Data, int64 Size, const FBmpLayout& Layout, uint8* OutBgra)
		{
			// Clearing first is what gives unpainted pixels their zero alpha, whatever the buffer
			// held before.
			std::memset(OutBgra, 0, size_t(Layout.Width * Layout.Height * BgraBytesPerPixel));
			const bool bRle4 = Layout.Compression == EBmpCompression::Rle4;
			int64 Pos = Layout.PixelOffset;
			int64 X = 0;
			int64 Y = 0;
			// Paints one pixel at the cursor and moves right. The index is checked even outside
			// the image, so a bad one fails the decode there too. X keeps counting past the right
			// edge, and a run does not wrap to the next row.
			auto Put = [&](uint32 Index) -> bool
			{
				if (Index >= uint32(Layout.PaletteCount))
				{
					return false;
				}
				if (X < Layout.Width && Y < Layout.Height)
				{
					std::memcpy(OutBgra + ((Layout.Height - 1 - Y) * Layout.Width + X) * BgraBytesPerPixel, Layout.Palette[Index], 4);
				}
				++X;
				return true;
			};
			for (;;)
			{
				if (!IsRangeInside(Pos, 2, Size))
				{
					// Data that stops without an end-of-bitmap marker is whole only once every row is done.
					return Y >= Layout.Height || (Y == Layout.Height - 1 && X >= Layout.Width);
				}
				// A count above zero repeats Value. A count of zero makes Value a command: 0 ends
				// the row, 1 ends the bitmap, 2 moves the cursor, and anything higher announces
				// that many literal pixels.
				const uint8 Count = Data[Pos];
				const uint8 Value = Data[Pos + 1];
				Pos += 2;
				if (Count > 0)
				{
					for (int32 Index = 0; Index < Count; ++Index)
					{
						// The 4-bit form alternates the two halves of Value, high half first:
						// count 5 with value 0x12 paints 1, 2, 1, 2, 1.
						const uint32 PixelIndex = bRle4 ? ((Index & 1) == 0 ? Value >> 4 : Value & 0x0F) : Value;
						if (!Put(PixelIndex))
						{
							return false;
						}
					}
					continue;
				}
				if (Value == 0)
				{
					X = 0;
					++Y;
				}
				else if (Value == 1)
				{
					return true;
				}
				else if (Value == 2)
				{
					if (!IsRangeInside(Pos, 2, Size))
					{
						return false;
					}
					// Both offsets are unsigned, so the cursor moves only right and, as rows run
					// from the bottom, up in the picture.
					X += Data[Pos];
					Y += Data[Pos + 1];
					Pos += 2;
				}
				else
				{
					// Literal runs are padded to an even number of bytes: five 4-bit pixels take 3
					// bytes, followed by 1 byte of padding.
					const int64 Bytes = bRle4 ? (Value + 1) / 2 : Value;
					const int64 PaddedBytes = Bytes + (Bytes & 1);
					if (!IsRangeInside(Pos, PaddedBytes, Size))
					{
						return false;
					}
					for (int32 Index = 0; Index < Value; ++Index)
					{
						const uint8 Byte = Data[Pos + (bRle4 ? Index / 2 : Index)];
						const uint32 PixelIndex = bRle4 ? ((Index & 1) == 0 ? Byte >> 4 : Byte & 0x0F) : Byte;
						if (!Put(PixelIndex))
						{
							return false;
						}
					}
					Pos += PaddedBytes;
				}
				// Y equal to Height still continues, since an end-of-bitmap marker may follow the
				// last end of line. Beyond that nothing more can be painted.
				if (Y > Layout.Height)
				{
					return true;
				}
			}
		}

		void MakeOpaque(uint8* OutBgra, int64 PixelCount)
		{
			for (int64 Index = 0; Index < PixelCount; ++Index)
			{
				OutBgra[Index * 4 + 3] = 255;
			}
		}

		// Decodes the colour rows; reports whether the image carries real alpha.
		bool DecodeColour(const uint8* Data, int64 Size, const FBmpLayout& Layout, uint8* OutBgra, bool& bOutRealAlpha)
		{
			bOutRealAlpha = false;
			if (Layout.Compression == EBmpCompression::Rle8 || Layout.Compression == EBmpCompression::Rle4)
			{
				return DecodeRle(Data, Size, Layout, OutBgra);
			}
			uint32 AlphaSeen = 0;
			if (!DecodeUncompressed(Data, Size, Layout, OutBgra, AlphaSeen))
			{
				return false;
			}
			if (Layout.Alpha.Bits > 0 && AlphaSeen == 0)
			{
				MakeOpaque(OutBgra, Layout.Width * Layout.Height);
			}
			bOutRealAlpha = Layout.Alpha.Bits > 0 && AlphaSeen != 0;
			return true;
		}

		// DecodeColour writes by the layout's size, so this must agree with the size in the header
		// handed in before any pixel is written.
		bool Matches(const FBmpLayout& Layout, const FImageHeader& Header)
		{
			return Layout.Width == Header.Width && Layout.Height == Header.Height;
		}

		void FillHeader(const FBmpLayout& Layout, FImageHeader& OutHeader)
		{
			OutHeader.Width = int32(Layout.Width);
			OutHeader.Height = int32(Layout.Height);
			OutHeader.BitDepth = 8;
			OutHeader.bGrayscale = false;
		}
	}

	bool ReadBmpHeader(const uint8* Data, int64 Size, FImageHeader& OutHeader)
	{
		FBmpLayout Layout;
		if (!ParseLayout(Data, Size, false, Layout))
		{
			return false;
		}
		FillHeader(Layout, OutHeader);
		return true;
	}

	bool DecodeBmp(const uint8* Data, int64 Size, const FImageHeader& Header, uint8* OutBgra)
	{
		FBmpLayout Layout;
		bool bRealAlpha = false;
		return ParseLayout(Data, Size, false, Layout) && Matches(Layout, Header) && DecodeColour(Data, Size, Layout, OutBgra, bRealAlpha);
	}

	bool ReadIconDibHeader(const uint8* Data, int64 Size, FImageHeader& OutHeader)
	{
		FBmpLayout Layout;
		if (!ParseLayout(Data, Size, true, Layout))
		{
			return false;
		}
		FillHeader(Layout, OutHeader);
		// Icons report the stored bits per pixel in place of the 8 set by FillHeader.
		OutHeader.BitDepth = Layout.BitCount;
		return true;
	}

	bool DecodeIconDib(const uint8* Data, int64 Size, const FImageHeader& Header, uint8* OutBgra)
	{
		FBmpLayout Layout;
		bool bRealAlpha = false;
		if (!ParseLayout(Data, Size, true, Layout) || !Matches(Layout, Header) || !DecodeColour(Data, Size, Layout, OutBgra, bRealAlpha))
		{
			return false;
		}
		if (bRealAlpha)
		{
			return true;
		}
		// The mask directly follows the colour rows, and its own rows are padded to 4 bytes as
		// well. For a 32x32 icon at 8 bits it starts 32 * 32 = 1024 bytes after the first pixel,
		// with 4 bytes a row.
		const int64 MaskOffset = Layout.PixelOffset + RowStride(Layout.Width, Layout.BitCount) * Layout.Height;
		const int64 MaskStride = RowStride(Layout.Width, 1);
		if (!IsRangeInside(MaskOffset, MaskStride * Layout.Height, Size))
		{
			// Writers of 32-bit icons often leave the mask out; every other icon needs it.
			return Layout.BitCount == 32;
		}
		for (int64 FileRow = 0; FileRow < Layout.Height; ++FileRow)
		{
			const uint8* Mask = Data + MaskOffset + FileRow * MaskStride;
			// Mask rows run bottom-up like the colour rows, since parsing refuses top-down icons.
			uint8* Target = OutBgra + (Layout.Height - 1 - FileRow) * Layout.Width * BgraBytesPerPixel;
			for (int64 X = 0; X < Layout.Width; ++X)
			{
				// The leftmost pixel is the high bit. A set bit makes the pixel transparent, and a
				// clear one leaves it as decoded.
				if ((Mask[X >> 3] >> (7 - (X & 7))) & 1)
				{
					Target[X * 4 + 3] = 0;
				}
			}
		}
		return true;
	}

	// Has to succeed before Decompress, which compares the data with the Header filled here.
	bool FBmpImageWrapper::LoadHeader()
	{
		if (!ReadBmpHeader(GetCompressedData(), GetCompressedSize(), Header))
		{
			return false;
		}
		Format = ERGBFormat::BGRA;
		return true;
	}

	bool FBmpImageWrapper::Decompress(uint8* OutBgra)
	{
		return DecodeBmp(GetCompressedData(), GetCompressedSize(), Header, OutBgra);
	}
}
