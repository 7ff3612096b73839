/*
 * Declares the UObject base of UWidget, adding no state or behaviour of its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "Visual.generated.h"

UCLASS(DefaultToInstanced)
class UMG_API UVisual : public UObject
{
	GENERATED_BODY()

public:
	UVisual(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
