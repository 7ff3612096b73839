#pragma once

#include "CoreMinimal.h"
#include "Input/CommonUIActionRouterBase.h"

#include "QV_ActionRouter.generated.h"

// The game's action router, one per local player.
UCLASS()
class QUORVANE_API UQV_ActionRouter : public UCommonUIActionRouterBase
{
	GENERATED_BODY()

public:
	UQV_ActionRouter();
};
