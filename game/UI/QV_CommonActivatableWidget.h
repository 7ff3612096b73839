#pragma once

#include "CoreMinimal.h"
#include "CommonActivatableWidget.h"

#include "QV_CommonActivatableWidget.generated.h"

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

	// The screen's back action; BindOnBackSelected makes its one binding.
	UPROPERTY(BlueprintCallable, Category="Navigation")
	FOnBackSelectedSignature OnBackSelected;

protected:
	// Moves this screen's back binding from CurrentWidget to TargetWidget, unless TargetWidget's back
	// action is taken already.
	UFUNCTION(BlueprintCallable, Category="Navigation")
	void BindOnBackSelected(UQV_CommonActivatableWidget* CurrentWidget, UQV_CommonActivatableWidget* TargetWidget);

	// What the screen does on the back action; the content overrides it.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category="Navigation")
	void ProcessBackSelected();

	UFUNCTION(BlueprintCallable, Category="Navigation")
	void UnbindOnBackSelected(UQV_CommonActivatableWidget* TargetWidget);
};
