/*
 * Adds no native behaviour: SetUpComponent has an empty native body, so only an override acts.
 */
#include "Gameplay/QV_StickerSheetMarker.h"

UQV_StickerSheetMarker::UQV_StickerSheetMarker(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UQV_StickerSheetMarker::PostInitProperties()
{
	Super::PostInitProperties();
}

void UQV_StickerSheetMarker::SetUpComponent_Implementation()
{
}
