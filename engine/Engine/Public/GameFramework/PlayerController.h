#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"

#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"

#include "PlayerController.generated.h"

class APlayerCameraManager;
class ULocalPlayer;
class UPlayer;

UCLASS(config=Game, BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The player this controller acts for: a local player when it has a viewport, null before one is assigned.
	UPROPERTY()
	TObjectPtr<UPlayer> Player;

	UPROPERTY()
	TObjectPtr<APlayerCameraManager> PlayerCameraManager;

	// How far a click reaches into the world.
	float HitResultTraceDistance = 100000.0f;

	ULocalPlayer* GetLocalPlayer() const;

	// The camera's location and rotation; the controller's own place when it has no camera.
	virtual void GetPlayerViewPoint(FVector& Location, FRotator& Rotation) const;

	// The ray under a screen position, in pixels from the viewport's top-left corner; false without a local player,
	// a viewport of some size or a camera.
	bool DeprojectScreenPositionToWorld(float ScreenX, float ScreenY, FVector& WorldLocation, FVector& WorldDirection) const;

	bool GetHitResultAtScreenPosition(const FVector2D ScreenPosition, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, bool bTraceComplex, FHitResult& HitResult) const;
};
