#pragma once

#include "CoreMinimal.h"
#include "CommonActivatableWidget.h"
#include "Input/UIActionRouterTypes.h"
#include "UObject/WeakObjectPtr.h"

#include "QV_CommonActivatableWidget.generated.h"

class UQV_ActionRouter;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnBackSelectedSignature);

// The page of the options menu (used by the content).
UENUM(BlueprintType)
enum class EOptions_UI : uint8
{
	Video = 0,
	Audio = 1,
	Game = 2,
	UI = 3,
	Language = 4,
};

UCLASS()
class QUORVANE_API UQV_CommonActivatableWidget : public UCommonActivatableWidget
{
	GENERATED_BODY()

public:
	UQV_CommonActivatableWidget(const FObjectInitializer& ObjectInitializer);

	virtual bool Initialize() override;

	// The screen's back action; BindOnBackSelected makes its one binding.
	UPROPERTY(BlueprintCallable, Category="Navigation")
	FOnBackSelectedSignature OnBackSelected;

	// Makes the screen the router's active widget; none is stored as none.
	UFUNCTION(BlueprintCallable, Category="Navigation")
	void SetActiveWidget(UQV_CommonActivatableWidget* ActivatableWidget);

protected:
	virtual void NativeConstruct() override;
	virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
	// Reports the screen to the router and asks for the pointer configuration.
	virtual void NativeOnActivated() override;
	// Drops the bindings this screen made on its own back action.
	virtual void NativeOnDeactivated() override;

	// Moves this screen's back binding from CurrentWidget to TargetWidget, unless TargetWidget's back
	// action is taken already.
	UFUNCTION(BlueprintCallable, Category="Navigation")
	void BindOnBackSelected(UQV_CommonActivatableWidget* CurrentWidget, UQV_CommonActivatableWidget* TargetWidget);

	// What the screen does on the back action; the content overrides it.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category="Navigation")
	void ProcessBackSelected();

	UFUNCTION(BlueprintCallable, Category="Navigation")
	void UnbindOnBackSelected(UQV_CommonActivatableWidget* TargetWidget);

	// Asks for the pointer configuration again; the flag is kept for the content and not read.
	UFUNCTION(BlueprintCallable, Category="Navigation")
	void UpdateActionRouting(bool bForceGameOnly);

	// Set in class defaults for screens that belong to a level; nothing native reads it.
	UPROPERTY(EditDefaultsOnly, Category="Navigation")
	bool bIsLevelUI = false;

private:
	UQV_ActionRouter* GetActionRouter();
	void RequestPointerInput();

	// Weak: the router belongs to the local player and may go before the screen.
	TWeakObjectPtr<UQV_ActionRouter> CachedActionRouter;
	ECommonInputMode ActiveInputMode = static_cast<ECommonInputMode>(0);
};
