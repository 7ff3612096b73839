#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture.h"
#include "PixelFormat.h"
#include "TextureResource.h"

#include "Texture2D.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UTexture2D : public UTexture
{
	GENERATED_BODY()

public:
	UTexture2D(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A texture in the transient package with one mip of the given size, zero-filled unless
	// InImageData holds exactly its bytes; null for a size or format the engine does not accept.
	static UTexture2D* CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat = PF_B8G8R8A8, const FName InName = NAME_None, TConstArrayView64<uint8> InImageData = TConstArrayView64<uint8>());

	FTexturePlatformData* GetPlatformData();
	const FTexturePlatformData* GetPlatformData() const;
	void SetPlatformData(FTexturePlatformData* InPlatformData);

	int32 GetSizeX() const;
	int32 GetSizeY() const;
	EPixelFormat GetPixelFormat() const;

private:
	TUniquePtr<FTexturePlatformData> PrivatePlatformData;
};
