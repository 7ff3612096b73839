/*
 * Declares an abstract asset base with only a constructor, whose type Blueprint variables can use
 * for its subclasses.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "SoundBase.generated.h"

UCLASS(Abstract, BlueprintType)
class ENGINE_API USoundBase : public UObject
{
	GENERATED_BODY()

public:
	USoundBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
