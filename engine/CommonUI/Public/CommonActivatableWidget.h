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
};
