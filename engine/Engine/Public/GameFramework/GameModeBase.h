/*
 * Declares a transient AInfo subclass with only a constructor of its own, not placeable in levels.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Info.h"

#include "GameModeBase.generated.h"

UCLASS(Blueprintable, Transient, config=Game, NotPlaceable)
class ENGINE_API AGameModeBase : public AInfo
{
	GENERATED_BODY()

public:
	AGameModeBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
