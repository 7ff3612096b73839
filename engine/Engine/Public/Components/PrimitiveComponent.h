#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "PhysicsEngine/BodyInstance.h"

#include "PrimitiveComponent.generated.h"

struct FCollisionQueryParams;
struct FHitResult;

UCLASS(Abstract)
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint8 CastShadow : 1;

	FBodyInstance BodyInstance;

	virtual void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	virtual ECollisionEnabled::Type GetCollisionEnabled() const;

	ECollisionChannel GetCollisionObjectType() const { return BodyInstance.GetObjectType(); }
	void SetCollisionObjectType(ECollisionChannel Channel) { BodyInstance.SetObjectType(Channel); }

	// The nearest point where the segment from Start to End meets this primitive's shape; no hit without a shape.
	virtual bool LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& Params);
};
