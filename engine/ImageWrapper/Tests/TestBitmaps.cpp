/*
 * Writes BMP files and icon bitmaps byte by byte from an FBitmapSpec. PackRows turns values into
 * stored rows, which the caller places in the spec; MakeInfoAndTables writes the header, masks and
 * palette; MakeBmpFile and MakeIconBitmap join these parts. Fields are not checked against each
 * other, so a test can also describe an inconsistent bitmap.
 */
#include "TestBitmaps.h"

namespace ImageTest
{
	void AppendLE16(std::vector<uint8>& Out, uint32 Value)
	{
		Out.push_back(uint8(Value));
		Out.push_back(uint8(Value >> 8));
	}

	void AppendLE32(std::vector<uint8>& Out, uint32 Value)
	{
		for (int32 Shift = 0; Shift < 32; Shift += 8)
		{
			Out.push_back(uint8(Value >> Shift));
		}
	}

	void AppendBE32(std::vector<uint8>& Out, uint32 Value)
	{
		for (int32 Shift = 24; Shift >= 0; Shift -= 8)
		{
			Out.push_back(uint8(Value >> Shift));
		}
	}

	// Values must hold at least Width * Height items, and below 8 bits each must fit in BitCount
	// bits, or it spills into its neighbour.
	std::vector<uint8> PackRows(int32 Width, int32 Height, int32 BitCount, const std::vector<uint32>& Values, bool bTopDown)
	{
		// Rounds the row up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, so (72 + 31) /
		// 32 = 3 words or 12 bytes.
		const size_t Stride = ((size_t(Width) * BitCount + 31) / 32) * 4;
		std::vector<uint8> Out(Stride * Height, 0);
		for (int32 Y = 0; Y < Height; ++Y)
		{
			uint8* Row = Out.data() + Stride * (bTopDown ? Y : Height - 1 - Y);
			for (int32 X = 0; X < Width; ++X)
			{
				const uint32 Value = Values[size_t(Y) * Width + X];
				if (BitCount < 8)
				{
					const size_t Bit = size_t(X) * BitCount;
					// The leftmost pixel takes the highest bits. At 4 bits, pixel 0 is shifted by
					// 4 and pixel 1 by 0, so indices 1 and 2 give 0x12. The OR relies on the
					// buffer starting at zero.
					Row[Bit / 8] |= uint8(Value << (8 - BitCount - Bit % 8));
				}
				else
				{
					for (int32 Byte = 0; Byte < BitCount / 8; ++Byte)
					{
						// Low byte first, so 0xAARRGGBB is stored as B, G, R, A, and at 24 bits
						// the alpha is dropped.
						Row[size_t(X) * (BitCount / 8) + Byte] = uint8(Value >> (8 * Byte));
					}
				}
			}
		}
		return Out;
	}

	std::vector<uint8> MakeInfoAndTables(const FBitmapSpec& Spec, int32 HeightField)
	{
		std::vector<uint8> Out;
		// The 12-byte header has 16-bit sizes and no fields for compression, masks or colour
		// count, so those parts of the spec are ignored.
		if (Spec.InfoSize == 12)
		{
			AppendLE32(Out, 12);
			AppendLE16(Out, uint32(Spec.Width));
			AppendLE16(Out, uint32(HeightField));
			AppendLE16(Out, 1);
			AppendLE16(Out, uint32(Spec.BitCount));
		}
		else
		{
			std::vector<uint8> Info;
			AppendLE32(Info, uint32(Spec.InfoSize));
			AppendLE32(Info, uint32(Spec.Width));
			AppendLE32(Info, uint32(HeightField));
			AppendLE16(Info, 1);
			AppendLE16(Info, uint32(Spec.BitCount));
			AppendLE32(Info, Spec.Compression);
			AppendLE32(Info, uint32(Spec.Pixels.size()));
			AppendLE32(Info, 2835);
			AppendLE32(Info, 2835);
			AppendLE32(Info, Spec.ColoursUsed);
			AppendLE32(Info, 0);
			if (Spec.InfoSize > 40)
			{
				for (uint32 Mask : Spec.Masks)
				{
					AppendLE32(Info, Mask);
				}
			}
			// The fields above fill exactly 40 bytes, so masks inside a larger header start at
			// byte 40. Resizing then pads with zeros or cuts: four masks in a 52-byte header lose
			// the last one.
			Info.resize(size_t(Spec.InfoSize), 0);
			Out = Info;
			if (Spec.InfoSize == 40)
			{
				for (uint32 Mask : Spec.Masks)
				{
					AppendLE32(Out, Mask);
				}
			}
		}
		for (uint32 Colour : Spec.Palette)
		{
			Out.push_back(uint8(Colour));
			Out.push_back(uint8(Colour >> 8));
			Out.push_back(uint8(Colour >> 16));
			// Palette entries are 3 bytes after a 12-byte header and 4 bytes after the others.
			if (Spec.InfoSize != 12)
			{
				Out.push_back(0);
			}
		}
		return Out;
	}

	std::vector<uint8> MakeBmpFile(const FBitmapSpec& Spec)
	{
		// Only the sign of the height comes from bTopDown. The pixels must already have been
		// packed in the same direction.
		const std::vector<uint8> Tables = MakeInfoAndTables(Spec, Spec.bTopDown ? -Spec.Height : Spec.Height);
		// The file header takes 14 bytes, so with a 40-byte info header and no masks or palette
		// the pixels start at 54.
		const uint32 PixelOffset = uint32(14 + Tables.size());
		std::vector<uint8> Out = {'B', 'M'};
		AppendLE32(Out, uint32(PixelOffset + Spec.Pixels.size()));
		AppendLE32(Out, 0);
		AppendLE32(Out, PixelOffset);
		Out.insert(Out.end(), Tables.begin(), Tables.end());
		Out.insert(Out.end(), Spec.Pixels.begin(), Spec.Pixels.end());
		return Out;
	}

	std::vector<uint8> MakeIconBitmap(const FBitmapSpec& Spec, const std::vector<uint8>& AndMask)
	{
		// The stored height counts the colour rows and the mask rows together. bTopDown is not
		// used here, so pixels and mask should be packed bottom row first.
		std::vector<uint8> Out = MakeInfoAndTables(Spec, Spec.Height * 2);
		Out.insert(Out.end(), Spec.Pixels.begin(), Spec.Pixels.end());
		Out.insert(Out.end(), AndMask.begin(), AndMask.end());
		return Out;
	}
}
