/*
 * Abstract, transient base for players that adds only a constructor to UObject; ULocalPlayer
 * builds on it.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "Player.generated.h"

UCLASS(Abstract, Transient, config=Engine)
class ENGINE_API UPlayer : public UObject
{
	GENERATED_BODY()

public:
	UPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
