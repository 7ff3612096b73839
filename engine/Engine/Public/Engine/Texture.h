#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "Texture.generated.h"

UCLASS(Abstract, BlueprintType)
class ENGINE_API UTexture : public UObject
{
	GENERATED_BODY()

public:
	UTexture(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Hands the texture's current pixels to the renderer.
	virtual void UpdateResource();
};
