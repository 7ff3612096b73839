/*
 * Lets the actor tick, while both overrides only forward to AActor.
 */
#include "Gameplay/QV_WorldCursor.h"

AQV_WorldCursor::AQV_WorldCursor()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AQV_WorldCursor::BeginPlay()
{
	Super::BeginPlay();
}

void AQV_WorldCursor::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}
