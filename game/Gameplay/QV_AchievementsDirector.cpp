/*
 * Turns on ticking, while BeginPlay and Tick only pass through to the base actor.
 */
#include "Gameplay/QV_AchievementsDirector.h"

AQV_AchievementsDirector::AQV_AchievementsDirector()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AQV_AchievementsDirector::BeginPlay()
{
	Super::BeginPlay();
}

void AQV_AchievementsDirector::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}
