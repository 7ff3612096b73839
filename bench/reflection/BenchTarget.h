#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BenchTarget.generated.h"

// The object the reflection benchmark calls and collects.
UCLASS()
class UBenchTarget : public UObject
{
	GENERATED_BODY()

public:
	// The trivial body every call path runs; kept out of line so the direct call pays a real call too.
	UFUNCTION(BlueprintCallable)
	int32 Add(int32 A, int32 B) const;

	UPROPERTY()
	TArray<TObjectPtr<UObject>> Held;
};
