#pragma once

#include "CoreMinimal.h"
#include "Components/Visual.h"

#include "Widget.generated.h"

UCLASS(Abstract, BlueprintType, Blueprintable)
class UMG_API UWidget : public UVisual
{
	GENERATED_BODY()

public:
	UWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
