/*
 * Gives Blueprints a variable type derived from USoundBase that declares no state of its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "Sound/SoundBase.h"

#include "SoundWave.generated.h"

UCLASS(BlueprintType)
class ENGINE_API USoundWave : public USoundBase
{
	GENERATED_BODY()

public:
	USoundWave(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
