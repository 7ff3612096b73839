/*
 * Adds a picking query that reports a miss with a cleared hit record.
 */
#include "Gameplay/QV_PlayerController.h"

#include "Engine/LocalPlayer.h"

AQV_PlayerController::AQV_PlayerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AQV_PlayerController::BeginPlay()
{
	Super::BeginPlay();
}

bool AQV_PlayerController::GetHitResultOnMousePositionForObjects(FVector2D MousePosition, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, bool bTraceComplex, FHitResult& HitResult) const
{
	const ULocalPlayer* LocalPlayer = Cast<ULocalPlayer>(Player);
	// The operands run left to right, so the trace is reached only with a local player that has a
	// viewport client.
	if (LocalPlayer && LocalPlayer->ViewportClient && GetHitResultAtScreenPosition(MousePosition, ObjectTypes, bTraceComplex, HitResult))
	{
		return true;
	}
	HitResult = FHitResult();
	return false;
}
