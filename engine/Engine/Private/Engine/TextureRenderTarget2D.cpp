/*
 * Keeps a render target's pixels as an array of linear colours owned by the target object.
 * Initialising or resizing deletes the old buffer and allocates one filled with the clear colour,
 * so the picture does not survive a size change and pointers to the old resource go stale.
 */
#include "Engine/TextureRenderTarget2D.h"

FTextureRenderTarget2DResource::FTextureRenderTarget2DResource(int32 InSizeX, int32 InSizeY)
	: SizeX(FMath::Max(InSizeX, 1))
	, SizeY(FMath::Max(InSizeY, 1))
{
	Pixels.SetNum(SizeX * SizeY);
}

bool FTextureRenderTarget2DResource::ReadLinearColorPixels(TArray<FLinearColor>& OutImageData) const
{
	OutImageData = Pixels;
	return true;
}

void FTextureRenderTarget2DResource::WritePixels(const TArray<FLinearColor>& InImageData)
{
	// The shorter array sets the count: surplus input is ignored, and pixels beyond short input
	// keep their colour.
	const int32 Count = FMath::Min(InImageData.Num(), Pixels.Num());
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Pixels[Index] = InImageData[Index];
	}
}

void FTextureRenderTarget2DResource::Clear(const FLinearColor& Color)
{
	for (FLinearColor& Pixel : Pixels)
	{
		Pixel = Color;
	}
}

UTextureRenderTarget2D::UTextureRenderTarget2D(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, ClearColor(0.0f, 1.0f, 0.0f, 1.0f)
{
}

UTextureRenderTarget2D::~UTextureRenderTarget2D()
{
	delete Resource;
}

void UTextureRenderTarget2D::InitAutoFormat(uint32 InSizeX, uint32 InSizeY)
{
	// The limit is applied while the value is unsigned, so 4294967295 becomes 16384 and not -1. At
	// most 16384 x 16384 = 268435456 pixels result, which fits int32.
	SizeX = static_cast<int32>(FMath::Min(InSizeX, 16384u));
	SizeY = static_cast<int32>(FMath::Min(InSizeY, 16384u));
	delete Resource;
	Resource = new FTextureRenderTarget2DResource(SizeX, SizeY);
	Resource->Clear(ClearColor);
}

void UTextureRenderTarget2D::UpdateResourceImmediate(bool bClearRenderTarget)
{
	// InitAutoFormat has to create the resource first; this method does not.
	if (!Resource)
	{
		return;
	}
	// The resource raises 0 to 1, so the comparison does too; otherwise a 0-sized target would be
	// rebuilt on each call.
	if (Resource->GetSizeX() != FMath::Max(SizeX, 1) || Resource->GetSizeY() != FMath::Max(SizeY, 1))
	{
		delete Resource;
		Resource = new FTextureRenderTarget2DResource(SizeX, SizeY);
		Resource->Clear(ClearColor);
	}
	else if (bClearRenderTarget)
	{
		Resource->Clear(ClearColor);
	}
}
