#pragma once

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"

#include "QV_GameInstance.generated.h"

UCLASS()
class QUORVANE_API UQV_GameInstance : public UGameInstance
{
	GENERATED_BODY()

public:
	UQV_GameInstance(const FObjectInitializer& ObjectInitializer);
};
