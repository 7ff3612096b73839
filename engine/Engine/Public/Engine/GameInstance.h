#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "GameInstance.generated.h"

UCLASS(config=Game, Transient, BlueprintType, Blueprintable)
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	UGameInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
