#pragma once

#include "CoreMinimal.h"
#include "Subsystems/LocalPlayerSubsystem.h"

#include "CommonUIActionRouterBase.generated.h"

// Routes a local player's input among its active widgets; one per local player.
UCLASS()
class COMMONUI_API UCommonUIActionRouterBase : public ULocalPlayerSubsystem
{
	GENERATED_BODY()

public:
	UCommonUIActionRouterBase();
};
