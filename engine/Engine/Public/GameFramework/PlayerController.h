#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"

#include "PlayerController.generated.h"

UCLASS(config=Game, BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
