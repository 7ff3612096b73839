#pragma once

#include "CoreMinimal.h"
#include "Input/CommonUIActionRouterBase.h"
#include "UObject/WeakObjectPtr.h"

#include "QV_ActionRouter.generated.h"

class UQV_CommonActivatableWidget;

// The game's action router, one per local player.
UCLASS()
class QUORVANE_API UQV_ActionRouter : public UCommonUIActionRouterBase
{
	GENERATED_BODY()

public:
	UQV_ActionRouter();

	// The router of the local player behind the first player controller of the object's world; null
	// unless that controller is the game's own and has a local player.
	static UQV_ActionRouter* FindForFirstPlayer(const UObject* WorldContextObject);
	// FindForFirstPlayer through a widget's cache: a router once found is kept for the widget's lifetime, a lookup
	// that found none is repeated next time.
	static UQV_ActionRouter* FindForFirstPlayer(const UObject* WorldContextObject, TWeakObjectPtr<UQV_ActionRouter>& Cache);

	virtual void Initialize(FSubsystemCollectionBase& Collection) override;
	// Drops every configuration that keeps the active input mode, forced or not.
	virtual void SetActiveUIInputConfig(const FUIInputConfig& NewConfig, const bool bForceRefresh = false) override;

	// The widget last activated or passed to SetActiveWidget; nothing native depends on it. Weak, so
	// that a destroyed screen reads as none.
	TWeakObjectPtr<UQV_CommonActivatableWidget> ActiveWidget;

protected:
	virtual TSharedRef<FCommonAnalogCursor> MakeAnalogCursor() const override;
};
