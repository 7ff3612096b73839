/*
 * Turns a screen position into a world-space ray and traces it against the level. The view comes
 * from the camera manager if there is one, otherwise from the root component. Deprojection also
 * needs a local player with a viewport; without these it zeroes both outputs and returns false,
 * and the hit test stops before tracing.
 */
#include "GameFramework/PlayerController.h"

#include "Camera/PlayerCameraManager.h"
#include "Components/SceneComponent.h"
#include "Engine/CollisionQueryParams.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

ULocalPlayer* APlayerController::GetLocalPlayer() const
{
	// Null when the player is unset or is not a local one.
	return Cast<ULocalPlayer>(Player);
}

void APlayerController::GetPlayerViewPoint(FVector& Location, FRotator& Rotation) const
{
	if (PlayerCameraManager)
	{
		Location = PlayerCameraManager->GetCameraLocation();
		Rotation = PlayerCameraManager->GetCameraRotation();
		return;
	}
	const USceneComponent* Root = GetRootComponent();
	// Without a root component the view is the world origin with no rotation.
	Location = Root ? Root->GetComponentLocation() : FVector(0.0);
	Rotation = Root ? Root->GetComponentTransform().Rotator() : FRotator(0.0);
}

bool APlayerController::DeprojectScreenPositionToWorld(float ScreenX, float ScreenY, FVector& WorldLocation, FVector& WorldDirection) const
{
	const ULocalPlayer* LocalPlayer = GetLocalPlayer();
	if (!LocalPlayer || !LocalPlayer->ViewportClient || !PlayerCameraManager)
	{
		WorldLocation = FVector(0.0);
		WorldDirection = FVector(0.0);
		return false;
	}
	FVector2D ViewportSize;
	LocalPlayer->ViewportClient->GetViewportSize(ViewportSize);
	const double FOVDegrees = PlayerCameraManager->GetFOVAngle();
	// A zero viewport size would divide by zero below, and at 180 degrees the half angle is 90,
	// where the tangent has no finite value.
	if (ViewportSize.X <= 0.0 || ViewportSize.Y <= 0.0 || FOVDegrees <= 0.0 || FOVDegrees >= 180.0)
	{
		WorldLocation = FVector(0.0);
		WorldDirection = FVector(0.0);
		return false;
	}

	// A pinhole camera looking down +X with +Y to the right and +Z up; the field of view spans the width. The ray
	// starts at the eye rather than on a near plane: nothing here lies that close to the camera.
	const double TanHalfFOV = FMath::Tan(FMath::DegreesToRadians(FOVDegrees) * 0.5);
	// Maps pixels to -1..1, with Y flipped because screen Y grows downwards. For 1920x1080, a 90
	// degree view and the point (1440, 270), both values are 0.5 and the tangent is 1. The
	// direction is then (1, 0.5, 0.28125), the last part scaled by 1080/1920 because the angle
	// spans the width.
	const double NormalizedX = 2.0 * ScreenX / ViewportSize.X - 1.0;
	const double NormalizedY = 1.0 - 2.0 * ScreenY / ViewportSize.Y;
	const FVector CameraSpaceDirection(1.0, NormalizedX * TanHalfFOV, NormalizedY * TanHalfFOV * ViewportSize.Y / ViewportSize.X);

	FVector ViewLocation;
	FRotator ViewRotation;
	GetPlayerViewPoint(ViewLocation, ViewRotation);
	WorldLocation = ViewLocation;
	// Unit length makes HitResultTraceDistance the real length of the trace.
	WorldDirection = ViewRotation.RotateVector(CameraSpaceDirection).GetSafeNormal();
	return true;
}

bool APlayerController::GetHitResultAtScreenPosition(const FVector2D ScreenPosition, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, bool bTraceComplex, FHitResult& HitResult) const
{
	FVector WorldOrigin;
	FVector WorldDirection;
	UWorld* World = GetWorld();
	if (!World || !DeprojectScreenPositionToWorld(static_cast<float>(ScreenPosition.X), static_cast<float>(ScreenPosition.Y), WorldOrigin, WorldDirection))
	{
		// HitResult is left as it was here, while a trace that misses resets it.
		return false;
	}
	const FCollisionObjectQueryParams ObjectParams(ObjectTypes);
	return World->LineTraceSingleByObjectType(HitResult, WorldOrigin, WorldOrigin + WorldDirection * HitResultTraceDistance, ObjectParams, FCollisionQueryParams(NAME_None, bTraceComplex));
}
