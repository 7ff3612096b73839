#pragma once

#include "CoreMinimal.h"
#include "Engine/Player.h"
#include "Subsystems/SubsystemCollection.h"

#include "LocalPlayer.generated.h"

class UGameViewportClient;

UCLASS(config=Engine, Transient)
class ENGINE_API ULocalPlayer : public UPlayer
{
	GENERATED_BODY()

public:
	ULocalPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The viewport this player looks through; null until the game opens one.
	UPROPERTY()
	TObjectPtr<UGameViewportClient> ViewportClient;

	// The player's subsystems live from the player's construction until it is destroyed.
	virtual void PostInitProperties() override;
	virtual void BeginDestroy() override;
	// The game let the player go: its subsystems end now rather than when the object is collected.
	virtual void PlayerRemoved();

	template<typename TSubsystemClass>
	TSubsystemClass* GetSubsystem() const
	{
		return SubsystemCollection.GetSubsystem<TSubsystemClass>(TSubsystemClass::StaticClass());
	}

	USubsystem* GetSubsystemBase(UClass* SubsystemClass) const { return SubsystemCollection.GetSubsystemInternal(SubsystemClass); }

private:
	FSubsystemCollection<class ULocalPlayerSubsystem> SubsystemCollection;
};
