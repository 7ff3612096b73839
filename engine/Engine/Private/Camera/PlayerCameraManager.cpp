/*
 * Stores the location, rotation and field of view given to SetViewPoint, replacing all three
 * together, unchecked.
 */
#include "Camera/PlayerCameraManager.h"

APlayerCameraManager::APlayerCameraManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void APlayerCameraManager::SetViewPoint(const FVector& InLocation, const FRotator& InRotation, float InFOV)
{
	CameraLocation = InLocation;
	CameraRotation = InRotation;
	FOVAngle = InFOV;
}
