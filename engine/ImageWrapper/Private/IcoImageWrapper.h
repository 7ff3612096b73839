#pragma once

#include "ImageCodec.h"
#include "ImageWrapperBase.h"

namespace UE::ImageWrapper::Private
{
	// The entry of an icon file that is shown: its bytes and what its own header says.
	struct FIcoEntry
	{
		int64 Offset = 0;
		int64 Size = 0;
		bool bPng = false;
		FImageHeader Header;
	};

	// Picks among the entries whose bytes lie in the file and whose image header reads: the
	// largest (by the embedded image's own size), then the deepest, then the first.
	bool ReadIcoHeader(const uint8* Data, int64 Size, FIcoEntry& OutEntry);

	bool DecodeIcoEntry(const uint8* Data, int64 Size, const FIcoEntry& Entry, uint8* OutBgra);

	class FIcoImageWrapper : public FImageWrapperBase
	{
	protected:
		virtual bool LoadHeader() override;
		virtual bool Decompress(uint8* OutBgra) override;

	private:
		FIcoEntry Entry;
	};
}
