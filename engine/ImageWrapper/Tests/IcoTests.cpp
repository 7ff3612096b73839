/*
 * Builds ICO files in memory and checks which image the codec picks, how it arrives at alpha and
 * which files it refuses. SolidBitmap and SolidPng make the images, MakeIco wraps them in a header
 * and directory, and Decode runs the bytes through the codec so that the tests can compare size
 * and pixels. What the directory claims is set apart from what each image really holds, so a codec
 * that trusted the directory would fail the selection cases.
 */
#include "ImageTestSupport.h"
#include "TestBitmaps.h"
#include "TestEncoders.h"

#include <gtest/gtest.h>

namespace
{
	using namespace ImageTest;

	struct FIconEntry
	{
		// What the directory claims; the codec goes by the image's own header.
		uint8 ClaimedSide = 0;
		std::vector<uint8> Image;
	};

	// Writes the 6-byte header, one 16-byte directory record per entry, then the images in the
	// same order. The two loops must keep that order, since the offsets are computed before any
	// image is written.
	std::vector<uint8> MakeIco(const std::vector<FIconEntry>& Entries)
	{
		std::vector<uint8> Out;
		AppendLE16(Out, 0);
		AppendLE16(Out, 1);
		AppendLE16(Out, uint32(Entries.size()));
		// The first image starts right after the directory: with 3 entries that is 6 + 16 * 3 =
		// 54.
		uint32 Offset = uint32(6 + 16 * Entries.size());
		for (const FIconEntry& Entry : Entries)
		{
			Out.insert(Out.end(), {Entry.ClaimedSide, Entry.ClaimedSide, 0, 0});
			AppendLE16(Out, 1);
			// The depth is given as 32 whatever the image holds, so the "deepest" case can pass
			// only if the codec takes the depth from the image itself.
			AppendLE16(Out, 32);
			AppendLE32(Out, uint32(Entry.Image.size()));
			AppendLE32(Out, Offset);
			Offset += uint32(Entry.Image.size());
		}
		for (const FIconEntry& Entry : Entries)
		{
			Out.insert(Out.end(), Entry.Image.begin(), Entry.Image.end());
		}
		return Out;
	}

	// A square bitmap of one colour (0xAARRGGBB; paletted at 8 bits or less) with an AND mask that is all clear.
	std::vector<uint8> SolidBitmap(int32 Side, int32 BitCount, uint32 Colour)
	{
		FBitmapSpec Spec;
		Spec.Width = Side;
		Spec.Height = Side;
		Spec.BitCount = BitCount;
		if (BitCount <= 8)
		{
			// One palette entry serves the whole image, as each pixel is index 0. The alpha byte
			// is cut off here because palette entries hold only red, green and blue; the clear
			// mask makes the result opaque.
			Spec.Palette = {Colour & 0xFFFFFF};
			Spec.ColoursUsed = 1;
			Spec.Pixels = PackRows(Side, Side, BitCount, std::vector<uint32>(size_t(Side) * Side, 0), false);
		}
		else
		{
			Spec.Pixels = PackRows(Side, Side, BitCount, std::vector<uint32>(size_t(Side) * Side, Colour), false);
		}
		return MakeIconBitmap(Spec, PackRows(Side, Side, 1, std::vector<uint32>(size_t(Side) * Side, 0), false));
	}

	std::vector<uint8> SolidPng(int32 Side, uint32 Colour)
	{
		std::vector<uint8> Rgba;
		for (int32 Index = 0; Index < Side * Side; ++Index)
		{
			// Colour is 0xAARRGGBB but the encoder takes R, G, B, A: 0x80402010 becomes 0x40,
			// 0x20, 0x10, 0x80.
			Rgba.insert(Rgba.end(), {uint8(Colour >> 16), uint8(Colour >> 8), uint8(Colour), uint8(Colour >> 24)});
		}
		return EncodePng(Side, Side, Rgba);
	}

	// Puts the stored B, G, R, A bytes back together as 0xAARRGGBB, so the result compares
	// directly with the colours given to SolidBitmap and SolidPng.
	uint32 FirstPixel(const FDecoded& Image)
	{
		const uint8* P = Image.Pixel(0, 0);
		return uint32(P[0]) | (uint32(P[1]) << 8) | (uint32(P[2]) << 16) | (uint32(P[3]) << 24);
	}

	TEST(IcoCodec, ChoosesTheLargestThenTheDeepestThenTheFirstEntry)
	{
		struct FCase
		{
			const char* Name;
			std::vector<FIconEntry> Entries;
			int32 Side;
			uint32 Colour;
		};
		// Where several entries could be read, their colours differ in the low byte, which tells
		// the entry that was chosen. In the first case the 32-pixel image has only 8 bits and
		// still beats the 32-bit ones of 16 and 24 pixels, so size ranks before depth.
		const FCase Cases[] = {
			{"largest", {{16, SolidBitmap(16, 32, 0xFF000001)}, {32, SolidBitmap(32, 8, 0xFF000002)}, {24, SolidBitmap(24, 32, 0xFF000003)}}, 32, 0xFF000002},
			{"deepest among the largest", {{32, SolidBitmap(32, 8, 0xFF000001)}, {32, SolidBitmap(32, 32, 0xFF000002)}, {32, SolidBitmap(32, 24, 0xFF000003)}}, 32, 0xFF000002},
			{"first among equals", {{32, SolidBitmap(32, 32, 0xFF000001)}, {32, SolidPng(32, 0xFF000002)}}, 32, 0xFF000001},
			{"by the image's own size, not the directory's", {{255, SolidBitmap(16, 32, 0xFF000001)}, {8, SolidPng(48, 0xFF000002)}}, 48, 0xFF000002},
			{"a PNG entry", {{0, SolidPng(20, 0x80402010)}}, 20, 0x80402010},
			{"entries that do not read are passed over", {{64, std::vector<uint8>(40, 0xAB)}, {16, SolidBitmap(16, 24, 0xFF000005)}}, 16, 0xFF000005},
		};
		for (const FCase& Case : Cases)
		{
			const std::optional<FDecoded> Image = Decode(EImageFormat::ICO, MakeIco(Case.Entries));
			// An assertion, not an expectation, because the lines below dereference the optional.
			ASSERT_TRUE(Image.has_value()) << Case.Name;
			EXPECT_EQ(Image->Width, Case.Side) << Case.Name;
			EXPECT_EQ(Image->Height, Case.Side) << Case.Name;
			EXPECT_EQ(FirstPixel(*Image), Case.Colour) << Case.Name;
		}
	}

	TEST(IcoCodec, AppliesTheAndMaskUnlessTheBitmapCarriesAlpha)
	{
		// 2 x 2; the mask hides the top-left and bottom-right pixels.
		const std::vector<uint8> Mask = PackRows(2, 2, 1, {1, 0, 0, 1}, false);
		// Builds a one-entry icon from 2 x 2 values given top row first. The values are palette
		// indices at 4 bits and whole pixels at 24 and 32; an empty AndMask leaves the mask rows
		// out of the file.
		auto Entry = [&](int32 BitCount, const std::vector<uint32>& Values, const std::vector<uint8>& AndMask)
		{
			FBitmapSpec Spec;
			Spec.Width = 2;
			Spec.Height = 2;
			Spec.BitCount = BitCount;
			if (BitCount <= 8)
			{
				Spec.Palette = {0x112233, 0x445566};
				Spec.ColoursUsed = 2;
			}
			Spec.Pixels = PackRows(2, 2, BitCount, Values, false);
			return MakeIco({{2, MakeIconBitmap(Spec, AndMask)}});
		};
		struct FCase
		{
			const char* Name;
			std::vector<uint8> Ico;
			std::vector<uint8> Alphas;
		};
		// Alphas are listed top row first. A set mask bit gives 0 and a clear one 255. At 32 bits
		// the mask counts only when the alpha bytes are all zero, as in 0x10 to 0x40; with real
		// alpha the top-left pixel keeps 0x80 though the mask would hide it.
		const FCase Cases[] = {
			{"4-bit with mask", Entry(4, {0, 1, 1, 0}, Mask), {0, 255, 255, 0}},
			{"24-bit with mask", Entry(24, {0x10, 0x20, 0x30, 0x40}, Mask), {0, 255, 255, 0}},
			{"32-bit with alpha ignores the mask", Entry(32, {0x80000010, 0x40000020, 0xFF000030, 0x01000040}, Mask), {0x80, 0x40, 0xFF, 0x01}},
			{"32-bit without alpha uses the mask", Entry(32, {0x10, 0x20, 0x30, 0x40}, Mask), {0, 255, 255, 0}},
			{"32-bit without alpha or mask is opaque", Entry(32, {0x10, 0x20, 0x30, 0x40}, {}), {255, 255, 255, 255}},
		};
		for (const FCase& Case : Cases)
		{
			const std::optional<FDecoded> Image = Decode(EImageFormat::ICO, Case.Ico);
			ASSERT_TRUE(Image.has_value()) << Case.Name;
			ASSERT_EQ(Image->Width, 2);
			std::vector<uint8> Alphas;
			// Alpha is the fourth byte of each BGRA pixel, hence the start at 3 and the step of 4.
			for (size_t Index = 3; Index < Image->Bgra.size(); Index += 4)
			{
				Alphas.push_back(Image->Bgra[Index]);
			}
			EXPECT_EQ(Alphas, Case.Alphas) << Case.Name;
		}
		// The pixel at (1, 0) has index 1, so its blue byte comes from palette entry 0x445566 and
		// is 0x66.
		EXPECT_EQ(Decode(EImageFormat::ICO, Entry(4, {0, 1, 1, 0}, Mask))->Pixel(1, 0)[0], 0x66);
		// Below 32 bits the mask is the only source of alpha, so its absence is an error here,
		// while the 32-bit case above without a mask decodes as opaque.
		EXPECT_FALSE(Decode(EImageFormat::ICO, Entry(24, {0x10, 0x20, 0x30, 0x40}, {})).has_value()) << "24-bit without its mask";
	}

	TEST(IcoCodec, RefusesMalformedIcons)
	{
		const std::vector<uint8> Good = MakeIco({{16, SolidBitmap(16, 32, 0xFF000001)}});
		std::vector<uint8> Cursor = Good;
		// Byte 2 is the low byte of the type word: 1 means icon, 2 means cursor.
		Cursor[2] = 2;
		std::vector<uint8> Reserved = Good;
		Reserved[0] = 1;
		std::vector<uint8> OffsetBeyond = Good;
		// The image offset sits at byte 12 of the directory record, which itself starts at 6.
		// Setting its two low bytes gives 65535, far past the end of this file of 1150 bytes.
		OffsetBeyond[6 + 12] = 0xFF;
		OffsetBeyond[6 + 13] = 0xFF;
		// The image ends with 64 bytes of mask (16 rows of 4), so cutting 300 bytes also takes 236
		// bytes of pixels.
		std::vector<uint8> TruncatedEntry(Good.begin(), Good.end() - 300);
		std::vector<uint8> BrokenPng = SolidPng(16, 0xFF102030);
		// Removes the 12-byte IEND chunk and 8 bytes before it. MakeIco then records the shortened
		// size, so the directory is consistent and only the PNG is at fault.
		BrokenPng.resize(BrokenPng.size() - 20);
		const std::vector<std::pair<const char*, std::vector<uint8>>> Refused = {
			{"cursor", Cursor},
			{"reserved word set", Reserved},
			{"entry beyond the file", OffsetBeyond},
			{"no entries", {0, 0, 1, 0, 0, 0}},
			{"directory cut short", std::vector<uint8>(Good.begin(), Good.begin() + 12)},
			{"entry cut short", TruncatedEntry},
			{"a broken PNG entry", MakeIco({{16, BrokenPng}})},
			{"empty", {}},
		};
		for (const auto& [Name, Bytes] : Refused)
		{
			EXPECT_FALSE(Decode(EImageFormat::ICO, Bytes).has_value()) << Name;
		}
	}
}
