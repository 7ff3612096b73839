#include "Jpeg2000Codec.h"

#include <vector>

using namespace UE::ImageWrapper::Private;

// As in the other image fuzzers: the parsing is the same at any size, so huge images are only read, not decoded.
static constexpr int64 MaxFuzzedPixels = int64(1) << 22;

extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	FImageHeader Header;
	if (ReadJpeg2000Header(Data, int64(Size), Header) && int64(Header.Width) * Header.Height <= MaxFuzzedPixels)
	{
		std::vector<uint8> Pixels(size_t(Header.Width) * size_t(Header.Height) * BgraBytesPerPixel);
		DecodeJpeg2000(Data, int64(Size), Header, Pixels.data());
	}
	return 0;
}
