/*
 * Finds a local player's input subsystem and passes changes of device type to its listeners.
 */
#include "CommonInputSubsystem.h"

#include "Engine/LocalPlayer.h"

UCommonInputSubsystem::UCommonInputSubsystem()
{
}

UCommonInputSubsystem* UCommonInputSubsystem::Get(const ULocalPlayer* LocalPlayer)
{
	return LocalPlayer ? LocalPlayer->GetSubsystem<UCommonInputSubsystem>() : nullptr;
}

void UCommonInputSubsystem::SetCurrentInputType(ECommonInputType NewInputType)
{
	if (NewInputType == CurrentInputType || NewInputType >= ECommonInputType::Count)
	{
		return;
	}
	// Stored before the broadcast, so a listener that asks for the current type gets the new one.
	CurrentInputType = NewInputType;
	OnInputMethodChangedNative.Broadcast(NewInputType);
}
