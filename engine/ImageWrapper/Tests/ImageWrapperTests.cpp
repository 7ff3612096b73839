/*
 * Tests what the codecs have in common, whatever the format: which formats have one, what is
 * reported after SetCompressed, what GetRaw delivers, and how refused input is handled. A codec
 * comes from CreateImageWrapperForFormat, is given bytes with SetCompressed and is then asked for
 * its properties or for pixels. The last test covers the mapping between formats and file
 * extensions, which needs no codec.
 */
#include "ImageTestSupport.h"
#include "ImageWrapperFactory.h"
#include "ImageWrapperHelper.h"
#include "TestBitmaps.h"
#include "TestEncoders.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	using namespace ImageTest;
	using UE::ImageWrapper::Private::CreateImageWrapperForFormat;

	// A 3 x 2 RGBA image whose 24 bytes are all different, so a swapped channel or misplaced pixel
	// shows in the output.
	std::vector<uint8> SmallPng()
	{
		return EncodePng(3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
	}

	TEST(ImageWrapper, ThereIsACodecForEachReadableFormatOnly)
	{
		for (EImageFormat Format : {EImageFormat::PNG, EImageFormat::JPEG, EImageFormat::BMP, EImageFormat::ICO, EImageFormat::EXR, EImageFormat::ICNS})
		{
			const TSharedPtr<IImageWrapper> First = CreateImageWrapperForFormat(Format);
			ASSERT_TRUE(First.IsValid()) << int32(Format);
			// First is still alive during the comparison, so the second codec cannot be given the
			// same address.
			EXPECT_NE(First.Get(), CreateImageWrapperForFormat(Format).Get()) << "each call makes a new codec";
		}
		// The last two are cast from plain numbers, to show that values without a codec give an
		// invalid pointer too.
		for (EImageFormat Format : {EImageFormat::Invalid, EImageFormat::GrayscaleJPEG, EImageFormat(7), EImageFormat(-2)})
		{
			EXPECT_FALSE(CreateImageWrapperForFormat(Format).IsValid()) << int32(Format);
		}
	}

	TEST(ImageWrapper, ReportsTheStoredLayoutAndDeliversOnlyBgraAtEightBits)
	{
		const std::vector<uint8> Png = SmallPng();
		const TSharedPtr<IImageWrapper> Wrapper = CreateImageWrapperForFormat(EImageFormat::PNG);
		TArray<uint8> Raw;
		// GetRaw needs a successful SetCompressed first; before that it returns false.
		EXPECT_FALSE(Wrapper->GetRaw(ERGBFormat::BGRA, 8, Raw)) << "nothing set yet";
		ASSERT_TRUE(Wrapper->SetCompressed(Png.data(), int64(Png.size())));
		EXPECT_EQ(Wrapper->GetWidth(), 3);
		EXPECT_EQ(Wrapper->GetHeight(), 2);
		EXPECT_EQ(Wrapper->GetBitDepth(), 8);
		EXPECT_EQ(Wrapper->GetFormat(), ERGBFormat::RGBA);
		// RGBA is refused even though it is the layout just reported: GetFormat describes what the
		// file stores, not what GetRaw can deliver.
		EXPECT_FALSE(Wrapper->GetRaw(ERGBFormat::RGBA, 8, Raw));
		EXPECT_FALSE(Wrapper->GetRaw(ERGBFormat::BGRA, 16, Raw));
		EXPECT_FALSE(Wrapper->GetRaw(ERGBFormat::Gray, 8, Raw));

		ASSERT_TRUE(Wrapper->GetRaw(ERGBFormat::BGRA, 8, Raw));
		// Red and blue change places in each pixel while green and alpha stay: 1, 2, 3, 4 becomes
		// 3, 2, 1, 4.
		const std::vector<uint8> Expected = {3, 2, 1, 4, 7, 6, 5, 8, 11, 10, 9, 12, 15, 14, 13, 16, 19, 18, 17, 20, 23, 22, 21, 24};
		EXPECT_EQ(std::vector<uint8>(Raw.GetData(), Raw.GetData() + Raw.Num()), Expected);
		TArray64<uint8> Raw64;
		// A second GetRaw on the same codec must still succeed, so the first one may not use up
		// the compressed data.
		ASSERT_TRUE(Wrapper->GetRaw(ERGBFormat::BGRA, 8, Raw64));
		EXPECT_EQ(std::vector<uint8>(Raw64.GetData(), Raw64.GetData() + Raw64.Num()), Expected) << "both array sizes, and again";

		struct FCase
		{
			EImageFormat Format;
			std::vector<uint8> Bytes;
			int32 BitDepth;
			ERGBFormat Stored;
		};
		FJpegOptions GreyJpeg;
		GreyJpeg.Colour = EJpegColour::Grey;
		FBitmapSpec Bitmap;
		Bitmap.Width = 1;
		Bitmap.Height = 1;
		// One 24-bit pixel takes 3 bytes; the fourth pads the row to a multiple of 4.
		Bitmap.Pixels = {1, 2, 3, 0};
		const FCase Cases[] = {
			{EImageFormat::JPEG, EncodeJpeg(FJpegOptions(), std::vector<uint8>(16 * 16 * 3, 9)), 8, ERGBFormat::RGBA},
			{EImageFormat::JPEG, EncodeJpeg(GreyJpeg, std::vector<uint8>(16 * 16, 9)), 8, ERGBFormat::Gray},
			{EImageFormat::EXR, EncodeExr(FExrOptions(), std::vector<FExrPixel>(16)), 16, ERGBFormat::RGBAF},
			{EImageFormat::BMP, MakeBmpFile(Bitmap), 8, ERGBFormat::BGRA},
			{EImageFormat::PNG, ReadFile(std::string(BREVAMIR_TESTDATA_DIR) + "/pngsuite/png/basn0g16.png"), 16, ERGBFormat::Gray},
		};
		for (const FCase& Case : Cases)
		{
			const TSharedPtr<IImageWrapper> Codec = CreateImageWrapperForFormat(Case.Format);
			ASSERT_TRUE(Codec->SetCompressed(Case.Bytes.data(), int64(Case.Bytes.size()))) << int32(Case.Format);
			// Depth and layout are read straight after SetCompressed, without GetRaw, so the codec
			// must know them from that step.
			EXPECT_EQ(Codec->GetBitDepth(), Case.BitDepth) << int32(Case.Format);
			EXPECT_EQ(Codec->GetFormat(), Case.Stored) << int32(Case.Format);
		}
	}

	TEST(ImageWrapper, KeepsItsOwnCopyOfTheCompressedBytes)
	{
		std::vector<uint8> Png = SmallPng();
		const TSharedPtr<IImageWrapper> Wrapper = CreateImageWrapperForFormat(EImageFormat::PNG);
		ASSERT_TRUE(Wrapper->SetCompressed(Png.data(), int64(Png.size())));
		// Overwrites the caller's buffer between the two steps. A codec that only kept the pointer
		// would now read zeros and fail in GetRaw.
		std::fill(Png.begin(), Png.end(), 0);
		TArray<uint8> Raw;
		EXPECT_TRUE(Wrapper->GetRaw(ERGBFormat::BGRA, 8, Raw));
	}

	TEST(ImageWrapper, ARefusedInputLeavesNothingOfTheLastImage)
	{
		const std::vector<uint8> Png = SmallPng();
		const TSharedPtr<IImageWrapper> Wrapper = CreateImageWrapperForFormat(EImageFormat::PNG);
		ASSERT_TRUE(Wrapper->SetCompressed(Png.data(), int64(Png.size())));
		const uint8 NotPng[] = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0};
		// The codec already holds a good image at this point, so the zero sizes below show that
		// the refusal cleared it.
		EXPECT_FALSE(Wrapper->SetCompressed(NotPng, sizeof(NotPng)));
		EXPECT_EQ(Wrapper->GetWidth(), 0);
		EXPECT_EQ(Wrapper->GetHeight(), 0);
		TArray<uint8> Raw;
		// Puts one byte in the array so that the count of 0 below proves GetRaw empties it even
		// when it fails.
		Raw.Add(7);
		EXPECT_FALSE(Wrapper->GetRaw(ERGBFormat::BGRA, 8, Raw));
		EXPECT_EQ(Raw.Num(), 0);
		// A null pointer, a zero size and a negative size are refused by returning false.
		EXPECT_FALSE(Wrapper->SetCompressed(nullptr, 10));
		EXPECT_FALSE(Wrapper->SetCompressed(Png.data(), 0));
		EXPECT_FALSE(Wrapper->SetCompressed(Png.data(), -1));
	}

	TEST(ImageWrapper, ImagesWithoutPixelsAreRefused)
	{
		// A PNG whose IHDR (with a correct CRC) says 0 pixels wide.
		std::vector<uint8> Png = SmallPng();
		// The width follows the 8-byte signature and the 4-byte length and 4-byte type of the IHDR
		// chunk, which puts it at bytes 16 to 19.
		Png[16] = Png[17] = Png[18] = Png[19] = 0;
		// The CRC covers the type and the 13 data bytes, 17 in all from byte 12, and is stored
		// high byte first at 29. Without the new value the file could be refused for its checksum
		// and the test would say nothing about the width.
		const uint32 Crc = Crc32(Png.data() + 12, 17);
		Png[29] = uint8(Crc >> 24);
		Png[30] = uint8(Crc >> 16);
		Png[31] = uint8(Crc >> 8);
		Png[32] = uint8(Crc);
		// A JPEG whose frame header says 0 pixels wide.
		std::vector<uint8> Jpeg = EncodeJpeg(FJpegOptions(), std::vector<uint8>(16 * 16 * 3, 9));
		// Starts after the 2-byte start marker and looks for the baseline frame header, FF C0.
		// Length (2 bytes), precision (1) and height (2) come before the width, which is therefore
		// at Pos + 7 and Pos + 8; the loop bound keeps both inside the file. If no header were
		// found, the file would stay good and the test would fail.
		for (size_t Pos = 2; Pos + 9 < Jpeg.size(); ++Pos)
		{
			if (Jpeg[Pos] == 0xFF && Jpeg[Pos + 1] == 0xC0)
			{
				Jpeg[Pos + 7] = Jpeg[Pos + 8] = 0;
				break;
			}
		}
		for (const auto& [Format, Bytes] : {std::pair{EImageFormat::PNG, Png}, std::pair{EImageFormat::JPEG, Jpeg}})
		{
			const TSharedPtr<IImageWrapper> Wrapper = CreateImageWrapperForFormat(Format);
			EXPECT_FALSE(Wrapper->SetCompressed(Bytes.data(), int64(Bytes.size()))) << int32(Format);
		}
	}

	TEST(ImageWrapperHelper, MapsFormatsAndExtensions)
	{
		EXPECT_TRUE(std::u16string(ImageWrapperHelper::GetFormatExtension(EImageFormat::JPEG)) == u"jpg");
		EXPECT_TRUE(std::u16string(ImageWrapperHelper::GetFormatExtension(EImageFormat::ICNS, true)) == u".icns");
		EXPECT_TRUE(std::u16string(ImageWrapperHelper::GetFormatExtension(EImageFormat::Invalid)) == u"");
		// Case does not matter and a leading dot is accepted, but the rest must match in full:
		// "pngx" is not taken for PNG. Unknown, empty and null extensions give Invalid.
		EXPECT_EQ(ImageWrapperHelper::GetImageFormatFromExtension(TEXT("PnG")), EImageFormat::PNG);
		EXPECT_EQ(ImageWrapperHelper::GetImageFormatFromExtension(TEXT(".JPEG")), EImageFormat::JPEG);
		EXPECT_EQ(ImageWrapperHelper::GetImageFormatFromExtension(TEXT("exr")), EImageFormat::EXR);
		EXPECT_EQ(ImageWrapperHelper::GetImageFormatFromExtension(TEXT("gif")), EImageFormat::Invalid);
		EXPECT_EQ(ImageWrapperHelper::GetImageFormatFromExtension(TEXT("pngx")), EImageFormat::Invalid);
		EXPECT_EQ(ImageWrapperHelper::GetImageFormatFromExtension(TEXT("")), EImageFormat::Invalid);
		EXPECT_EQ(ImageWrapperHelper::GetImageFormatFromExtension(nullptr), EImageFormat::Invalid);
	}
}
