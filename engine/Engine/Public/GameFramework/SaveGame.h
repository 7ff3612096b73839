#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "SaveGame.generated.h"

// The base of every object that a save slot holds.
UCLASS(Abstract, Blueprintable, BlueprintType)
class ENGINE_API USaveGame : public UObject
{
	GENERATED_BODY()

public:
	USaveGame(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
