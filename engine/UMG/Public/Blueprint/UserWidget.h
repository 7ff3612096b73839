#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"

#include "UserWidget.generated.h"

UCLASS(Abstract, EditInlineNew, BlueprintType, Blueprintable)
class UMG_API UUserWidget : public UWidget
{
	GENERATED_BODY()

public:
	UUserWidget(const FObjectInitializer& ObjectInitializer);
};
