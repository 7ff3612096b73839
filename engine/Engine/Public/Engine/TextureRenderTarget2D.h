#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture.h"
#include "Math/Color.h"

#include "TextureRenderTarget2D.generated.h"

// The render resource of a 2-D target; the stand-in keeps its pixels in memory.
class ENGINE_API FTextureRenderTarget2DResource
{
public:
	FTextureRenderTarget2DResource(int32 InSizeX, int32 InSizeY);

	int32 GetSizeX() const { return SizeX; }
	int32 GetSizeY() const { return SizeY; }
	bool ReadLinearColorPixels(TArray<FLinearColor>& OutImageData) const;
	void WritePixels(const TArray<FLinearColor>& InImageData);
	void Clear(const FLinearColor& Color);

private:
	int32 SizeX;
	int32 SizeY;
	TArray<FLinearColor> Pixels;
};

UCLASS(BlueprintType)
class ENGINE_API UTextureRenderTarget2D : public UTexture
{
	GENERATED_BODY()

public:
	UTextureRenderTarget2D(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	~UTextureRenderTarget2D() override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="TextureRenderTarget2D")
	int32 SizeX = 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="TextureRenderTarget2D")
	int32 SizeY = 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="TextureRenderTarget2D")
	FLinearColor ClearColor;

	// Makes the render resource at the given size; a target has none before.
	void InitAutoFormat(uint32 InSizeX, uint32 InSizeY);

	// Rebuilds the resource at the current size, cleared to ClearColor when asked. Rendering runs on
	// the calling thread here, so the queued render command has run when this returns.
	void UpdateResourceImmediate(bool bClearRenderTarget = true);

	FTextureRenderTarget2DResource* GameThread_GetRenderTargetResource() const { return Resource; }

private:
	FTextureRenderTarget2DResource* Resource = nullptr;
};
