/*
 * Ticks like a plain actor and hands out a fixed version string that needs no instance.
 */
#include "Gameplay/QV_VersionDirector.h"

AQV_VersionDirector::AQV_VersionDirector()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AQV_VersionDirector::BeginPlay()
{
	Super::BeginPlay();
}

void AQV_VersionDirector::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

FString AQV_VersionDirector::GetSourceControlVersion()
{
	return TEXT("<version_from_ci>");
}
