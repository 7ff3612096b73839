#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "GameplayStatics.generated.h"

UCLASS()
class ENGINE_API UGameplayStatics : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UGameplayStatics(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The texture coordinate of the hit point on the hit triangle. Needs the physics setting
	// bSupportUVFromHitResults, a static-mesh component with a mesh, and a face of it.
	UFUNCTION(BlueprintPure, Category="Collision")
	static bool FindCollisionUV(const FHitResult& Hit, int32 UVChannel, FVector2D& UV);
};
