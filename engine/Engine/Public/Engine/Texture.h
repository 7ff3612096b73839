#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PerPlatformProperties.h"
#include "UObject/ObjectMacros.h"

#include "Texture.generated.h"

UCLASS(Abstract, BlueprintType)
class ENGINE_API UTexture : public UObject
{
	GENERATED_BODY()

public:
	UTexture(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Scale applied when the texture is cooked; 0 lets the texture group decide.
	UPROPERTY(EditAnywhere, Category="Compression")
	FPerPlatformFloat Downscale;

	// Hands the texture's current pixels to the renderer.
	virtual void UpdateResource();
};
