/*
 * Declares an abstract actor that adds only a constructor to AActor and cannot be spawned itself.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "Info.generated.h"

UCLASS(Abstract)
class ENGINE_API AInfo : public AActor
{
	GENERATED_BODY()

public:
	AInfo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
