/*
 * Declares a Blueprint function library with one sample function. The function is static, so a
 * graph calls it without an instance, and its result is a constant.
 */
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "SystemDialogsBPLibrary.generated.h"

UCLASS()
class USystemDialogsBPLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	USystemDialogsBPLibrary(const FObjectInitializer& ObjectInitializer);

	UFUNCTION(BlueprintCallable, meta = (DisplayName = "Execute Sample function", Keywords = "SystemDialogs sample test testing"), Category = "SystemDialogsTesting")
	static float SystemDialogsSampleFunction(float Param);
};
