/*
 * Holds keys in the order they were added, each with its list of values, and finds them by a
 * linear scan that ignores ASCII case. The changing methods here keep each key unique and never
 * leave one with an empty list: setting no values or removing the last value removes the key.
 * Values are compared exactly.
 */
#include "Misc/ConfigSection.h"

#include "Misc/ConfigText.h"

using namespace UE::Core::ConfigText;

int32 FConfigSection::IndexOf(const FString& Key) const
{
	for (int32 Index = 0; Index < Entries.Num(); ++Index)
	{
		if (EqualsIgnoreCase(Entries[Index].Key, Key))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

// The pointer leads into the entry array and can dangle after the section is changed.
const TArray<FString>* FConfigSection::FindValues(const FString& Key) const
{
	const int32 Index = IndexOf(Key);
	return Index == INDEX_NONE ? nullptr : &Entries[Index].Values;
}

const FString* FConfigSection::Find(const FString& Key) const
{
	const TArray<FString>* Values = FindValues(Key);
	// For a key with several values this is the first one.
	return (Values && Values->Num() > 0) ? &(*Values)[0] : nullptr;
}

void FConfigSection::Set(const FString& Key, const FString& Value)
{
	TArray<FString> Values;
	Values.Add(Value);
	SetArray(Key, Values);
}

void FConfigSection::SetArray(const FString& Key, const TArray<FString>& Values)
{
	const int32 Index = IndexOf(Key);
	if (Values.Num() == 0)
	{
		RemoveKey(Key);
		return;
	}
	if (Index == INDEX_NONE)
	{
		Entries.Add(FEntry{Key, Values});
	}
	else
	{
		// An existing key keeps its position and its original spelling, even if Key differs in
		// case.
		Entries[Index].Values = Values;
	}
}

void FConfigSection::Add(const FString& Key, const FString& Value)
{
	const int32 Index = IndexOf(Key);
	if (Index == INDEX_NONE)
	{
		Set(Key, Value);
	}
	else
	{
		Entries[Index].Values.Add(Value);
	}
}

void FConfigSection::AddUnique(const FString& Key, const FString& Value)
{
	const int32 Index = IndexOf(Key);
	if (Index != INDEX_NONE)
	{
		for (const FString& Existing : Entries[Index].Values)
		{
			if (EqualsExactly(Existing, Value))
			{
				return;
			}
		}
	}
	Add(Key, Value);
}

void FConfigSection::RemoveValue(const FString& Key, const FString& Value)
{
	const int32 Index = IndexOf(Key);
	if (Index == INDEX_NONE)
	{
		return;
	}
	TArray<FString>& Values = Entries[Index].Values;
	// Going backwards keeps the indices still to be visited valid after a removal. Every equal
	// value goes, duplicates included.
	for (int32 ValueIndex = Values.Num() - 1; ValueIndex >= 0; --ValueIndex)
	{
		if (EqualsExactly(Values[ValueIndex], Value))
		{
			Values.RemoveAt(ValueIndex);
		}
	}
	// This must be the last step, since removing the entry ends the life of the list that Values
	// refers to.
	if (Values.Num() == 0)
	{
		Entries.RemoveAt(Index);
	}
}

bool FConfigSection::RemoveKey(const FString& Key)
{
	const int32 Index = IndexOf(Key);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	Entries.RemoveAt(Index);
	return true;
}

// Order counts for both keys and values, and a key that differs in case alone makes the sections
// unequal.
bool FConfigSection::operator==(const FConfigSection& Other) const
{
	if (Entries.Num() != Other.Entries.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < Entries.Num(); ++Index)
	{
		const FEntry& A = Entries[Index];
		const FEntry& B = Other.Entries[Index];
		if (!EqualsExactly(A.Key, B.Key) || A.Values.Num() != B.Values.Num())
		{
			return false;
		}
		for (int32 ValueIndex = 0; ValueIndex < A.Values.Num(); ++ValueIndex)
		{
			if (!EqualsExactly(A.Values[ValueIndex], B.Values[ValueIndex]))
			{
				return false;
			}
		}
	}
	return true;
}
