/*
 * Decodes pixels only once the BMP header has been accepted, because the header's dimensions set
 * the buffer's size.
 */
#include "BmpCodec.h"

#include <vector>

using namespace UE::ImageWrapper::Private;

extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	FImageHeader Header;
	if (ReadBmpHeader(Data, int64(Size), Header))
	{
		std::vector<uint8> Pixels(size_t(Header.Width) * size_t(Header.Height) * BgraBytesPerPixel);
		DecodeBmp(Data, int64(Size), Header, Pixels.data());
	}
	return 0;
}
