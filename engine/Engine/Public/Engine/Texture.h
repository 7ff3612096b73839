#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PerPlatformProperties.h"
#include "UObject/ObjectMacros.h"
#include "SharedImage.h"

#include "Texture.generated.h"

// Where a texture's pixels live once cooked: on the graphics device only, or only in main memory.
UENUM()
enum class ETextureAvailability : uint8
{
	GPU,
	CPU,
};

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

	UPROPERTY(EditAnywhere, Category="Texture")
	ETextureAvailability Availability = ETextureAvailability::GPU;

	// A new reference to the pixels kept in main memory; null unless Availability is CPU and a copy is held.
	FSharedImageConstRef GetCPUCopy() const;

	// Stands in for the cook, which keeps the pixels of a CPU-available texture in main memory.
	void SetCPUCopy(FSharedImageConstRef InCPUCopy) { CPUCopy = MoveTemp(InCPUCopy); }

private:
	FSharedImageConstRef CPUCopy;
};
