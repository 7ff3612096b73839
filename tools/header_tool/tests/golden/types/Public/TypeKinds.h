/*
 * Declares enums, structures, delegates and an abstract class whose members cover many kinds of
 * reflected property. The delegate types come before the class because it holds two of them by
 * value. The scoped enum is used both as an array element in the row structure and as a direct
 * member of the class.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "TypeKinds.generated.h"

class AActor;
class UTexture2D;

UENUM(BlueprintType)
enum class ETypeScoped : uint8
{
	Alpha UMETA(DisplayName = "A"),
	Beta,
};

UENUM()
enum ETypePlain
{
	TP_One = 1,
	// TP_One is 1, so the shift gives 2.
	TP_Two = TP_One << 1,
};

UENUM()
namespace ETypeNamespaced
{
	enum Type
	{
		Low,
		High,
	};
}

UENUM(Flags)
enum class ETypeFlags : uint16
{
	None = 0,
	// 1 << 3 is 8, a single bit that can be combined with others.
	Bit = 1 << 3,
};

USTRUCT(BlueprintType)
struct GOLDEN_API FTypeBase
{
	GENERATED_BODY()

	virtual ~FTypeBase() = default;
};

// A structure on a super-structure, with members of every kind.
USTRUCT(BlueprintType)
struct FTypeRow : public FTypeBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	FName Name;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (ExposeOnSpawn = "true"))
	TSoftObjectPtr<UTexture2D> Icon;

	UPROPERTY()
	TArray<ETypeScoped> Modes;

	UPROPERTY()
	TMap<FString, TSubclassOf<AActor>> Classes;

	// The wrapper stores the value in one byte, since the enum inside the namespace has no fixed
	// underlying type.
	UPROPERTY()
	TEnumAsByte<ETypeNamespaced::Type> Level;

	UPROPERTY()
	FVector Location;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnTypeSignal);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnTypeValues, int32, Count, const FString&, Text);
DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(bool, FTypeFilter, UObject*, Candidate);

UCLASS(Abstract, Transient, NotPlaceable, EditInlineNew, DefaultToInstanced, MinimalAPI, Within = Engine, ClassGroup = (Custom), HideCategories = (Rendering, Physics))
class UTypeKinds : public UObject
{
	GENERATED_UCLASS_BODY()

	UPROPERTY(BlueprintAssignable)
	FOnTypeSignal OnSignal;

	UPROPERTY()
	FTypeFilter Filter;

	UPROPERTY(VisibleAnywhere, Instanced)
	TArray<TObjectPtr<UObject>> Parts;

	UPROPERTY(Transient, DuplicateTransient)
	TWeakObjectPtr<AActor> Owner;

	UPROPERTY(Config, GlobalConfig)
	float Scale;

	// A bit-field has no address, so reflection needs a setter function to find it.
	UPROPERTY()
	uint8 bBitA : 1;

	UPROPERTY()
	uint32 bBitB : 1;

	UPROPERTY()
	int32 Slots[4];

	UPROPERTY()
	ETypeScoped Scoped;

	UPROPERTY()
	TSoftClassPtr<AActor> SoftClass;

	UPROPERTY()
	UClass* AnyClass;
};
