#pragma once

#include "CoreMinimal.h"
#include "IImageWrapper.h"
#include "ImageCodec.h"

namespace UE::ImageWrapper::Private
{
	// What every codec shares: it keeps its own copy of the compressed bytes (the caller may
	// free its array once SetCompressed returns), reads the header from them, and decodes
	// straight into the caller's array, which is the only format the codecs deliver: BGRA at 8 bits.
	class FImageWrapperBase : public IImageWrapper
	{
	public:
		virtual bool SetCompressed(const void* InCompressedData, int64 InCompressedSize) override;
		virtual bool GetRaw(const ERGBFormat InFormat, int32 InBitDepth, TArray64<uint8>& OutRawData) override;
		virtual bool GetRaw(const ERGBFormat InFormat, int32 InBitDepth, TArray<uint8>& OutRawData) override;
		virtual int64 GetWidth() const override;
		virtual int64 GetHeight() const override;
		virtual int32 GetBitDepth() const override;
		virtual ERGBFormat GetFormat() const override;

	protected:
		// Reads the header of CompressedData into Header and Format; false refuses the bytes.
		virtual bool LoadHeader() = 0;

		// Decodes CompressedData into Header.Width * Header.Height BGRA pixels.
		virtual bool Decompress(uint8* OutBgra) = 0;

		const uint8* GetCompressedData() const { return CompressedData.GetData(); }
		int64 GetCompressedSize() const { return CompressedData.Num(); }

		FImageHeader Header;
		ERGBFormat Format = ERGBFormat::Invalid;

	private:
		template<typename ArrayType>
		bool DecodeInto(const ERGBFormat InFormat, int32 InBitDepth, ArrayType& OutRawData);

		TArray64<uint8> CompressedData;
		bool bHeaderRead = false;
	};
}
