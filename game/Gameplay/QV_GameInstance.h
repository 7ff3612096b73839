#pragma once

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"

#include "QV_GameInstance.generated.h"

// Applies the user's settings when the game starts (the very first start also sets the screen and frame-rate
// defaults) and saves them when it ends.
UCLASS()
class QUORVANE_API UQV_GameInstance : public UGameInstance
{
	GENERATED_BODY()

public:
	UQV_GameInstance(const FObjectInitializer& ObjectInitializer);

	void Init() override;
	void Shutdown() override;

protected:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	bool bIsInExpoMode;
};
