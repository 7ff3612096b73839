#pragma once

#include "CoreMinimal.h"
#include "Input/CommonUIActionRouterBase.h"

#include "QV_ActionRouter.generated.h"

class UQV_CommonActivatableWidget;

// The game's action router, one per local player.
UCLASS()
class QUORVANE_API UQV_ActionRouter : public UCommonUIActionRouterBase
{
	GENERATED_BODY()

public:
	UQV_ActionRouter();

	virtual void Initialize(FSubsystemCollectionBase& Collection) override;
	// Drops every configuration that keeps the active input mode, forced or not.
	virtual void SetActiveUIInputConfig(const FUIInputConfig& NewConfig, const bool bForceRefresh = false) override;

	// The widget last activated or passed to SetActiveWidget; nothing native depends on it.
	UQV_CommonActivatableWidget* ActiveWidget = nullptr;

protected:
	virtual TSharedRef<FCommonAnalogCursor> MakeAnalogCursor() const override;
};
