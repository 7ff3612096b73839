#pragma once

#include "CoreMinimal.h"
#include "Engine/Player.h"

#include "LocalPlayer.generated.h"

UCLASS(config=Engine, Transient)
class ENGINE_API ULocalPlayer : public UPlayer
{
	GENERATED_BODY()

public:
	ULocalPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
