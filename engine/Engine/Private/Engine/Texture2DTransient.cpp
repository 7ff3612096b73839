/*
 * Builds a single-mip texture from raw pixels and gives access to its platform data. Creation
 * checks the size, format and byte count before it allocates, fills the mip between lock and
 * unlock, then hands the finished data to the texture. While no platform data is set, the size
 * getters return 0 and the format getter PF_Unknown.
 */
#include "Engine/Texture2D.h"

#include "UObject/Package.h"

#include <cstring>

UTexture2D* UTexture2D::CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat, const FName InName, TConstArrayView64<uint8> InImageData)
{
	const int32 BytesPerPixel = GetPixelFormatBytesPerPixel(InFormat);
	if (InSizeX <= 0 || InSizeY <= 0 || BytesPerPixel == 0)
	{
		return nullptr;
	}
	// Widened before multiplying: 32768 x 32768 at 4 bytes is 4294967296, which int32 cannot hold.
	const int64 MipBytes = int64(InSizeX) * int64(InSizeY) * BytesPerPixel;
	// Empty input is allowed and skips the copy below. Other input must match exactly, or the copy
	// would read past its end.
	if (!InImageData.IsEmpty() && InImageData.Num() != MipBytes)
	{
		return nullptr;
	}

	UTexture2D* Texture = NewObject<UTexture2D>(GetTransientPackage(), UTexture2D::StaticClass(), InName, RF_Transient);
	FTexturePlatformData* PlatformData = new FTexturePlatformData();
	PlatformData->SizeX = InSizeX;
	PlatformData->SizeY = InSizeY;
	PlatformData->PixelFormat = InFormat;
	FTexture2DMipMap& Mip = PlatformData->Mips.Emplace_GetRef(InSizeX, InSizeY, 1);
	Mip.BulkData.Lock(LOCK_READ_WRITE);
	uint8* Pixels = Mip.BulkData.Realloc(MipBytes);
	if (!InImageData.IsEmpty())
	{
		std::memcpy(Pixels, InImageData.GetData(), size_t(MipBytes));
	}
	Mip.BulkData.Unlock();
	Texture->SetPlatformData(PlatformData);
	return Texture;
}

FTexturePlatformData* UTexture2D::GetPlatformData()
{
	return PrivatePlatformData.Get();
}

const FTexturePlatformData* UTexture2D::GetPlatformData() const
{
	return PrivatePlatformData.Get();
}

void UTexture2D::SetPlatformData(FTexturePlatformData* InPlatformData)
{
	// The texture takes ownership and releases what it held, so pointers from an earlier
	// GetPlatformData go stale.
	PrivatePlatformData.Reset(InPlatformData);
}

int32 UTexture2D::GetSizeX() const
{
	return PrivatePlatformData ? PrivatePlatformData->SizeX : 0;
}

int32 UTexture2D::GetSizeY() const
{
	return PrivatePlatformData ? PrivatePlatformData->SizeY : 0;
}

EPixelFormat UTexture2D::GetPixelFormat() const
{
	return PrivatePlatformData ? PrivatePlatformData->PixelFormat : PF_Unknown;
}
