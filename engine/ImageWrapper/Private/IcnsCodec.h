#pragma once

#include "ImageCodec.h"

#include <vector>

namespace UE::ImageWrapper::Private
{
	enum class EIcnsPayload : uint8
	{
		Png,
		Jpeg2000,
		Argb,
		Rle24,
	};

	struct FIcnsElement
	{
		int64 Offset = 0;
		int64 Size = 0;
		EIcnsPayload Payload = EIcnsPayload::Png;
		FImageHeader Header;
		// The 8-bit mask of a 24-bit RLE element, when the file has one.
		int64 MaskOffset = 0;
		int64 MaskSize = 0;
		bool bSkipPrefix = false;
	};

	// The image elements of an icns file whose header reads, largest first (file order among equals).
	bool ListIcnsElements(const uint8* Data, int64 Size, std::vector<FIcnsElement>& OutElements);

	bool DecodeIcnsElement(const uint8* Data, int64 Size, const FIcnsElement& Element, uint8* OutBgra);
}
