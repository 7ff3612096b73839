#pragma once

#include "CoreMinimal.h"
#include "Engine/Player.h"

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
};
