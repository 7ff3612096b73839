#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameMode.h"

#include "QV_GameMode.generated.h"

UCLASS()
class QUORVANE_API AQV_GameMode : public AGameMode
{
	GENERATED_BODY()

public:
	AQV_GameMode(const FObjectInitializer& ObjectInitializer);
};
