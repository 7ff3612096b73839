#include "Gameplay/QV_PlayerPawn.h"

AQV_PlayerPawn::AQV_PlayerPawn()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AQV_PlayerPawn::BeginPlay()
{
	Super::BeginPlay();
}

void AQV_PlayerPawn::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

void AQV_PlayerPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
}
