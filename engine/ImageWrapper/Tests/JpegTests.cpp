/*
 * Encodes a two-coloured square in many JPEG variants and checks that each decodes to nearly the
 * same colours, then checks that damaged files are refused. MakeSamples produces the input in the
 * colour space of the variant, EncodeJpeg compresses it, and ExpectColour compares chosen pixels
 * with the colour that went in. The variants are rows of JpegCases, so a new one needs only a new
 * row as long as MakeSamples handles its colour space.
 */
#include "ImageTestSupport.h"
#include "TestEncoders.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
	using namespace ImageTest;

	// Half of this is 32, a multiple of the MCU heights in use: 8, 16 and 32 rows for a vertical
	// luma factor of 1, 2 and 4. With another size a block could straddle both colours and blend
	// them.
	constexpr int32 Side = 64;

	struct FColour
	{
		uint8 R, G, B;
	};

	constexpr FColour Top{200, 60, 30};
	constexpr FColour Bottom{20, 120, 230};

	// Top half one colour, bottom half another: the halves meet on a boundary that every
	// sampling's MCU respects, so the colours away from it survive compression.
	std::vector<uint8> MakeSamples(EJpegColour Colour, bool bInvertedInks)
	{
		std::vector<uint8> Samples;
		for (int32 Y = 0; Y < Side; ++Y)
		{
			const FColour C = Y < Side / 2 ? Top : Bottom;
			for (int32 X = 0; X < Side; ++X)
			{
				switch (Colour)
				{
					case EJpegColour::Grey:
						// Grey images carry the green value alone, and ExpectColour relies on the
						// same choice.
						Samples.push_back(C.G);
						break;
					case EJpegColour::YCbCr:
						Samples.insert(Samples.end(), {C.R, C.G, C.B});
						break;
					case EJpegColour::Cmyk:
					case EJpegColour::Ycck:
					{
						// No black ink: cyan, magenta and yellow are the complements of red, green and blue.
						const uint8 Inks[4] = {uint8(255 - C.R), uint8(255 - C.G), uint8(255 - C.B), 0};
						for (uint8 Ink : Inks)
						{
							// Inverted inks are stored as 255 minus the ink. For Top, red 200
							// means cyan 55, which is stored as 200 again, and the absent black
							// becomes 255.
							Samples.push_back(bInvertedInks ? uint8(255 - Ink) : Ink);
						}
						break;
					}
				}
			}
		}
		return Samples;
	}

	// Colours may differ by 8 because JPEG is lossy. Alpha must be exactly 255, since the format
	// has none and the codec has to fill it in.
	void ExpectColour(const FDecoded& Image, int32 X, int32 Y, FColour Expected, bool bGrey, const char* Name)
	{
		const uint8* Pixel = Image.Pixel(X, Y);
		const FColour Want = bGrey ? FColour{Expected.G, Expected.G, Expected.G} : Expected;
		EXPECT_NEAR(Pixel[0], Want.B, 8) << Name << " at " << X << "," << Y;
		EXPECT_NEAR(Pixel[1], Want.G, 8) << Name << " at " << X << "," << Y;
		EXPECT_NEAR(Pixel[2], Want.R, 8) << Name << " at " << X << "," << Y;
		EXPECT_EQ(Pixel[3], 255) << Name;
	}

	// One variant to encode. LumaH and LumaV are the luma sampling factors, so 2 and 1 halve the
	// chroma resolution across but not down.
	struct FJpegCase
	{
		const char* Name;
		EJpegColour Colour;
		int32 LumaH;
		int32 LumaV;
		bool bProgressive;
		bool bArithmetic;
		bool bAdobeMarker;
	};

	const FJpegCase JpegCases[] = {
		{"grey", EJpegColour::Grey, 1, 1, false, false, true},
		{"4:4:4", EJpegColour::YCbCr, 1, 1, false, false, true},
		{"4:2:2", EJpegColour::YCbCr, 2, 1, false, false, true},
		{"4:2:0", EJpegColour::YCbCr, 2, 2, false, false, true},
		{"4:4:0", EJpegColour::YCbCr, 1, 2, false, false, true},
		{"4:1:1", EJpegColour::YCbCr, 4, 1, false, false, true},
		{"1x4 sampling", EJpegColour::YCbCr, 1, 4, false, false, true},
		{"3x1 sampling", EJpegColour::YCbCr, 3, 1, false, false, true},
		{"progressive", EJpegColour::YCbCr, 2, 2, true, false, true},
		{"arithmetic", EJpegColour::YCbCr, 2, 2, false, true, true},
		{"progressive arithmetic", EJpegColour::YCbCr, 2, 1, true, true, true},
		{"progressive grey", EJpegColour::Grey, 1, 1, true, false, true},
		{"Adobe CMYK", EJpegColour::Cmyk, 1, 1, false, false, true},
		{"Adobe YCCK", EJpegColour::Ycck, 2, 2, false, false, true},
		{"plain CMYK", EJpegColour::Cmyk, 1, 1, false, false, false},
	};

	TEST(JpegCodec, DecodesEveryVariantToBgra)
	{
		for (const FJpegCase& Case : JpegCases)
		{
			FJpegOptions Options;
			Options.Width = Side;
			Options.Height = Side;
			Options.Colour = Case.Colour;
			Options.LumaH = Case.LumaH;
			Options.LumaV = Case.LumaV;
			Options.bProgressive = Case.bProgressive;
			Options.bArithmetic = Case.bArithmetic;
			Options.bAdobeMarker = Case.bAdobeMarker;
			// The marker flag also decides whether the inks are inverted: CMYK data with the Adobe
			// marker is stored inverted, plain CMYK as it is. The two must change together or the
			// expected colours no longer hold. Grey and YCbCr samples ignore the flag.
			const std::vector<uint8> Jpeg = EncodeJpeg(Options, MakeSamples(Case.Colour, Case.bAdobeMarker));
			const std::optional<FDecoded> Image = Decode(EImageFormat::JPEG, Jpeg);
			ASSERT_TRUE(Image.has_value()) << Case.Name;
			EXPECT_EQ(Image->Width, Side);
			EXPECT_EQ(Image->Height, Side);
			const bool bGrey = Case.Colour == EJpegColour::Grey;
			// The four points lie in rows 3, 26, 38 and 63, clear of the colour change between
			// rows 31 and 32. The last one is the final pixel of the image, which shows that
			// decoding reached the end.
			ExpectColour(*Image, 5, 3, Top, bGrey, Case.Name);
			ExpectColour(*Image, Side - 4, Side / 2 - 6, Top, bGrey, Case.Name);
			ExpectColour(*Image, 40, Side / 2 + 6, Bottom, bGrey, Case.Name);
			ExpectColour(*Image, Side - 1, Side - 1, Bottom, bGrey, Case.Name);
		}
	}

	TEST(JpegCodec, RefusesTruncatedDamagedAndForeignData)
	{
		FJpegOptions Baseline;
		Baseline.Width = Side;
		Baseline.Height = Side;
		FJpegOptions Progressive = Baseline;
		Progressive.bProgressive = true;
		const std::vector<uint8> Good = EncodeJpeg(Baseline, MakeSamples(EJpegColour::YCbCr, false));
		const std::vector<uint8> GoodProgressive = EncodeJpeg(Progressive, MakeSamples(EJpegColour::YCbCr, false));

		// Keeps the first 60 percent, so 1000 bytes would become 600. The headers survive and the
		// scan is cut, so a codec that handed out a partly decoded image would fail this test.
		std::vector<uint8> Truncated(Good.begin(), Good.begin() + Good.size() * 6 / 10);
		std::vector<uint8> TruncatedProgressive(GoodProgressive.begin(), GoodProgressive.begin() + GoodProgressive.size() * 6 / 10);
		// Drops only the 2-byte end marker. The scan data is complete, yet the file must still be
		// refused.
		std::vector<uint8> WithoutEnd(Good.begin(), Good.end() - 2);
		// A restart marker in the middle of a scan that has no restart interval.
		std::vector<uint8> Damaged = Good;
		// The length and the end marker stay as they were, so the fault lies in the scan data
		// alone.
		Damaged[Damaged.size() - 40] = 0xFF;
		Damaged[Damaged.size() - 39] = 0xD5;
		const std::vector<uint8> Png = EncodePng(2, 2, std::vector<uint8>(16, 0x80));
		const std::vector<std::pair<const char*, std::vector<uint8>>> Refused = {
			{"truncated", Truncated},
			{"truncated progressive", TruncatedProgressive},
			{"missing end marker", WithoutEnd},
			{"damaged scan", Damaged},
			{"a PNG", Png},
			{"empty", {}},
			{"start of image only", {0xFF, 0xD8}},
		};
		for (const auto& [Name, Bytes] : Refused)
		{
			EXPECT_FALSE(Decode(EImageFormat::JPEG, Bytes).has_value()) << Name;
			// A failure leaves nothing behind that spoils the next good file.
			EXPECT_TRUE(Decode(EImageFormat::JPEG, Good).has_value()) << "after " << Name;
		}
	}
}
