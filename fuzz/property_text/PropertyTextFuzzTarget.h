/*
 * Gives the property-text fuzzer an object whose reflected fields span scalars, enums, text,
 * containers, references and nested structs. Record holds FFuzzInner both directly and in an
 * array, so import text can nest several levels deep. The fuzzer takes the first byte modulo the
 * number of properties, so adding one changes which property an existing input reaches.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPtr.h"
#include "Templates/SubclassOf.h"
#include "PropertyTextFuzzTarget.generated.h"

UENUM()
enum class EFuzzMode : uint8
{
	Idle,
	Busy,
	Done,
};

UENUM()
enum EFuzzPlain
{
	FZ_First,
	FZ_Second,
};

USTRUCT()
struct FFuzzInner
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Count = 0;

	UPROPERTY()
	FString Label;

	UPROPERTY()
	TArray<FName> Tags;
};

USTRUCT()
struct FFuzzRecord
{
	GENERATED_BODY()

	UPROPERTY()
	FFuzzInner Inner;

	UPROPERTY()
	TArray<FFuzzInner> Inners;

	UPROPERTY()
	TMap<FString, int32> Counts;

	UPROPERTY()
	float Scale = 1.0f;

	UPROPERTY()
	EFuzzMode Mode = EFuzzMode::Idle;
};

// One property of every kind that the engine's text form covers; the fuzzer imports into each in turn.
UCLASS()
class UPropertyTextFuzzTarget : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	bool bFlag = false;

	UPROPERTY()
	uint8 bBit : 1;

	UPROPERTY()
	uint8 Byte = 0;

	UPROPERTY()
	int32 Int = 0;

	UPROPERTY()
	int64 Big = 0;

	UPROPERTY()
	uint32 Unsigned = 0;

	UPROPERTY()
	float Float = 0.0f;

	UPROPERTY()
	double Double = 0.0;

	UPROPERTY()
	FString String;

	UPROPERTY()
	FName Name;

	UPROPERTY()
	FText Text;

	UPROPERTY()
	EFuzzMode Mode = EFuzzMode::Idle;

	UPROPERTY()
	TEnumAsByte<EFuzzPlain> Plain = FZ_First;

	UPROPERTY()
	FFuzzRecord Record;

	UPROPERTY()
	TArray<int32> Ints;

	UPROPERTY()
	TArray<FString> Strings;

	UPROPERTY()
	TMap<FName, FFuzzInner> Named;

	UPROPERTY()
	TObjectPtr<UObject> Object;

	UPROPERTY()
	TSubclassOf<UObject> Class;

	UPROPERTY()
	TSoftObjectPtr<UObject> Soft;

	UPROPERTY()
	FVector Vector;

	// A static array has an ArrayDim of 3, so the first byte also picks the element: 175 >> 5 = 5,
	// and 5 % 3 = 2.
	UPROPERTY()
	int32 Fixed[3];
};
