#pragma once

#include "CoreMinimal.h"
#include "CommonUserWidget.h"

#include "CommonActivatableWidget.generated.h"

// A screen of the user interface that is switched on and off as a whole.
UCLASS(Abstract, meta=(DisableNativeTick))
class COMMONUI_API UCommonActivatableWidget : public UCommonUserWidget
{
	GENERATED_BODY()

public:
	UCommonActivatableWidget(const FObjectInitializer& ObjectInitializer);

	// Each does nothing while the widget is already in the state asked for.
	UFUNCTION(BlueprintCallable, Category="ActivatableWidget")
	void ActivateWidget();

	UFUNCTION(BlueprintCallable, Category="ActivatableWidget")
	void DeactivateWidget();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category="ActivatableWidget")
	bool IsActivated() const { return bIsActive; }

protected:
	// Fires the content's "BP_OnActivated".
	virtual void NativeOnActivated();
	// Fires the content's "BP_OnDeactivated".
	virtual void NativeOnDeactivated();

	UFUNCTION(BlueprintImplementableEvent, Category="ActivatableWidget", meta=(DisplayName="On Activated"))
	void BP_OnActivated();

	UFUNCTION(BlueprintImplementableEvent, Category="ActivatableWidget", meta=(DisplayName="On Deactivated"))
	void BP_OnDeactivated();

private:
	bool bIsActive = false;
};
