/*
 * Decodes only when the ICO header yields an entry, whose width and height then set the pixel
 * buffer's size.
 */
#include "IcoCodec.h"

#include <vector>

using namespace UE::ImageWrapper::Private;

extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	FIcoEntry Entry;
	if (ReadIcoHeader(Data, int64(Size), Entry))
	{
		std::vector<uint8> Pixels(size_t(Entry.Header.Width) * size_t(Entry.Header.Height) * BgraBytesPerPixel);
		DecodeIcoEntry(Data, int64(Size), Entry, Pixels.data());
	}
	return 0;
}
