/*
 * Declares the reflected types that the tests inspect: enumerations in three C++ forms, a
 * structure with a polymorphic base, two delegate types and a small family of classes.
 * UFixtureObject gathers properties and functions of many kinds, and the other classes add one
 * special trait each, such as a default subobject, a required outer or being abstract. Names,
 * defaults, specifiers and declaration order are all checked by tests, so a change here usually
 * needs a matching change there.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "ReflectionFixture.generated.h"

class UFixtureObject;

// Busy jumps to 3, so Done is 4 and the values 1 and 2 belong to no enumerator. That lets tests
// tell an enumerator's index from its value.
UENUM(BlueprintType)
enum class EFixtureMode : uint8
{
	Idle,
	Busy = 3 UMETA(DisplayName = "Working"),
	Done,
};

UENUM()
enum EFixturePlain
{
	FP_First,
	FP_Second,
};

// The older way of scoping an enumeration: the namespace carries the reflected name and the enum
// inside it is called Type.
UENUM()
namespace EFixtureNamespaced
{
	enum Type
	{
		Low,
		High,
	};
}

// A polymorphic super-structure, as data-table rows have one.
USTRUCT(BlueprintType)
struct FFixtureRowBase
{
	GENERATED_BODY()

	virtual ~FFixtureRowBase() = default;

	UPROPERTY()
	int32 BaseValue = 0;
};

// X, Y and Label have defaults other than zero or empty, so a structure that was merely zeroed can
// be told from one that was constructed.
USTRUCT(BlueprintType)
struct FFixturePoint : public FFixtureRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 X = 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float Y = 2.5f;

	// Ordinary text that happens to read Null, not a missing value.
	UPROPERTY()
	FString Label = TEXT("Null");

	UPROPERTY()
	TArray<FName> Tags;

	UPROPERTY()
	TObjectPtr<UObject> Ref;

	UPROPERTY()
	bool bFlag = false;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnFixturePing);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnFixtureValue, int32, Value);

UCLASS(BlueprintType, Blueprintable)
class UFixtureObject : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Fixture")
	static int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintPure)
	FString Describe(const FString& Prefix, bool bLoud) const;

	// Left and Right are everything before and after the first comma.
	UFUNCTION(BlueprintCallable)
	bool Split(FString Input, FString& Left, FString& Right);

	UFUNCTION(BlueprintCallable)
	void Collect(const TArray<int32>& Values, TArray<int32>& Doubled, TMap<FName, int32>& Counts);

	UFUNCTION(BlueprintCallable)
	EFixtureMode NextMode(EFixtureMode Mode, TEnumAsByte<EFixturePlain> Plain);

	UFUNCTION(BlueprintCallable)
	FFixturePoint MovePoint(const FFixturePoint& Point, int32 Delta);

	UFUNCTION(BlueprintCallable)
	void MakeChild(UFixtureObject*& Child, TSubclassOf<UFixtureObject> Class);

	// Hands out the object kept in Stash, which nothing reflected refers to.
	UFUNCTION(BlueprintCallable)
	void HandOut(UObject*& Out);

	// Callers use Score, and the native default lives in Score_Implementation, which a subclass
	// overrides.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	int32 Score(int32 Base);

	UFUNCTION(BlueprintNativeEvent)
	void Ping();

	// Has no native default; an implementation is meant to come from a Blueprint.
	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveTick(float DeltaSeconds);

	UFUNCTION()
	void OnPinged();

	UFUNCTION()
	void OnValue(int32 Value);

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	UPROPERTY(EditAnywhere, Config)
	int32 Counter = 0;

	UPROPERTY()
	FString Title;

	UPROPERTY()
	FText Caption;

	UPROPERTY()
	double Ratio = 0.5;

	UPROPERTY()
	int64 Big = 0;

	UPROPERTY()
	TObjectPtr<UObject> Target;

	UPROPERTY()
	TArray<TObjectPtr<UObject>> Items;

	UPROPERTY()
	TMap<FName, UObject*> Lookup;

	// A fixed-size array is one property with an array dimension of 2, unlike the TArray members
	// above.
	UPROPERTY()
	TObjectPtr<UObject> Pair[2];

	UPROPERTY()
	FFixturePoint Point;

	UPROPERTY()
	TArray<FFixturePoint> Points;

	UPROPERTY()
	TWeakObjectPtr<UObject> Weak;

	UPROPERTY()
	TSoftObjectPtr<UObject> Soft;

	UPROPERTY()
	TSubclassOf<UFixtureObject> KindClass;

	UPROPERTY()
	EFixtureMode Mode = EFixtureMode::Idle;

	UPROPERTY()
	TEnumAsByte<EFixturePlain> Plain = FP_First;

	UPROPERTY()
	TEnumAsByte<EFixtureNamespaced::Type> Level = EFixtureNamespaced::Low;

	// Shares its storage with bBitB, so an offset is not enough to find it and the reflected
	// property needs a bit mask as well.
	UPROPERTY()
	uint8 bBitA : 1;

	UPROPERTY()
	uint8 bBitB : 1;

	UPROPERTY(BlueprintAssignable)
	FOnFixturePing OnPing;

	UPROPERTY(BlueprintAssignable)
	FOnFixtureValue OnValueChanged;

	// Reported only through AddReferencedObjects.
	UObject* Hidden = nullptr;
	// Not reported at all.
	UObject* Stash = nullptr;

	// The three counters are plain members without reflection, written by the handlers and event
	// bodies.
	int32 PingCount = 0;
	int32 LastValue = 0;
	int32 ImplementationCalls = 0;
};

// Makes a subobject in its constructor and overrides the native default of an event.
UCLASS(Config = Game, DefaultConfig)
class UFixtureChild : public UFixtureObject
{
	GENERATED_BODY()

public:
	UFixtureChild(const FObjectInitializer& ObjectInitializer);

	int32 Score_Implementation(int32 Base) override;

	UPROPERTY(VisibleAnywhere, Instanced)
	TObjectPtr<UFixtureObject> Sub;

protected:
	UPROPERTY(BlueprintReadOnly)
	FName Tag;
};

// An instance must be created inside a UFixtureObject; any other outer is refused.
UCLASS(Within = FixtureObject, Transient)
class UFixtureWithin : public UObject
{
	GENERATED_BODY()
};

// Creating an instance is refused, yet the class still has a default object.
UCLASS(Abstract)
class UFixtureAbstract : public UObject
{
	GENERATED_BODY()

public:
	UFixtureAbstract();
};
