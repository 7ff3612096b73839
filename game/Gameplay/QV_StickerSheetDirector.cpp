/*
 * Turns ticking on; start and per-frame work go straight to the base actor.
 */
#include "Gameplay/QV_StickerSheetDirector.h"

AQV_StickerSheetDirector::AQV_StickerSheetDirector()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AQV_StickerSheetDirector::BeginPlay()
{
	Super::BeginPlay();
}

void AQV_StickerSheetDirector::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}
