#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "GameFramework/PlayerController.h"

#include "QV_PlayerController.generated.h"

UCLASS()
class QUORVANE_API AQV_PlayerController : public APlayerController
{
	GENERATED_BODY()

public:
	AQV_PlayerController(const FObjectInitializer& ObjectInitializer);

	// The nearest hit under a screen position among the given object types. On false the hit is the default
	// record, never a partial trace.
	UFUNCTION(BlueprintPure, Category="Picking")
	bool GetHitResultOnMousePositionForObjects(FVector2D MousePosition, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, bool bTraceComplex, FHitResult& HitResult) const;

protected:
	virtual void BeginPlay() override;
};
