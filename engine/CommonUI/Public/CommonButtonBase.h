#pragma once

#include "CoreMinimal.h"
#include "CommonUserWidget.h"
#include "Input/Reply.h"

#include "CommonButtonBase.generated.h"

class SButton;
class UCommonInputSubsystem;

// A button whose Slate side is a plain button: its hover, unhover and click reach the Native... events.
UCLASS(Abstract, Blueprintable, meta=(Category="Common UI", DisableNativeTick))
class COMMONUI_API UCommonButtonBase : public UCommonUserWidget
{
	GENERATED_BODY()

public:
	UCommonButtonBase(const FObjectInitializer& ObjectInitializer);

	// Runs the selection or deselection event only when the state changes.
	UFUNCTION(BlueprintCallable, Category="Common Button|Setters")
	void SetIsSelected(bool InSelected, bool bGiveClickFeedback = true);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category="Common Button|Getters")
	bool GetSelected() const { return bSelected; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category="Common Button|Getters")
	bool IsHovered() const { return bHovered; }

protected:
	// The input subsystem of the button's local player; null for a button without one.
	UCommonInputSubsystem* GetInputSubsystem() const;

	// Each fires the content's event of the same name with "BP_" in place of "Native".
	virtual void NativeOnSelected(bool bBroadcast);
	virtual void NativeOnDeselected(bool bBroadcast);
	virtual void NativeOnHovered();
	virtual void NativeOnUnhovered();
	virtual void NativeOnClicked();

	UFUNCTION(BlueprintImplementableEvent, Category="CommonButton", meta=(DisplayName="On Selected"))
	void BP_OnSelected();

	UFUNCTION(BlueprintImplementableEvent, Category="CommonButton", meta=(DisplayName="On Deselected"))
	void BP_OnDeselected();

	UFUNCTION(BlueprintImplementableEvent, Category="CommonButton", meta=(DisplayName="On Hovered"))
	void BP_OnHovered();

	UFUNCTION(BlueprintImplementableEvent, Category="CommonButton", meta=(DisplayName="On Unhovered"))
	void BP_OnUnhovered();

	UFUNCTION(BlueprintImplementableEvent, Category="CommonButton", meta=(DisplayName="On Clicked"))
	void BP_OnClicked();

	virtual TSharedRef<SWidget> RebuildWidget() override;

private:
	FReply HandleButtonClicked();
	void HandleButtonHovered();
	void HandleButtonUnhovered();

	bool bSelected = false;
	bool bHovered = false;
};
