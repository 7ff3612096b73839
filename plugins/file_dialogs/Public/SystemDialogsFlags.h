#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "SystemDialogsFlags.generated.h"

// How many files a file dialog lets the user choose. Content stores these
// values as numbers, so their order stays.
UENUM(BlueprintType)
enum ESystemDialogsFlags
{
	Single UMETA(DisplayName = "Single"),
	Multiple UMETA(DisplayName = "Multiple"),
};
