#include "Engine/Texture.h"

UTexture::UTexture(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// Nothing draws here, so there is no render resource to refresh: readers take the pixels from the texture's own data.
void UTexture::UpdateResource()
{
}

FSharedImageConstRef UTexture::GetCPUCopy() const
{
	if (Availability != ETextureAvailability::CPU)
	{
		return FSharedImageConstRef();
	}
	return CPUCopy;
}
