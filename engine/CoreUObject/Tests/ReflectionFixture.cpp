/*
 * Implements the fixture functions with results simple enough to predict, so a caller going
 * through reflection can tell whether parameters, out values and returns were passed correctly.
 * The event bodies and delegate handlers leave their traces in plain counters of the object. The
 * class also reports one unreflected reference to the garbage collector by hand.
 */
#include "ReflectionFixture.h"

#include "UObject/GarbageCollection.h"

int32 UFixtureObject::Add(int32 A, int32 B)
{
	return A + B;
}

FString UFixtureObject::Describe(const FString& Prefix, bool bLoud) const
{
	FString Result = Prefix + TEXT(":") + Title;
	return bLoud ? Result.ToUpper() : Result;
}

bool UFixtureObject::Split(FString Input, FString& Left, FString& Right)
{
	return Input.Split(TEXT(","), &Left, &Right);
}

void UFixtureObject::Collect(const TArray<int32>& Values, TArray<int32>& Doubled, TMap<FName, int32>& Counts)
{
	for (int32 Value : Values)
	{
		Doubled.Add(Value * 2);
		// Appends to both outputs without clearing them. For 1, 2, 3 on empty outputs, Doubled
		// becomes 2, 4, 6 and Counts holds Odd 2 and Even 1. A negative odd value gives remainder
		// -1, which still counts as odd.
		Counts.FindOrAdd(Value % 2 ? FName(TEXT("Odd")) : FName(TEXT("Even")))++;
	}
}

EFixtureMode UFixtureObject::NextMode(EFixtureMode InMode, TEnumAsByte<EFixturePlain> InPlain)
{
	// FP_Second wins over any mode. Otherwise Idle leads to Busy, and both Busy and Done lead back
	// to Idle.
	if (InPlain == FP_Second)
	{
		return EFixtureMode::Done;
	}
	return InMode == EFixtureMode::Idle ? EFixtureMode::Busy : EFixtureMode::Idle;
}

FFixturePoint UFixtureObject::MovePoint(const FFixturePoint& InPoint, int32 Delta)
{
	FFixturePoint Result = InPoint;
	Result.X += Delta;
	return Result;
}

void UFixtureObject::MakeChild(UFixtureObject*& Child, TSubclassOf<UFixtureObject> Class)
{
	// The new object has this one as its outer. A null or unsuitable class falls back to
	// UFixtureObject.
	Child = NewObject<UFixtureObject>(this, Class.Get() ? Class.Get() : UFixtureObject::StaticClass());
}

void UFixtureObject::HandOut(UObject*& Out)
{
	Out = Stash;
}

int32 UFixtureObject::Score_Implementation(int32 Base)
{
	++ImplementationCalls;
	return Base + 1;
}

void UFixtureObject::Ping_Implementation()
{
	++ImplementationCalls;
}

void UFixtureObject::OnPinged()
{
	++PingCount;
}

void UFixtureObject::OnValue(int32 Value)
{
	LastValue = Value;
}

void UFixtureObject::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	// Hidden is no reflected property, so without this call the collector would not learn of the
	// reference.
	Collector.AddReferencedObject(static_cast<UFixtureObject*>(InThis)->Hidden, InThis);
	Super::AddReferencedObjects(InThis, Collector);
}

UFixtureChild::UFixtureChild(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Sub = CreateDefaultSubobject<UFixtureObject>(TEXT("Sub"));
	Title = TEXT("Child");
}

int32 UFixtureChild::Score_Implementation(int32 Base)
{
	// Does not call the base version, so ImplementationCalls stays unchanged here.
	return Base * 10;
}

UFixtureAbstract::UFixtureAbstract()
{
}
