#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "QV_UserWidget.generated.h"

// The direction a widget moves or opens in (used by the content).
UENUM(BlueprintType)
enum EWidgetDirection
{
	Up = 0,
	Down = 1,
	Left = 2,
	Right = 3,
};

// The tool the player is working with (used by the content).
UENUM(BlueprintType)
enum EToolMode
{
	Decorate = 0,
	Screenshot = 1,
	Music = 2,
	Background = 3,
	Help = 4,
	HiddenStickers = 5,
};

UCLASS()
class QUORVANE_API UQV_UserWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UQV_UserWidget(const FObjectInitializer& ObjectInitializer);
};
