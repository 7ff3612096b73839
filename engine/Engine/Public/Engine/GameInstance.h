#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "GameInstance.generated.h"

class ULocalPlayer;

UCLASS(config=Game, Transient, BlueprintType, Blueprintable)
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	UGameInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Called by the engine once, when the game starts; fires the content's "ReceiveInit".
	virtual void Init();
	// Called by the engine once, when the game ends; fires the content's "ReceiveShutdown", then removes the local
	// players.
	virtual void Shutdown();

	// The player of the primary user, whom the engine makes after Init; the player's subsystems (an action router,
	// for one) start with it. The stand-in spawns no controller for it: the game's world comes later.
	virtual ULocalPlayer* CreateInitialPlayer(FString& OutError);
	// False when the player is not one of this game's; its subsystems end here.
	bool RemoveLocalPlayer(ULocalPlayer* ExistingPlayer);
	const TArray<TObjectPtr<ULocalPlayer>>& GetLocalPlayers() const { return LocalPlayers; }

	UFUNCTION(BlueprintImplementableEvent, meta=(DisplayName="Init"))
	void ReceiveInit();

	UFUNCTION(BlueprintImplementableEvent, meta=(DisplayName="Shutdown"))
	void ReceiveShutdown();

protected:
	UPROPERTY()
	TArray<TObjectPtr<ULocalPlayer>> LocalPlayers;
};
