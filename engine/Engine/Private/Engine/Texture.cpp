#include "Engine/Texture.h"

UTexture::UTexture(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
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
