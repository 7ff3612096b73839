#include "ImageWrapperFactory.h"

// Images of up to the codec's own limits are legal, but decoding one of 256 MiB for every input
// would spend the fuzzer's time and memory on writing pixels; the parsing is the same at any size.
static constexpr int64 MaxFuzzedPixels = int64(1) << 22;

extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	const TSharedPtr<IImageWrapper> Wrapper = UE::ImageWrapper::Private::CreateImageWrapperForFormat(EImageFormat::EXR);
	TArray64<uint8> Raw;
	if (Wrapper->SetCompressed(Data, int64(Size)) && Wrapper->GetWidth() * Wrapper->GetHeight() <= MaxFuzzedPixels)
	{
		Wrapper->GetRaw(ERGBFormat::BGRA, 8, Raw);
	}
	return 0;
}
