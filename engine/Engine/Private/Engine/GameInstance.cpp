/*
 * Owns the list of local players from creation to removal, with hooks called at startup and
 * shutdown.
 */
#include "Engine/GameInstance.h"

#include "Engine/LocalPlayer.h"

UGameInstance::UGameInstance(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UGameInstance::Init()
{
	ReceiveInit();
}

void UGameInstance::Shutdown()
{
	// Runs before the players are removed, so the hook can still reach them.
	ReceiveShutdown();
	// Backwards, because RemoveLocalPlayer shrinks the array.
	for (int32 Index = LocalPlayers.Num() - 1; Index >= 0; --Index)
	{
		RemoveLocalPlayer(LocalPlayers[Index]);
	}
}

ULocalPlayer* UGameInstance::CreateInitialPlayer(FString& OutError)
{
	if (!LocalPlayers.IsEmpty())
	{
		OutError = TEXT("the game has its initial player already");
		return nullptr;
	}
	ULocalPlayer* Player = NewObject<ULocalPlayer>(this);
	if (!Player)
	{
		OutError = TEXT("the local player could not be created");
		return nullptr;
	}
	LocalPlayers.Add(Player);
	return Player;
}

bool UGameInstance::RemoveLocalPlayer(ULocalPlayer* ExistingPlayer)
{
	// Removing nothing means the player was not listed, so PlayerRemoved is not called for it.
	if (!ExistingPlayer || LocalPlayers.Remove(ExistingPlayer) == 0)
	{
		return false;
	}
	ExistingPlayer->PlayerRemoved();
	return true;
}

