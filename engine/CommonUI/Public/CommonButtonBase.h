#pragma once

#include "CoreMinimal.h"
#include "CommonUserWidget.h"

#include "CommonButtonBase.generated.h"

UCLASS(Abstract, Blueprintable, meta=(Category="Common UI", DisableNativeTick))
class COMMONUI_API UCommonButtonBase : public UCommonUserWidget
{
	GENERATED_BODY()

public:
	UCommonButtonBase(const FObjectInitializer& ObjectInitializer);
};
