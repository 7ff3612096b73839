/*
 * Gets the local player from the outer, null for other types.
 */
#include "Subsystems/LocalPlayerSubsystem.h"

#include "Engine/LocalPlayer.h"

ULocalPlayerSubsystem::ULocalPlayerSubsystem()
{
}

ULocalPlayer* ULocalPlayerSubsystem::GetLocalPlayer() const
{
	return Cast<ULocalPlayer>(GetOuter());
}
