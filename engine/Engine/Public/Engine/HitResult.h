#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtr.h"
#include "Engine/ActorInstanceHandle.h"

#include "HitResult.generated.h"

class AActor;
class UPrimitiveComponent;

USTRUCT(BlueprintType)
struct ENGINE_API FHitResult
{
	GENERATED_BODY()

	// The triangle of a mesh hit; INDEX_NONE when the hit shape has no faces.
	UPROPERTY()
	int32 FaceIndex = 0;

	// Where along the trace the hit lies, from 0 at its start to 1 at its end.
	UPROPERTY()
	float Time = 1.0f;

	UPROPERTY()
	float Distance = 0.0f;

	UPROPERTY()
	FVector Location = FVector(0.0);

	UPROPERTY()
	FVector ImpactPoint = FVector(0.0);

	UPROPERTY()
	FVector Normal = FVector(0.0);

	UPROPERTY()
	FVector ImpactNormal = FVector(0.0);

	UPROPERTY()
	FVector TraceStart = FVector(0.0);

	UPROPERTY()
	FVector TraceEnd = FVector(0.0);

	UPROPERTY()
	float PenetrationDepth = 0.0f;

	UPROPERTY()
	int32 MyItem = INDEX_NONE;

	UPROPERTY()
	int32 Item = 0;

	UPROPERTY()
	uint8 ElementIndex = 0;

	UPROPERTY()
	uint8 bBlockingHit : 1;

	UPROPERTY()
	uint8 bStartPenetrating : 1;

	UPROPERTY()
	FActorInstanceHandle HitObjectHandle;

	UPROPERTY()
	TWeakObjectPtr<UPrimitiveComponent> Component;

	UPROPERTY()
	FName BoneName;

	UPROPERTY()
	FName MyBoneName;

	FHitResult()
		: bBlockingHit(false), bStartPenetrating(false)
	{
	}

	// Back to the default record.
	void Init() { *this = FHitResult(); }
	void Reset(float InTime = 1.0f, bool bPreserveTraceData = true);

	AActor* GetActor() const { return HitObjectHandle.FetchActor(); }
	UPrimitiveComponent* GetComponent() const { return Component.Get(); }
};
