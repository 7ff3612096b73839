/*
 * Lists the elements of an ICNS input, then decodes them in list order, each into a buffer of its
 * own, until one succeeds.
 */
#include "IcnsCodec.h"

#include <vector>

using namespace UE::ImageWrapper::Private;

extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	std::vector<FIcnsElement> Elements;
	ListIcnsElements(Data, int64(Size), Elements);
	for (const FIcnsElement& Element : Elements)
	{
		std::vector<uint8> Pixels(size_t(Element.Header.Width) * size_t(Element.Header.Height) * BgraBytesPerPixel);
		if (DecodeIcnsElement(Data, int64(Size), Element, Pixels.data()))
		{
			break;
		}
	}
	return 0;
}
