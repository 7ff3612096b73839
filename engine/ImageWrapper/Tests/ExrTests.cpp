/*
 * Encodes small OpenEXR images with chosen windows, channels and file shapes, decodes them and
 * checks the resulting 8-bit BGRA pixels. FExrOptions and a row-by-row list of float pixels go
 * into EncodeExr, its bytes go through Decode, and ExpectPixel compares single pixels. The tests
 * cover the conversion from float to byte, the channel layouts, the placement of the data window
 * within the display window, and refusal. The pixel list must hold as many entries as the data
 * window has pixels.
 */
#include "ImageTestSupport.h"
#include "TestEncoders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
	using namespace ImageTest;

	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
	constexpr float Infinity = std::numeric_limits<float>::infinity();

	// Expected values are written blue first, whereas FExrPixel lists red first: the float pixel
	// {1, 0, 0, 1} is expected as {0, 0, 255, 255}.
	struct FBgra
	{
		uint8 B, G, R, A;
	};

	// A tolerance of 0 asks for the exact byte. The checks do not stop the test, so one run
	// reports each differing channel with its position.
	void ExpectPixel(const FDecoded& Image, int32 X, int32 Y, FBgra Expected, int32 Tolerance, const std::string& Name)
	{
		const uint8* Pixel = Image.Pixel(X, Y);
		EXPECT_NEAR(Pixel[0], Expected.B, Tolerance) << Name << " blue at " << X << "," << Y;
		EXPECT_NEAR(Pixel[1], Expected.G, Tolerance) << Name << " green at " << X << "," << Y;
		EXPECT_NEAR(Pixel[2], Expected.R, Tolerance) << Name << " red at " << X << "," << Y;
		EXPECT_NEAR(Pixel[3], Expected.A, Tolerance) << Name << " alpha at " << X << "," << Y;
	}

	// sRGB encodings of the exact half values used below: 0.25 -> 137, 0.5 -> 188.
	TEST(ExrCodec, ClampsToUnitRangeAndEncodesColourAsSrgbButAlphaLinearly)
	{
		FExrOptions Options;
		// Window bounds are inclusive: a maximum of 3 with a minimum of 0 is four pixels wide.
		Options.DisplayMaxX = Options.DataMaxX = 3;
		Options.DisplayMaxY = Options.DataMaxY = 1;
		// Two rows of four. Values are clamped to 0..1 before encoding: NaN and minus infinity
		// become 0, plus infinity becomes 1. Alpha is scaled without the sRGB curve, so 0.5 gives
		// 128 and 0.25 gives 64. The colour 0.0001 falls on the straight part of the curve, where
		// 0.0001 * 12.92 * 255 is about 0.33 and rounds to 0.
		const std::vector<FExrPixel> Pixels = {
			{0.5f, 0.25f, 0.0f, 0.5f},
			{1.0f, 2.0f, -1.0f, 0.25f},
			{NaN, Infinity, -Infinity, 2.0f},
			{0.0f, 0.0f, 0.0f, -1.0f},
			{0.25f, 0.25f, 0.25f, NaN},
			{1.0f, 1.0f, 1.0f, 1.0f},
			{0.0001f, 0.0f, 0.0f, 1.0f},
			{0.5f, 0.5f, 0.5f, Infinity},
		};
		const std::optional<FDecoded> Image = Decode(EImageFormat::EXR, EncodeExr(Options, Pixels));
		ASSERT_TRUE(Image.has_value());
		ASSERT_EQ(Image->Width, 4);
		ASSERT_EQ(Image->Height, 2);
		ExpectPixel(*Image, 0, 0, {0, 137, 188, 128}, 0, "mid grey levels");
		ExpectPixel(*Image, 1, 0, {0, 255, 255, 64}, 0, "above one and negative");
		ExpectPixel(*Image, 2, 0, {0, 255, 0, 255}, 0, "NaN and infinities");
		ExpectPixel(*Image, 3, 0, {0, 0, 0, 0}, 0, "negative alpha");
		ExpectPixel(*Image, 0, 1, {137, 137, 137, 0}, 0, "NaN alpha");
		ExpectPixel(*Image, 1, 1, {255, 255, 255, 255}, 0, "white");
		ExpectPixel(*Image, 2, 1, {0, 0, 0, 255}, 0, "linear toe");
		ExpectPixel(*Image, 3, 1, {188, 188, 188, 255}, 0, "infinite alpha");
	}

	TEST(ExrCodec, ReadsEveryChannelLayoutAndFileShape)
	{
		struct FCase
		{
			const char* Name;
			EExrChannels Channels;
			bool bTiled;
			bool bMultiPart;
			FBgra Expected;
			int32 Tolerance;
		};
		// A uniform colour, so that chroma subsampling cannot blur it.
		const FExrPixel Colour{0.5f, 0.25f, 0.125f, 0.5f};
		// Blue is 0.125, which sRGB encodes as 99. Layouts without an alpha channel must come out
		// opaque, whatever alpha the source pixel had. Luminance and chroma do not restore the
		// colour exactly, hence the tolerance of 3.
		const FCase Cases[] = {
			{"RGBA", EExrChannels::Rgba, false, false, {99, 137, 188, 128}, 0},
			{"RGB", EExrChannels::Rgb, false, false, {99, 137, 188, 255}, 0},
			{"tiled RGBA", EExrChannels::Rgba, true, false, {99, 137, 188, 128}, 0},
			{"part 0 of two", EExrChannels::Rgba, false, true, {99, 137, 188, 128}, 0},
			{"luminance-chroma", EExrChannels::LuminanceChroma, false, false, {99, 137, 188, 255}, 3},
		};
		for (const FCase& Case : Cases)
		{
			FExrOptions Options;
			Options.DisplayMaxX = Options.DataMaxX = 7;
			Options.DisplayMaxY = Options.DataMaxY = 5;
			Options.Channels = Case.Channels;
			Options.bTiled = Case.bTiled;
			Options.bMultiPart = Case.bMultiPart;
			// The data window is 8 x 6, so 48 equal pixels fill it.
			const std::optional<FDecoded> Image = Decode(EImageFormat::EXR, EncodeExr(Options, std::vector<FExrPixel>(48, Colour)));
			ASSERT_TRUE(Image.has_value()) << Case.Name;
			ASSERT_EQ(Image->Width, 8) << Case.Name;
			ASSERT_EQ(Image->Height, 6) << Case.Name;
			for (int32 Y = 0; Y < 6; ++Y)
			{
				for (int32 X = 0; X < 8; ++X)
				{
					ExpectPixel(*Image, X, Y, Case.Expected, Case.Tolerance, Case.Name);
				}
			}
		}

		// Luminance alone is grey: the writer keeps only Y of the colour.
		FExrOptions Grey;
		// With red, green and blue equal, the luminance is that same 0.25, which again encodes to
		// 137. The tolerance of 1 leaves room for rounding in the weighted sum.
		Grey.Channels = EExrChannels::Luminance;
		const std::optional<FDecoded> Image = Decode(EImageFormat::EXR, EncodeExr(Grey, std::vector<FExrPixel>(16, {0.25f, 0.25f, 0.25f, 1.0f})));
		ASSERT_TRUE(Image.has_value());
		ExpectPixel(*Image, 2, 3, {137, 137, 137, 255}, 1, "luminance");
	}

	TEST(ExrCodec, TheImageIsTheDisplayWindowAndTransparentOutsideTheData)
	{
		// Display window 6 x 5 at (-2, 10); data window 2 x 3 inside it at (0, 11).
		FExrOptions Inside;
		Inside.DisplayMinX = -2;
		Inside.DisplayMinY = 10;
		Inside.DisplayMaxX = 3;
		Inside.DisplayMaxY = 14;
		Inside.DataMinX = 0;
		Inside.DataMinY = 11;
		Inside.DataMaxX = 1;
		Inside.DataMaxY = 13;
		const std::optional<FDecoded> Image = Decode(EImageFormat::EXR, EncodeExr(Inside, std::vector<FExrPixel>(6, {1, 1, 1, 1})));
		ASSERT_TRUE(Image.has_value());
		ASSERT_EQ(Image->Width, 6);
		ASSERT_EQ(Image->Height, 5);
		for (int32 Y = 0; Y < 5; ++Y)
		{
			for (int32 X = 0; X < 6; ++X)
			{
				// Image coordinates are file coordinates minus the display minimum: columns 0..1
				// become 2..3 after subtracting -2, and rows 11..13 become 1..3 after subtracting
				// 10.
				const bool bData = X >= 2 && X <= 3 && Y >= 1 && Y <= 3;
				ExpectPixel(*Image, X, Y, bData ? FBgra{255, 255, 255, 255} : FBgra{0, 0, 0, 0}, 0, "inside");
			}
		}

		// Data window 6 x 6 reaching past a 2 x 2 display window on every side: only the overlap shows.
		FExrOptions Beyond;
		Beyond.DisplayMinX = 0;
		Beyond.DisplayMinY = 0;
		Beyond.DisplayMaxX = 1;
		Beyond.DisplayMaxY = 1;
		Beyond.DataMinX = -2;
		Beyond.DataMinY = -2;
		Beyond.DataMaxX = 3;
		Beyond.DataMaxY = 3;
		// Opaque black fills the data window, so a pixel taken from the wrong place would differ
		// from the four set below.
		std::vector<FExrPixel> Pixels(36, {0, 0, 0, 1});
		// The display origin lies two columns and two rows into the data, and a data row has six
		// pixels, so image pixel (0, 0) is entry 2 * 6 + 2 = 14.
		Pixels[2 * 6 + 2] = {1, 0, 0, 1};
		Pixels[2 * 6 + 3] = {0, 1, 0, 1};
		Pixels[3 * 6 + 2] = {0, 0, 1, 1};
		Pixels[3 * 6 + 3] = {1, 1, 1, 1};
		const std::optional<FDecoded> Clipped = Decode(EImageFormat::EXR, EncodeExr(Beyond, Pixels));
		ASSERT_TRUE(Clipped.has_value());
		ASSERT_EQ(Clipped->Width, 2);
		ASSERT_EQ(Clipped->Height, 2);
		ExpectPixel(*Clipped, 0, 0, {0, 0, 255, 255}, 0, "beyond");
		ExpectPixel(*Clipped, 1, 0, {0, 255, 0, 255}, 0, "beyond");
		ExpectPixel(*Clipped, 0, 1, {255, 0, 0, 255}, 0, "beyond");
		ExpectPixel(*Clipped, 1, 1, {255, 255, 255, 255}, 0, "beyond");
	}

	TEST(ExrCodec, RefusesFilesWithoutColourAndDamagedFiles)
	{
		FExrOptions Options;
		Options.DisplayMaxX = Options.DataMaxX = 15;
		Options.DisplayMaxY = Options.DataMaxY = 15;
		const std::vector<uint8> Good = EncodeExr(Options, std::vector<FExrPixel>(256, {0.3f, 0.6f, 0.9f, 1.0f}));
		// Good is already encoded, so changing the shared options affects only the next file. That
		// one is complete and is refused just for its lack of colour.
		Options.Channels = EExrChannels::DepthOnly;
		const std::vector<uint8> DepthOnly = EncodeExr(Options, std::vector<FExrPixel>(256));
		const std::vector<std::pair<const char*, std::vector<uint8>>> Refused = {
			{"no colour channel", DepthOnly},
			{"truncated", std::vector<uint8>(Good.begin(), Good.begin() + Good.size() / 2)},
			{"header only", std::vector<uint8>(Good.begin(), Good.begin() + 40)},
			{"magic only", {0x76, 0x2F, 0x31, 0x01}},
			{"empty", {}},
		};
		for (const auto& [Name, Bytes] : Refused)
		{
			EXPECT_FALSE(Decode(EImageFormat::EXR, Bytes).has_value()) << Name;
		}
		// The source of the damaged copies must itself decode, which ties their refusal to the
		// cut.
		EXPECT_TRUE(Decode(EImageFormat::EXR, Good).has_value());
	}
}
