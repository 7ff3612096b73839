#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"

#include "BoxComponent.generated.h"

UCLASS(BlueprintType, Blueprintable, EditInlineNew)
class ENGINE_API UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UBoxComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetBoxExtent(FVector InBoxExtent) { BoxExtent = InBoxExtent; }
	FVector GetUnscaledBoxExtent() const { return BoxExtent; }

	// A box has no faces to number, so its hits carry INDEX_NONE as their face.
	virtual bool LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& Params) override;

private:
	UPROPERTY()
	FVector BoxExtent = FVector(32.0);
};
