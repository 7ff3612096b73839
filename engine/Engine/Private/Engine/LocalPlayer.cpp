/*
 * Ties the player's subsystems to its lifetime.
 */
#include "Engine/LocalPlayer.h"

#include "Subsystems/LocalPlayerSubsystem.h"

ULocalPlayer::ULocalPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ULocalPlayer::PostInitProperties()
{
	Super::PostInitProperties();
	// Class defaults and archetypes are templates, not players, so they get no subsystems.
	if (!HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject))
	{
		SubsystemCollection.Initialize(this);
	}
}

void ULocalPlayer::BeginDestroy()
{
	// May follow the call in PlayerRemoved, so Deinitialize has to accept being run twice.
	SubsystemCollection.Deinitialize();
	Super::BeginDestroy();
}

void ULocalPlayer::PlayerRemoved()
{
	SubsystemCollection.Deinitialize();
}
