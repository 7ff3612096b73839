/*
 * Builds small BMP files in memory, runs them through the shared Decode helper and compares the
 * pixels with values worked out by hand or looked up in the same palette. An FBitmapSpec describes
 * a file, PackRows turns values in picture order into stored rows, and MakeBmpFile makes the
 * bytes. ExpectDecodes then checks size and pixels, after AsArgb has joined the decoder's BGRA
 * bytes into one number per pixel. The last test damages a valid file in one way at a time and
 * expects no image. Each test builds its own specs, so their order does not matter.
 */
#include "ImageTestSupport.h"
#include "TestBitmaps.h"

#include <gtest/gtest.h>

namespace
{
	using namespace ImageTest;

	// Pixels that a run-length stream skips have zero colour and zero alpha. They do not take
	// palette entry 0, which MakePalette sets to 0x103050.
	constexpr uint32 Transparent = 0;

	// Decoded pixels as 0xAARRGGBB, rows top to bottom.
	std::vector<uint32> AsArgb(const FDecoded& Image)
	{
		std::vector<uint32> Out;
		for (size_t Index = 0; Index < Image.Bgra.size(); Index += 4)
		{
			// Blue comes first in memory and lands in the lowest byte: 56 34 12 FF becomes
			// 0xFF123456.
			Out.push_back(uint32(Image.Bgra[Index]) | (uint32(Image.Bgra[Index + 1]) << 8) | (uint32(Image.Bgra[Index + 2]) << 16) | (uint32(Image.Bgra[Index + 3]) << 24));
		}
		return Out;
	}

	// Gives each index its own colour, so a wrong index shows up as a wrong pixel: entry 0 is
	// 0x103050, entry 1 is 0x113355. From index 238 on the sum passes 24 bits; callers OR in
	// 0xFF000000, which absorbs that carry.
	std::vector<uint32> MakePalette(int32 Count)
	{
		std::vector<uint32> Palette;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Palette.push_back(0x103050u + uint32(Index) * 0x010305u);
		}
		return Palette;
	}

	// The ASSERT keeps an empty optional from being dereferenced. It leaves this helper only, so
	// the caller goes on with its next case, and Name tells which one failed.
	void ExpectDecodes(const std::vector<uint8>& Bmp, int32 Width, int32 Height, const std::vector<uint32>& Expected, const std::string& Name)
	{
		const std::optional<FDecoded> Image = Decode(EImageFormat::BMP, Bmp);
		ASSERT_TRUE(Image.has_value()) << Name;
		EXPECT_EQ(Image->Width, Width) << Name;
		EXPECT_EQ(Image->Height, Height) << Name;
		EXPECT_EQ(AsArgb(*Image), Expected) << Name;
	}

	TEST(BmpCodec, DecodesPalettedImagesOfEveryDepthAndHeader)
	{
		struct FCase
		{
			const char* Name;
			int32 InfoSize;
			int32 BitCount;
			int32 Width;
			int32 Height;
			bool bTopDown;
			// Zero stands for a full palette of 1 << BitCount entries, 256 at 8 bits; another
			// value is the number of entries stored.
			uint32 ColoursUsed;
			std::vector<uint32> Indices;
		};
		const FCase Cases[] = {
			{"1-bit, odd width", 40, 1, 5, 3, false, 0, {1, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1, 1, 0, 1}},
			{"2-bit", 40, 2, 3, 2, false, 0, {0, 1, 2, 3, 2, 1}},
			{"4-bit top-down", 40, 4, 3, 2, true, 0, {15, 1, 7, 0, 9, 3}},
			{"8-bit", 40, 8, 3, 2, false, 0, {200, 1, 255, 0, 17, 128}},
			{"8-bit, short palette", 40, 8, 3, 2, false, 4, {0, 1, 2, 3, 3, 2}},
			{"8-bit OS/2 1", 12, 8, 3, 2, false, 0, {200, 1, 255, 0, 17, 128}},
			{"4-bit OS/2 1", 12, 4, 3, 2, false, 0, {15, 1, 7, 0, 9, 3}},
			{"8-bit OS/2 2, full header", 64, 8, 3, 2, false, 0, {200, 1, 255, 0, 17, 128}},
			{"4-bit OS/2 2, 16-byte header", 16, 4, 3, 2, false, 0, {15, 1, 7, 0, 9, 3}},
			{"8-bit V4", 108, 8, 2, 2, false, 0, {3, 4, 5, 6}},
			{"8-bit V5 top-down", 124, 8, 2, 2, true, 0, {3, 4, 5, 6}},
		};
		for (const FCase& Case : Cases)
		{
			FBitmapSpec Spec;
			Spec.InfoSize = Case.InfoSize;
			Spec.BitCount = Case.BitCount;
			Spec.Width = Case.Width;
			Spec.Height = Case.Height;
			Spec.bTopDown = Case.bTopDown;
			Spec.ColoursUsed = Case.ColoursUsed;
			const std::vector<uint32> Palette = MakePalette(Case.ColoursUsed != 0 ? int32(Case.ColoursUsed) : 1 << Case.BitCount);
			Spec.Palette = Palette;
			// The direction goes into both the spec and the packing. Indices can therefore stay in
			// picture order, top row first, and the expected colours need no flipping.
			Spec.Pixels = PackRows(Case.Width, Case.Height, Case.BitCount, Case.Indices, Case.bTopDown);
			std::vector<uint32> Expected;
			for (uint32 Index : Case.Indices)
			{
				Expected.push_back(0xFF000000u | Palette[Index]);
			}
			ExpectDecodes(MakeBmpFile(Spec), Case.Width, Case.Height, Expected, Case.Name);
		}
	}

	TEST(BmpCodec, DecodesDirectColourWithDefaultAndExplicitBitFields)
	{
		struct FCase
		{
			const char* Name;
			int32 InfoSize;
			int32 BitCount;
			uint32 Compression;
			// Red, green, blue and, where there is a fourth, alpha. Empty means the layout that
			// the bit count implies.
			std::vector<uint32> Masks;
			std::vector<uint32> Stored;
			std::vector<uint32> Expected;
		};
		// A field is scaled to 0..255 by its own maximum and rounded. In 5-5-5, 0x0200 is green 16
		// of 31, which gives 132 or 0x84; in 5-6-5, 0x0400 is green 32 of 63, which gives 130 or
		// 0x82; two alpha bits holding 1 of 3 give 0x55. Without an alpha mask the pixel is opaque
		// and spare bits are ignored. Plain 32-bit files use the fourth byte as alpha unless it is
		// zero in the whole image, in which case the image is opaque.
		const FCase Cases[] = {
			{"24-bit", 40, 24, 0, {}, {0x123456, 0xFF0000, 0x00FF00}, {0xFF123456, 0xFFFF0000, 0xFF00FF00}},
			{"16-bit 5-5-5 by default", 40, 16, 0, {}, {0x7C00, 0x0200, 0x801F}, {0xFFFF0000, 0xFF008400, 0xFF0000FF}},
			{"16-bit 5-6-5 bit fields", 40, 16, 3, {0xF800, 0x07E0, 0x001F}, {0xF800, 0x0400, 0x0010}, {0xFFFF0000, 0xFF008200, 0xFF000084}},
			{"16-bit 4-4-4-4 in a V3 header", 56, 16, 3, {0x0F00, 0x00F0, 0x000F, 0xF000}, {0x8F00, 0xF0F0, 0x100F}, {0x88FF0000, 0xFF00FF00, 0x110000FF}},
			{"16-bit 1-5-5-5 in a V4 header", 108, 16, 3, {0x7C00, 0x03E0, 0x001F, 0x8000}, {0x7C00, 0x83E0, 0x001F}, {0x00FF0000, 0xFF00FF00, 0x000000FF}},
			{"32-bit with alpha in the fourth byte", 40, 32, 0, {}, {0x80123456, 0x00FFFFFF, 0xFF000000}, {0x80123456, 0x00FFFFFF, 0xFF000000}},
			{"32-bit whose alpha is all zero", 40, 32, 0, {}, {0x00123456, 0x00FFFFFF, 0x00000000}, {0xFF123456, 0xFFFFFFFF, 0xFF000000}},
			{"32-bit 10-10-10-2 in a V5 header", 124, 32, 3, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000}, {0x7FF00000, 0x800FFC00, 0xC0000200}, {0x55FF0000, 0xAA00FF00, 0xFF000080}},
			{"32-bit with swapped fields in a V4 header", 108, 32, 3, {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000}, {0x40563412, 0xFF0000FF}, {0x40123456, 0xFFFF0000}},
			{"32-bit bit fields in a V2 header", 52, 32, 3, {0x00FF0000, 0x0000FF00, 0x000000FF}, {0x80123456, 0x00FFFFFF}, {0xFF123456, 0xFFFFFFFF}},
			{"32-bit alpha bit fields", 40, 32, 6, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}, {0x80123456, 0x01FFFFFF}, {0x80123456, 0x01FFFFFF}},
		};
		for (const FCase& Case : Cases)
		{
			FBitmapSpec Spec;
			Spec.InfoSize = Case.InfoSize;
			Spec.BitCount = Case.BitCount;
			Spec.Compression = Case.Compression;
			Spec.Masks = Case.Masks;
			// One stored value is one pixel of a single row, so row direction plays no part here.
			Spec.Width = int32(Case.Stored.size());
			Spec.Height = 1;
			Spec.Pixels = PackRows(Spec.Width, 1, Case.BitCount, Case.Stored, false);
			ExpectDecodes(MakeBmpFile(Spec), Spec.Width, 1, Case.Expected, Case.Name);
		}

		// Rows are padded to four bytes and stored bottom-up.
		FBitmapSpec Rows;
		Rows.Width = 3;
		Rows.Height = 2;
		// Three pixels take 9 bytes and are padded to 12, so two rows make the 24 bytes checked
		// below.
		Rows.Pixels = PackRows(3, 2, 24, {1, 2, 3, 4, 5, 6}, false);
		ASSERT_EQ(Rows.Pixels.size(), 24u);
		ExpectDecodes(MakeBmpFile(Rows), 3, 2, {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006}, "padded rows");
	}

	TEST(BmpCodec, DecodesRunLengthImagesLeavingSkippedPixelsTransparent)
	{
		const std::vector<uint32> Palette = MakePalette(16);
		auto Colour = [&](int32 Index)
		{
			return 0xFF000000u | Palette[Index];
		};

		FBitmapSpec Rle8;
		Rle8.BitCount = 8;
		Rle8.Compression = 1;
		Rle8.Width = 4;
		Rle8.Height = 3;
		Rle8.Palette = Palette;
		Rle8.ColoursUsed = 16;
		Rle8.Pixels = {
			0x03, 0x01, 0x00, 0x00,                         // bottom row: three of 1, end of line
			0x00, 0x03, 0x02, 0x03, 0x01, 0x00, 0x01, 0x02, // absolute 2 3 1 (padded), one 2
			0x00, 0x00,                                     // end of line
			0x00, 0x02, 0x01, 0x00, 0x02, 0x03,             // delta one right, two of 3
			0x00, 0x01,                                     // end of bitmap
		};
		// The picture is listed from the top while the stream starts at the bottom, so the row
		// begun with the delta comes first here.
		ExpectDecodes(MakeBmpFile(Rle8), 4, 3,
			{Transparent, Colour(3), Colour(3), Transparent,
				Colour(2), Colour(3), Colour(1), Colour(2),
				Colour(1), Colour(1), Colour(1), Transparent},
			"RLE8");

		// A delta that moves up a row, and data that ends once every row is done, without an end marker.
		FBitmapSpec Rle8Delta = Rle8;
		Rle8Delta.Height = 2;
		// One pixel of 4 leaves the position at x 1 in the bottom row. The delta adds two right
		// and one up, to x 3 in the top row, where a run of two 5s has room for just one. The
		// closing end of line completes the last row.
		Rle8Delta.Pixels = {0x01, 0x04, 0x00, 0x02, 0x02, 0x01, 0x02, 0x05, 0x00, 0x00};
		ExpectDecodes(MakeBmpFile(Rle8Delta), 4, 2,
			{Transparent, Transparent, Transparent, Colour(5), Colour(4), Transparent, Transparent, Transparent}, "RLE8 delta");

		FBitmapSpec Rle4 = Rle8;
		Rle4.BitCount = 4;
		Rle4.Compression = 2;
		Rle4.Width = 5;
		Rle4.Height = 2;
		// A run repeats its two nibbles in turn. Three absolute nibbles fill two bytes, already an
		// even number, so no pad byte follows; three indices in RLE8 need one.
		Rle4.Pixels = {
			0x05, 0x12, 0x00, 0x00, // bottom row: 1 2 1 2 1
			0x00, 0x03, 0x34, 0x50, // absolute 3 4 5
			0x00, 0x01,             // end of bitmap
		};
		ExpectDecodes(MakeBmpFile(Rle4), 5, 2,
			{Colour(3), Colour(4), Colour(5), Transparent, Transparent, Colour(1), Colour(2), Colour(1), Colour(2), Colour(1)}, "RLE4");

		// A run reaching past the right edge is cut there.
		FBitmapSpec Overlong = Rle8;
		Overlong.Height = 1;
		// Nine pixels of 7 meet a row of four, and the other five are dropped without wrapping or
		// failing.
		Overlong.Pixels = {0x09, 0x07, 0x00, 0x01};
		ExpectDecodes(MakeBmpFile(Overlong), 4, 1, {Colour(7), Colour(7), Colour(7), Colour(7)}, "overlong run");
	}

	TEST(BmpCodec, RefusesMalformedFiles)
	{
		FBitmapSpec Base;
		Base.BitCount = 8;
		Base.Width = 3;
		Base.Height = 2;
		Base.Palette = MakePalette(4);
		// With four entries, index 4 is the first one out of range.
		Base.ColoursUsed = 4;
		Base.Pixels = PackRows(3, 2, 8, {0, 1, 2, 3, 2, 1}, false);
		// The unchanged file must decode; otherwise the refusals below would prove nothing about
		// the changes.
		ASSERT_TRUE(Decode(EImageFormat::BMP, MakeBmpFile(Base)).has_value());

		// Change works on a copy, so cases cannot affect one another and Base stays valid.
		auto With = [&](auto Change)
		{
			FBitmapSpec Spec = Base;
			Change(Spec);
			return MakeBmpFile(Spec);
		};
		std::vector<uint8> Truncated = MakeBmpFile(Base);
		// A row is three indices and one byte of padding. Cutting a single byte would cost only
		// padding, so two are cut to lose an index as well.
		Truncated.resize(Truncated.size() - 2);
		std::vector<uint8> OffsetBeyond = MakeBmpFile(Base);
		// The pixel offset is a little-endian number starting at byte 10. The file is small enough
		// for the low byte alone to move it past the end.
		OffsetBeyond[10] = uint8(OffsetBeyond.size() + 1);
		std::vector<uint8> BadMagic = MakeBmpFile(Base);
		BadMagic[1] = 'A';

		// Cases that switch to 16 or 24 bits also drop the palette and supply pixel data of the
		// full size, 2 rows of 8 or 12 bytes, so that the masks or the compression are what is
		// wrong. The RLE stream that stops early has one pixel in its second row but neither an
		// end of line nor an end marker after it.
		const std::vector<std::pair<const char*, std::vector<uint8>>> Refused = {
			{"truncated rows", Truncated},
			{"pixel offset beyond the file", OffsetBeyond},
			{"bad magic", BadMagic},
			{"index beyond the palette", With([](FBitmapSpec& S) { S.Pixels = PackRows(3, 2, 8, {0, 1, 2, 3, 4, 1}, false); })},
			{"unknown header size", With([](FBitmapSpec& S) { S.InfoSize = 70; })},
			{"header larger than any known", With([](FBitmapSpec& S) { S.InfoSize = 200; })},
			{"3 bits per pixel", With([](FBitmapSpec& S) { S.BitCount = 3; })},
			{"64 bits per pixel", With([](FBitmapSpec& S) { S.BitCount = 64; S.Palette.clear(); S.ColoursUsed = 0; })},
			{"zero width", With([](FBitmapSpec& S) { S.Width = 0; })},
			{"zero height", With([](FBitmapSpec& S) { S.Height = 0; })},
			{"wider than the limit", With([](FBitmapSpec& S) { S.Width = 20000; S.Height = 1; })},
			{"more pixels than the limit", With([](FBitmapSpec& S) { S.Width = 16384; S.Height = 16384; })},
			{"RLE8 on 4 bits", With([](FBitmapSpec& S) { S.BitCount = 4; S.Compression = 1; })},
			{"top-down RLE", With([](FBitmapSpec& S) { S.Compression = 1; S.bTopDown = true; S.Pixels = {0x03, 0x01, 0x00, 0x01}; })},
			{"RLE absolute run past the data", With([](FBitmapSpec& S) { S.Compression = 1; S.Pixels = {0x00, 0x05, 0x01, 0x02}; })},
			{"RLE that stops before the last row", With([](FBitmapSpec& S) { S.Compression = 1; S.Pixels = {0x03, 0x01, 0x00, 0x00, 0x01, 0x01}; })},
			{"RLE index beyond the palette", With([](FBitmapSpec& S) { S.Compression = 1; S.Pixels = {0x03, 0x09, 0x00, 0x01}; })},
			{"non-contiguous mask", With([](FBitmapSpec& S) { S.BitCount = 16; S.Compression = 3; S.Palette.clear(); S.ColoursUsed = 0; S.Masks = {0x0F0F, 0x00F0, 0x000F}; S.Pixels.assign(16, 0); })},
			{"mask wider than the pixel", With([](FBitmapSpec& S) { S.BitCount = 16; S.Compression = 3; S.Palette.clear(); S.ColoursUsed = 0; S.Masks = {0x1F0000, 0x03E0, 0x001F}; S.Pixels.assign(16, 0); })},
			{"24-bit bit fields", With([](FBitmapSpec& S) { S.BitCount = 24; S.Compression = 3; S.Palette.clear(); S.ColoursUsed = 0; S.Masks = {0xFF0000, 0xFF00, 0xFF}; S.Pixels.assign(24, 0); })},
			{"OS/2 Huffman compression", With([](FBitmapSpec& S) { S.InfoSize = 64; S.BitCount = 1; S.Compression = 3; })},
			{"JPEG inside", With([](FBitmapSpec& S) { S.Compression = 4; })},
			{"file header only", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 14, 0, 0, 0}},
			{"empty", {}},
		};
		for (const auto& [Name, Bytes] : Refused)
		{
			EXPECT_FALSE(Decode(EImageFormat::BMP, Bytes).has_value()) << Name;
		}
	}
}
