/*
 * Declares one class whose functions each carry different specifiers, as the input from which the
 * header tool writes FunctionKinds.gen.cpp.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "FunctionKinds.generated.h"

class UTexture2D;

// Plain, static, const and pure functions, a native event and an implementable event.
UCLASS(BlueprintType, Blueprintable, Config = Game, meta = (DisplayName = "Function Kinds"))
class GOLDEN_API UFunctionKinds : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Golden")
	void Plain();

	UFUNCTION(BlueprintCallable)
	static int32 Static(int32 Value);

	UFUNCTION(BlueprintPure)
	float Pure() const;

	UFUNCTION(BlueprintNativeEvent)
	UTexture2D* GetTexture();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);

	UFUNCTION()
	FString NotFromScripts();

protected:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void Protected();

	// Holds the native body of the event; the generated Protected() calls it when no script class
	// overrides the function.
	virtual void Protected_Implementation();

private:
	UPROPERTY(EditDefaultsOnly)
	bool bFlag = false;
};
