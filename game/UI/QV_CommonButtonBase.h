#pragma once

#include "CoreMinimal.h"
#include "CommonButtonBase.h"
#include "Input/UIActionRouterTypes.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtr.h"

#include "QV_CommonButtonBase.generated.h"

class UCommonTextBlock;
class UCommonTextStyle;
class UQV_ActionRouter;

UCLASS()
class QUORVANE_API UQV_CommonButtonBase : public UCommonButtonBase
{
	GENERATED_BODY()

public:
	UQV_CommonButtonBase(const FObjectInitializer& ObjectInitializer);

	// For the content; nothing native reads it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Input", meta=(ExposeOnSpawn="true"))
	bool bIsVirtualCursorInteractable = false;

	UPROPERTY(BlueprintReadOnly, Instanced, Category="Text")
	UCommonTextBlock* ButtonTextBlock = nullptr;

	// The label's style from construction on.
	UPROPERTY(EditAnywhere, Category="Text")
	TSubclassOf<UCommonTextStyle> NormalTextStyle;

	// Kept for the content; nothing native reads it.
	UPROPERTY(EditAnywhere, Category="Text")
	TSubclassOf<UCommonTextStyle> HoveredTextStyle;

protected:
	// Gives the label its normal style.
	virtual void NativeConstruct() override;
	// Selection, unhover and click ask for the pointer configuration; a hover with the gamepad for the menu one.
	virtual void NativeOnSelected(bool bBroadcast) override;
	virtual void NativeOnHovered() override;
	virtual void NativeOnUnhovered() override;
	virtual void NativeOnClicked() override;

private:
	UQV_ActionRouter* GetActionRouter();
	void RequestInputMode(ECommonInputMode InputMode, EMouseCaptureMode MouseCaptureMode);

	// Weak: the router belongs to the local player and may go before the button.
	TWeakObjectPtr<UQV_ActionRouter> CachedActionRouter;
};
