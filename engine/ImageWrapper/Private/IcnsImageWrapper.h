#pragma once

#include "ImageCodec.h"
#include "ImageWrapperBase.h"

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
	bool ListIcnsElements(const uint8* Data, int64 Size, TArray<FIcnsElement>& OutElements);

	bool DecodeIcnsElement(const uint8* Data, int64 Size, const FIcnsElement& Element, uint8* OutBgra);

	// Which element is shown is only known once one decodes, so the header step decodes and keeps the pixels.
	class FIcnsImageWrapper : public FImageWrapperBase
	{
	protected:
		virtual bool LoadHeader() override;
		virtual bool Decompress(uint8* OutBgra) override;

	private:
		TArray64<uint8> Decoded;
	};
}
