#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"

#include "QV_PlayerController.generated.h"

UCLASS()
class QUORVANE_API AQV_PlayerController : public APlayerController
{
	GENERATED_BODY()

public:
	AQV_PlayerController(const FObjectInitializer& ObjectInitializer);
};
