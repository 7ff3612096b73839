/*
 * Answers questions about an object from two sources: its flags in the object array, and the chain
 * of outers that ends at an object without one. Path names, containment and the outermost object
 * all come from walking that chain, while garbage and root marks are bits set on the object's
 * array item. Nothing is cached, so each call walks or looks up anew.
 */
#include "UObject/UObjectBaseUtility.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Package.h"

bool UObjectBaseUtility::HasAnyInternalFlags(EInternalObjectFlags FlagsToCheck) const
{
	// An object without a slot has index INDEX_NONE, which yields a null item and so no flags.
	const FUObjectItem* Item = GUObjectArray.IndexToObjectItem(GetInternalIndex());
	return Item && Item->HasAnyFlags(FlagsToCheck);
}

void UObjectBaseUtility::SetInternalFlags(EInternalObjectFlags FlagsToSet) const
{
	if (FUObjectItem* Item = GUObjectArray.IndexToObjectItem(GetInternalIndex()))
	{
		Item->SetFlags(FlagsToSet);
	}
}

void UObjectBaseUtility::ClearInternalFlags(EInternalObjectFlags FlagsToClear) const
{
	if (FUObjectItem* Item = GUObjectArray.IndexToObjectItem(GetInternalIndex()))
	{
		Item->ClearFlags(FlagsToClear);
	}
}

void UObjectBaseUtility::MarkAsGarbage()
{
	SetInternalFlags(EInternalObjectFlags::Garbage);
}

void UObjectBaseUtility::ClearGarbage()
{
	ClearInternalFlags(EInternalObjectFlags::Garbage);
}

void UObjectBaseUtility::AddToRoot()
{
	SetInternalFlags(EInternalObjectFlags::RootSet);
}

void UObjectBaseUtility::RemoveFromRoot()
{
	ClearInternalFlags(EInternalObjectFlags::RootSet);
}

bool UObjectBaseUtility::IsTemplate(EObjectFlags TemplateTypes) const
{
	// The walk starts at the object itself, so anything nested inside a template counts as one
	// too.
	for (const UObjectBaseUtility* Test = this; Test; Test = Test->GetOuter())
	{
		if (Test->HasAnyFlags(TemplateTypes))
		{
			return true;
		}
	}
	return false;
}

// Recursion writes the outermost name first. For C in B in A in package P the result is "P.A:B.C";
// with P as StopOuter it is "A:B.C".
void UObjectBaseUtility::GetPathName(const UObject* StopOuter, FString& ResultString) const
{
	if (this == (const UObjectBaseUtility*)StopOuter)
	{
		ResultString += TEXT("None");
		return;
	}
	UObject* Outer = GetOuter();
	if (Outer && Outer != StopOuter)
	{
		Outer->GetPathName(StopOuter, ResultString);
		// A subobject of an object that sits in a package follows a ':', deeper ones a '.'.
		UObject* OuterOuter = Outer->GetOuter();
		const bool bSubobjectDelimiter = !Outer->IsA(UPackage::StaticClass()) && OuterOuter && OuterOuter->IsA(UPackage::StaticClass());
		ResultString += bSubobjectDelimiter ? TEXT(":") : TEXT(".");
	}
	GetFName().AppendString(ResultString);
}

FString UObjectBaseUtility::GetPathName(const UObject* StopOuter) const
{
	FString Result;
	GetPathName(StopOuter, Result);
	return Result;
}

FString UObjectBaseUtility::GetFullName(const UObject* StopOuter) const
{
	FString Result = GetClass() ? GetClass()->GetName() : FString(TEXT("None"));
	Result += TEXT(" ");
	GetPathName(StopOuter, Result);
	return Result;
}

UPackage* UObjectBaseUtility::GetOutermost() const
{
	UObject* Top = GetOutermostObject();
	// The chain may end at an object that is not a package, and then there is no package to
	// report.
	return Top && Top->IsA(UPackage::StaticClass()) ? static_cast<UPackage*>(Top) : nullptr;
}

UObject* UObjectBaseUtility::GetOutermostObject() const
{
	const UObjectBaseUtility* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	return (UObject*)Top;
}

UObject* UObjectBaseUtility::GetTypedOuter(UClass* Target) const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer->IsA(Target))
		{
			return Outer;
		}
	}
	return nullptr;
}

bool UObjectBaseUtility::IsIn(const UObject* SomeOuter) const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer == SomeOuter)
		{
			return true;
		}
	}
	// Reached when no outer matched; a null SomeOuter counts as containing every object.
	return SomeOuter == nullptr;
}

bool UObjectBaseUtility::IsA(const UClass* SomeBase) const
{
	const UClass* ThisClass = GetClass();
	return SomeBase && ThisClass && ThisClass->IsChildOf(SomeBase);
}

bool IsValid(const UObjectBaseUtility* Test)
{
	// Garbage and Unreachable are kept in the array item, RF_BeginDestroyed in the object's own
	// flags, so both places are asked. The null test must come first.
	return Test && !Test->HasAnyInternalFlags(EInternalObjectFlags::Garbage | EInternalObjectFlags::Unreachable) && !Test->HasAnyFlags(RF_BeginDestroyed);
}
