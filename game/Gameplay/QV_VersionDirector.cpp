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
