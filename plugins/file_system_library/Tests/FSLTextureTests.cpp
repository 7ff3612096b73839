/*
 * Tests UFSLFile::GetTexture with image files that are built in memory and written to the
 * fixture's folder. Small encoders make the PNG, JPEG, icon and bitmap bytes, WriteRaw stores
 * them, Decode runs the call, and MipBytes copies the pixels back out for comparison with the
 * source image. The tests cover accepted names, refusals, repeated calls on one file object, and a
 * call through reflection.
 */
#include "Engine/Texture2D.h"
#include "FSLFile.h"
#include "FSLTestSupport.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <spng.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <vector>

namespace
{
	// The sides differ, so an exchange of width and height is noticed as well.
	constexpr int32 ImageWidth = 3;
	constexpr int32 ImageHeight = 2;

	// Every pixel different, and red never equal to blue, so a swapped channel or a flipped row shows.
	std::vector<uint8> ImageRgba()
	{
		std::vector<uint8> Rgba;
		for (int32 Index = 0; Index < ImageWidth * ImageHeight; ++Index)
		{
			// Pixel 0 is 10, 20, 200, 255 and pixel 5 is 210, 25, 50, 220. With six pixels every
			// value stays within a byte; a larger image would wrap around.
			Rgba.insert(Rgba.end(), {uint8(10 + Index * 40), uint8(20 + Index), uint8(200 - Index * 30), uint8(255 - Index * 7)});
		}
		return Rgba;
	}

	// Works on its own copy, so the caller's pixels keep their order. The size must be a multiple
	// of four, since each step touches a whole pixel.
	std::vector<uint8> ToBgra(std::vector<uint8> Pixels)
	{
		for (size_t Index = 0; Index < Pixels.size(); Index += 4)
		{
			std::swap(Pixels[Index], Pixels[Index + 2]);
		}
		return Pixels;
	}

	std::string EncodePng(const std::vector<uint8>& Rgba)
	{
		spng_ctx* Context = spng_ctx_new(SPNG_CTX_ENCODER);
		// Must be set before encoding, because it makes the library collect the output in memory,
		// where spng_get_png_buffer finds it.
		spng_set_option(Context, SPNG_ENCODE_TO_BUFFER, 1);
		spng_ihdr Header{};
		Header.width = ImageWidth;
		Header.height = ImageHeight;
		Header.bit_depth = 8;
		Header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
		spng_set_ihdr(Context, &Header);
		// SPNG_FMT_PNG says the pixels already have the layout given in the header, and the
		// finalize flag also writes the closing chunk.
		spng_encode_image(Context, Rgba.data(), Rgba.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
		size_t Size = 0;
		int Error = 0;
		char* Buffer = static_cast<char*>(spng_get_png_buffer(Context, &Size, &Error));
		std::string Png(Buffer, Size);
		// The buffer passes to the caller and comes from malloc, so it is released with free,
		// after its bytes were copied.
		std::free(Buffer);
		spng_ctx_free(Context);
		return Png;
	}

	// One flat colour: a lossy codec keeps it within a step or two.
	std::string EncodeFlatJpeg()
	{
		std::vector<uint8> Rgb;
		for (int32 Index = 0; Index < 16 * 8; ++Index)
		{
			Rgb.insert(Rgb.end(), {200, 100, 50});
		}
		tjhandle Compressor = tjInitCompress();
		unsigned char* Buffer = nullptr;
		unsigned long Size = 0;
		// Buffer starts as null, so the library allocates it, and tjFree has to release it. A row
		// is 16 * 3 = 48 bytes without padding.
		tjCompress2(Compressor, Rgb.data(), 16, 16 * 3, 8, TJPF_RGB, &Buffer, &Size, TJSAMP_420, 95, 0);
		std::string Jpeg(reinterpret_cast<const char*>(Buffer), Size);
		tjFree(Buffer);
		tjDestroy(Compressor);
		return Jpeg;
	}

	void AppendLittleEndian(std::string& Bytes, uint32 Value, int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// The lowest byte goes first: 54 written with a count of 4 gives 36 00 00 00 in
			// hexadecimal.
			Bytes.push_back(char((Value >> (8 * Index)) & 0xFF));
		}
	}

	// An icon file with one entry that holds the PNG.
	std::string IconHolding(const std::string& Png)
	{
		std::string Ico;
		AppendLittleEndian(Ico, 0, 2);
		AppendLittleEndian(Ico, 1, 2);
		AppendLittleEndian(Ico, 1, 2);
		// Width and height take one byte each in an icon entry, so this helper suits small images
		// only.
		Ico.push_back(char(ImageWidth));
		Ico.push_back(char(ImageHeight));
		AppendLittleEndian(Ico, 0, 2);
		AppendLittleEndian(Ico, 1, 2);
		AppendLittleEndian(Ico, 32, 2);
		AppendLittleEndian(Ico, uint32(Png.size()), 4);
		// The offset of the PNG: 6 bytes of file header plus 16 bytes for the single entry make
		// 22. A second entry would move it.
		AppendLittleEndian(Ico, 22, 4);
		return Ico + Png;
	}

	// A well-formed 32-bit bitmap header that declares no pixels at all.
	std::string ZeroSizedBitmap(int32 Width, int32 Height)
	{
		std::string Bmp = "BM";
		// The file size and the pixel offset are both 54, which is the 14-byte file header plus
		// the 40-byte info header, as no pixel data follows.
		AppendLittleEndian(Bmp, 54, 4);
		AppendLittleEndian(Bmp, 0, 4);
		AppendLittleEndian(Bmp, 54, 4);
		AppendLittleEndian(Bmp, 40, 4);
		AppendLittleEndian(Bmp, uint32(Width), 4);
		AppendLittleEndian(Bmp, uint32(Height), 4);
		AppendLittleEndian(Bmp, 1, 2);
		AppendLittleEndian(Bmp, 32, 2);
		AppendLittleEndian(Bmp, 0, 4);
		AppendLittleEndian(Bmp, 0, 4);
		AppendLittleEndian(Bmp, 2835, 4);
		AppendLittleEndian(Bmp, 2835, 4);
		AppendLittleEndian(Bmp, 0, 4);
		AppendLittleEndian(Bmp, 0, 4);
		return Bmp;
	}

	std::vector<uint8> MipBytes(UTexture2D* Texture)
	{
		const FByteBulkData& BulkData = Texture->GetPlatformData()->Mips[0].BulkData;
		// The pointer holds only while the lock does, so the bytes are copied before Unlock.
		const uint8* Bytes = static_cast<const uint8*>(BulkData.LockReadOnly());
		std::vector<uint8> Copy(Bytes, Bytes + BulkData.GetBulkDataSize());
		BulkData.Unlock();
		return Copy;
	}

	struct FTextureCall
	{
		// None of the tests expects UnknownFormat, so a call that forgets to write its result is
		// caught.
		EImageConversionResult Result = EImageConversionResult::UnknownFormat;
		UTexture2D* Texture = nullptr;
	};
}

class FSLTexture : public FFSLDiskTest
{
protected:
	FTextureCall Decode(std::string_view Name) const
	{
		FTextureCall Call;
		UFSLFile::MakeFileObject(Folder(), FromUtf8(Name))->GetTexture(Call.Result, Call.Texture);
		return Call;
	}
};

TEST_F(FSLTexture, DecodesIntoANewTransientBgraTextureWithOneMip)
{
	const std::string Png = EncodePng(ImageRgba());
	// The list mixes upper and lower case, and the bare "png" has no dot at all but must decode
	// like the rest.
	const char* Names[] = {"sticker.png", "sticker.PNG", "sticker.pNg", "png", "icon.ico", "icon.ICO"};
	WriteRaw("sticker.png", Png);
	WriteRaw("sticker.PNG", Png);
	WriteRaw("sticker.pNg", Png);
	WriteRaw("png", Png);
	WriteRaw("icon.ico", IconHolding(Png));
	WriteRaw("icon.ICO", IconHolding(Png));
	for (const char* Name : Names)
	{
		SCOPED_TRACE(Name);
		const FTextureCall Call = Decode(Name);
		EXPECT_EQ(Call.Result, EImageConversionResult::Success);
		// Stops the test here on null, because the lines below dereference the texture.
		ASSERT_NE(Call.Texture, nullptr);
		EXPECT_EQ(Call.Texture->GetOuter(), static_cast<UObject*>(GetTransientPackage()));
		EXPECT_TRUE(Call.Texture->HasAnyFlags(RF_Transient));
		EXPECT_EQ(Call.Texture->GetPixelFormat(), PF_B8G8R8A8);
		EXPECT_EQ(Call.Texture->GetSizeX(), ImageWidth);
		EXPECT_EQ(Call.Texture->GetSizeY(), ImageHeight);
		ASSERT_EQ(Call.Texture->GetPlatformData()->Mips.Num(), 1);
		EXPECT_EQ(Call.Texture->GetPlatformData()->Mips[0].SizeX, ImageWidth);
		EXPECT_EQ(Call.Texture->GetPlatformData()->Mips[0].SizeY, ImageHeight);
		// PNG loses nothing, so the bytes must match exactly once red and blue have changed
		// places.
		EXPECT_EQ(MipBytes(Call.Texture), ToBgra(ImageRgba()));
	}
}

TEST_F(FSLTexture, EveryJpegExtensionInAnyCaseReachesTheJpegCodec)
{
	const std::string Jpeg = EncodeFlatJpeg();
	for (const char* Name : {"photo.jpg", "photo.JPG", "photo.Jpeg", "photo.jpe", "photo.JFIF"})
	{
		SCOPED_TRACE(Name);
		WriteRaw(Name, Jpeg);
		const FTextureCall Call = Decode(Name);
		ASSERT_EQ(Call.Result, EImageConversionResult::Success);
		ASSERT_NE(Call.Texture, nullptr);
		EXPECT_EQ(Call.Texture->GetSizeX(), 16);
		EXPECT_EQ(Call.Texture->GetSizeY(), 8);
		const std::vector<uint8> Pixels = MipBytes(Call.Texture);
		ASSERT_EQ(Pixels.size(), size_t(16 * 8 * 4));
		// The source colour was 200, 100, 50 in RGB, so blue comes first with 50. The margin of 3
		// allows for JPEG loss; alpha is exact because JPEG stores none and it must be filled in
		// as opaque.
		EXPECT_NEAR(Pixels[0], 50, 3);
		EXPECT_NEAR(Pixels[1], 100, 3);
		EXPECT_NEAR(Pixels[2], 200, 3);
		EXPECT_EQ(Pixels[3], 255);
	}
}

TEST_F(FSLTexture, RefusalsReportTheirResultAndLeaveTheTextureUnwritten)
{
	const std::string Png = EncodePng(ImageRgba());
	struct FCase
	{
		const char* Name;
		std::string Bytes;
		EImageConversionResult Expected;
	};
	// Most rows hold a valid PNG under a name that must not lead to the PNG decoder, so the name
	// decides the outcome. The other rows use accepted names or formats with content that can't
	// give an image: no bytes, half a file, or a side of zero.
	const FCase Cases[] = {
	    {"fake.jpg", Png, EImageConversionResult::UnknownError},
	    {"anim.gif", Png, EImageConversionResult::UnknownError},
	    {"sprite.tga", Png, EImageConversionResult::UnknownError},
	    {"photo.webp", Png, EImageConversionResult::UnknownError},
	    {"sticker.pngx", Png, EImageConversionResult::UnknownError},
	    {"sticker.pn", Png, EImageConversionResult::UnknownError},
	    {"sticker.", Png, EImageConversionResult::UnknownError},
	    // Only A to Z fold: a dotted capital I is no "i".
	    {"icon.\u0130CO", IconHolding(Png), EImageConversionResult::UnknownError},
	    {"empty.png", "", EImageConversionResult::UnknownError},
	    {"cut.png", Png.substr(0, Png.size() / 2), EImageConversionResult::UnknownError},
	    {"flat.bmp", ZeroSizedBitmap(0, 4), EImageConversionResult::UnknownError},
	    {"line.bmp", ZeroSizedBitmap(4, 0), EImageConversionResult::UnknownError},
	};
	for (const FCase& Case : Cases)
	{
		WriteRaw(Case.Name, Case.Bytes);
	}
	MakeFolder("folder.png");
	// A real texture serves as the marker, so both clearing the output and replacing it would be
	// noticed.
	UTexture2D* const Untouched = UTexture2D::CreateTransient(1, 1);

	auto Expect = [&](const char* Name, EImageConversionResult Expected)
	{
		SCOPED_TRACE(Name);
		// Starts as Success, which no case here expects, so a refusal that doesn't write its
		// result fails the check.
		EImageConversionResult Result = EImageConversionResult::Success;
		UTexture2D* Texture = Untouched;
		UFSLFile::MakeFileObject(Folder(), FromUtf8(Name))->GetTexture(Result, Texture);
		EXPECT_EQ(Result, Expected);
		EXPECT_EQ(Texture, Untouched);
	};
	for (const FCase& Case : Cases)
	{
		Expect(Case.Name, Case.Expected);
	}
	// The file is read before its extension is looked at.
	Expect("absent.gif", EImageConversionResult::FileNotFound);
	Expect("absent.png", EImageConversionResult::FileNotFound);
	// A folder with an image name counts as no file, the same as an absent one.
	Expect("folder.png", EImageConversionResult::FileNotFound);
}

TEST_F(FSLTexture, EachCallMakesItsOwnTexture)
{
	WriteRaw("sticker.png", EncodePng(ImageRgba()));
	UFSLFile* File = UFSLFile::MakeFileObject(Folder(), TEXT("sticker.png"));
	FTextureCall First;
	FTextureCall Second;
	File->GetTexture(First.Result, First.Texture);
	File->GetTexture(Second.Result, Second.Texture);
	ASSERT_EQ(First.Result, EImageConversionResult::Success);
	ASSERT_EQ(Second.Result, EImageConversionResult::Success);
	ASSERT_NE(First.Texture, nullptr);
	// Comparing the pointers rules out a cached texture, and comparing the pixels below shows that
	// the second read gave the same image.
	EXPECT_NE(First.Texture, Second.Texture);
	EXPECT_EQ(MipBytes(First.Texture), MipBytes(Second.Texture));
}

TEST_F(FSLTexture, TheScriptEntryFillsBothOutputs)
{
	WriteRaw("sticker.png", EncodePng(ImageRgba()));
	UFSLFile* File = UFSLFile::MakeFileObject(Folder(), TEXT("sticker.png"));
	// Calls GetTexture as a script would: found by name, with its parameters in a raw record laid
	// out by the reflected function.
	UFunction* Function = File->FindFunctionChecked(TEXT("GetTexture"));
	std::vector<uint8> Record(size_t(Function->GetStructureSize()));
	// Constructs the parameters inside the raw bytes and is paired with DestroyStruct below.
	Function->InitializeStruct(Record.data());
	File->ProcessEvent(Function, Record.data());
	// The lookup goes by parameter name, so renaming ConversionResult or Texture in the
	// declaration breaks this test. Both values are copied out before the record is destroyed.
	const EImageConversionResult Result = *FindFProperty<FProperty>(Function, TEXT("ConversionResult"))->ContainerPtrToValuePtr<EImageConversionResult>(Record.data());
	UTexture2D* Texture = *FindFProperty<FProperty>(Function, TEXT("Texture"))->ContainerPtrToValuePtr<UTexture2D*>(Record.data());
	Function->DestroyStruct(Record.data());
	EXPECT_EQ(Result, EImageConversionResult::Success);
	ASSERT_NE(Texture, nullptr);
	EXPECT_EQ(MipBytes(Texture), ToBgra(ImageRgba()));
}
