/*
 * Declares two enums, a record struct and a class whose functions take by-value, const reference,
 * output and in-out parameters for the header tool to describe. The generated header has to be the
 * last include, since it defines what GENERATED_BODY() expands to here.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "ParameterKinds.generated.h"

UENUM(BlueprintType)
enum class EParameterMode : uint8
{
	First,
	Second = 4,
};

UENUM()
enum EParameterPlain
{
	PP_Off,
	PP_On,
};

USTRUCT(BlueprintType)
struct FParameterRecord
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	int32 Value = 0;
};

// Out and reference parameters of every kind.
UCLASS()
class UParameterKinds : public UObject
{
	GENERATED_BODY()

public:
	UParameterKinds(const FObjectInitializer& ObjectInitializer);

	UFUNCTION(BlueprintCallable)
	bool Inputs(FString Text, const FString& ConstText, bool bFlag, EParameterMode Mode, EParameterPlain Plain, TArray<FString> Lines, const TArray<uint8>& Bytes, TMap<FName, int32> Counts, const FParameterRecord& Record, UObject* Object, TSubclassOf<UObject> Class, TSoftObjectPtr<UObject> Soft, FName Name, FText Label, int64 Big, double Ratio);

	// A non-const reference alone is reflected as an output. UPARAM(ref) makes InOut an input as
	// well, so its old value matters.
	UFUNCTION(BlueprintCallable)
	void Outputs(bool& bSuccess, FString& Text, EParameterMode& Mode, TEnumAsByte<EParameterPlain>& Plain, TArray<FString>& Lines, TMap<FName, int32>& Counts, FParameterRecord& Record, UParameterKinds*& Object, TSubclassOf<UObject>& Class, UPARAM(ref) int32& InOut);

	UFUNCTION(BlueprintPure)
	static FParameterRecord MakeRecord(int32 Value = 3);

	UFUNCTION(BlueprintCallable)
	TArray<UObject*> ListObjects();
};
