#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "QV_Library.generated.h"

// Helper functions that the content calls.
UCLASS()
class QUORVANE_API UQV_ZelbinFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UQV_ZelbinFunctionLibrary(const FObjectInitializer& ObjectInitializer);
};
