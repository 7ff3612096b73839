/*
 * Common base of the activatable widget and the button, adding no behavior to UUserWidget.
 */
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "CommonUserWidget.generated.h"

UCLASS(meta=(Category="Common UI", DisableNativeTick))
class COMMONUI_API UCommonUserWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UCommonUserWidget(const FObjectInitializer& ObjectInitializer);
};
