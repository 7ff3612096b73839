/*
 * Turns an image file on disk into a transient BGRA texture. The extension picks the decoder,
 * without regard to ASCII case, and the content is not examined to choose it. GetTexture loads the
 * bytes, decodes them, checks the pixel count and fills the first mip, leaving at the first step
 * that fails. An unreadable path reports FileNotFound; later failures report UnknownError.
 */
#include "Engine/Texture2D.h"
#include "FSLFile.h"
#include "FSLNativePath.h"
#include "IImageWrapperModule.h"
#include "Misc/FileHelper.h"
#include "Modules/ModuleManager.h"

#include <cstring>

namespace
{
	struct FExtensionFormat
	{
		const TCHAR* Extension;
		EImageFormat Format;
	};

	constexpr FExtensionFormat ExtensionFormats[] = {
	    {TEXT("jpeg"), EImageFormat::JPEG},
	    {TEXT("jpg"), EImageFormat::JPEG},
	    {TEXT("jpe"), EImageFormat::JPEG},
	    {TEXT("jfif"), EImageFormat::JPEG},
	    {TEXT("png"), EImageFormat::PNG},
	    {TEXT("bmp"), EImageFormat::BMP},
	    {TEXT("ico"), EImageFormat::ICO},
	    {TEXT("exr"), EImageFormat::EXR},
	    {TEXT("icns"), EImageFormat::ICNS},
	};

	// Only A to Z fold: a letter above 127 must never match an entry by a locale's case rules.
	TCHAR FoldAscii(TCHAR Character)
	{
		return (Character >= 'A' && Character <= 'Z') ? TCHAR(Character - 'A' + 'a') : Character;
	}

	// Lower must already be lower case. Testing it for its end first keeps the index inside the
	// entry: "jpegs" stops at the end of "jpeg", while "jp" passes the loop and fails the last
	// test against "jpe".
	bool EqualsIgnoringAsciiCase(const FString& Text, const TCHAR* Lower)
	{
		const int32 Length = Text.Len();
		for (int32 Index = 0; Index < Length; ++Index)
		{
			if (Lower[Index] == 0 || FoldAscii(Text[Index]) != Lower[Index])
			{
				return false;
			}
		}
		return Lower[Length] == 0;
	}

	EImageFormat FormatForExtension(const FString& Extension)
	{
		for (const FExtensionFormat& Entry : ExtensionFormats)
		{
			if (EqualsIgnoringAsciiCase(Extension, Entry.Extension))
			{
				return Entry.Format;
			}
		}
		return EImageFormat::Invalid;
	}
}

void UFSLFile::GetTexture(EImageConversionResult& ConversionResult, UTexture2D*& Texture)
{
	TArray<uint8> FileBytes;
	const FString Path = GetFullPath();
	if (!FSLNativePath::IsRepresentable(Path) || !FFileHelper::LoadFileToArray(FileBytes, *Path, 0))
	{
		ConversionResult = EImageConversionResult::FileNotFound;
		return;
	}

	IImageWrapperModule* ImageWrapperModule = FModuleManager::LoadModulePtr<IImageWrapperModule>(TEXT("ImageWrapper"));
	// An extension outside the table goes in as Invalid, and getting no wrapper back is reported
	// as UnknownError, not UnknownFormat.
	const TSharedPtr<IImageWrapper> ImageWrapper = ImageWrapperModule ? ImageWrapperModule->CreateImageWrapper(FormatForExtension(Extension)) : nullptr;
	if (!ImageWrapper.IsValid() || !ImageWrapper->SetCompressed(FileBytes.GetData(), FileBytes.Num()))
	{
		ConversionResult = EImageConversionResult::UnknownError;
		return;
	}

	TArray<uint8> Pixels;
	if (!ImageWrapper->GetRaw(ERGBFormat::BGRA, 8, Pixels))
	{
		ConversionResult = EImageConversionResult::UnknownError;
		return;
	}

	const int64 Height = ImageWrapper->GetHeight();
	const int64 Width = ImageWrapper->GetWidth();
	// The copy below fills the mip whole, so the pixels must be exactly one mip's worth.
	if (Width <= 0 || Height <= 0 || Width > MAX_int32 || Height > MAX_int32 || int64(Pixels.Num()) != Width * Height * 4)
	{
		ConversionResult = EImageConversionResult::UnknownError;
		return;
	}

	UTexture2D* NewTexture = UTexture2D::CreateTransient(int32(Width), int32(Height), PF_B8G8R8A8);
	if (NewTexture == nullptr)
	{
		ConversionResult = EImageConversionResult::UnknownError;
		return;
	}

	FByteBulkData& MipData = NewTexture->GetPlatformData()->Mips[0].BulkData;
	void* MipPixels = MipData.Lock(LOCK_READ_WRITE);
	std::memcpy(MipPixels, Pixels.GetData(), size_t(Pixels.Num()));
	// The mip has to be unlocked before UpdateResource builds the render resource from it.
	MipData.Unlock();
	NewTexture->UpdateResource();

	ConversionResult = EImageConversionResult::Success;
	Texture = NewTexture;
}
