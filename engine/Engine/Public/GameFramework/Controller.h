/*
 * Declares an abstract actor that adds only a constructor to AActor; APlayerController builds on
 * it.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "Controller.generated.h"

UCLASS(Abstract, NotPlaceable, config=Game)
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()

public:
	AController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
