#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "PlayerCameraManager.generated.h"

// The point of view of one player. Nothing animates cameras here, so the view is whatever was last set.
UCLASS(NotPlaceable, Transient, BlueprintType, Blueprintable, config=Engine)
class ENGINE_API APlayerCameraManager : public AActor
{
	GENERATED_BODY()

public:
	APlayerCameraManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetViewPoint(const FVector& InLocation, const FRotator& InRotation, float InFOV);

	FVector GetCameraLocation() const { return CameraLocation; }
	FRotator GetCameraRotation() const { return CameraRotation; }
	// The horizontal field of view, in degrees.
	float GetFOVAngle() const { return FOVAngle; }

private:
	FVector CameraLocation = FVector(0.0);
	FRotator CameraRotation = FRotator(0.0);
	float FOVAngle = 90.0f;
};
