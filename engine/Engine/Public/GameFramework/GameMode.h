/*
 * Declares a game mode that adds only a constructor to AGameModeBase; being Transient, it is not
 * saved.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"

#include "GameMode.generated.h"

UCLASS(config=Game, NotPlaceable, BlueprintType, Blueprintable, Transient)
class ENGINE_API AGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
