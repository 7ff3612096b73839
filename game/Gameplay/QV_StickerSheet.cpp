/*
 * Enables per-frame ticking for the sheet actor and otherwise defers to AActor.
 */
#include "Gameplay/QV_StickerSheet.h"

AQV_StickerSheet::AQV_StickerSheet()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AQV_StickerSheet::BeginPlay()
{
	Super::BeginPlay();
}

void AQV_StickerSheet::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}
