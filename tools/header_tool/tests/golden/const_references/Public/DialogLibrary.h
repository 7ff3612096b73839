#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DialogLibrary.generated.h"

UENUM(BlueprintType)
enum EDialogFlags
{
	Single UMETA(DisplayName = "Single"),
	Multiple UMETA(DisplayName = "Multiple"),
};

// Written once under each convention: strings as references or copies, object outputs marked or not.
UCLASS()
class UDialogLibrary : public UObject
{
	GENERATED_BODY()

private:
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "Open"))
	static bool Open(const FString& Title, FString Path, EDialogFlags Flags, TArray<FString> Filters, TArray<FString>& OutFiles, UObject*& OutObject);
};
