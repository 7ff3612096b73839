/*
 * Asks a PNG wrapper for 8-bit BGRA pixels, but only when it accepts the input.
 */
#include "ImageWrapperFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	const TSharedPtr<IImageWrapper> Wrapper = UE::ImageWrapper::Private::CreateImageWrapperForFormat(EImageFormat::PNG);
	TArray64<uint8> Raw;
	if (Wrapper->SetCompressed(Data, int64(Size)))
	{
		Wrapper->GetRaw(ERGBFormat::BGRA, 8, Raw);
	}
	return 0;
}
