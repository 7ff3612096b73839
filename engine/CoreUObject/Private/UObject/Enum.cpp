/*
 * Holds an enumeration as an ordered list of name and value pairs and translates between index,
 * name, value and display text. SetEnums fills the list, and may append a maximum entry whose name
 * is derived from the prefix the other names share. Lookups scan in list order, so the first match
 * wins when values repeat. A miss gives INDEX_NONE or an empty name, and the string and text
 * getters pass through GetNameStringByIndex, which drops the qualifier of scoped names.
 */
#include "UObject/Class.h"

UEnum::UEnum(const FObjectInitializer& ObjectInitializer)
	: UField(ObjectInitializer)
{
}

// Replaces the whole list. The names and form must be stored before the maximum is worked out, as
// the helpers read them. Regular entries Color_Red = 0 and Color_Blue = 1 gain Color_MAX = 2.
bool UEnum::SetEnums(TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, EEnumFlags InFlags, bool bAddMaxKeyIfMissing)
{
	Names = InNames;
	CppForm = InCppForm;
	EnumFlags = InFlags;
	if (bAddMaxKeyIfMissing && !ContainsExistingMax())
	{
		const FName MaxName(*GenerateFullEnumName(*(GenerateEnumPrefix() + TEXT("_MAX"))));
		Names.Add(TPair<FName, int64>(MaxName, GetMaxEnumValue() + 1));
	}
	return true;
}

FName UEnum::GetNameByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Key : FName();
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Value : static_cast<int64>(INDEX_NONE);
}

FName UEnum::GetNameByValue(int64 InValue) const
{
	const int32 Index = GetIndexByValue(InValue);
	return Index == INDEX_NONE ? FName() : Names[Index].Key;
}

int32 UEnum::GetIndexByValue(int64 Value) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Value == Value)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

// Tries three passes, strictest first: the stored name, then the short form of each entry, then
// the part of the wanted name after its separator.
int32 UEnum::GetIndexByName(FName InName, EGetByNameFlags Flags) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		// FName equality ignores case, so a case-sensitive search also compares the text.
		if (Names[Index].Key == InName && (!(Flags & EGetByNameFlags::CaseSensitive) || Names[Index].Key.ToString().Equals(InName.ToString(), ESearchCase::CaseSensitive)))
		{
			return Index;
		}
	}
	// A short name finds the qualified enumerator of a scoped enumeration, and the reverse.
	const FString Wanted = InName.ToString();
	const ESearchCase::Type Case = !!(Flags & EGetByNameFlags::CaseSensitive) ? ESearchCase::CaseSensitive : ESearchCase::IgnoreCase;
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (GetNameStringByIndex(Index).Equals(Wanted, Case))
		{
			return Index;
		}
	}
	int32 Separator = Wanted.Find(TEXT("::"), ESearchCase::CaseSensitive);
	if (Separator != INDEX_NONE)
	{
		// For EMode::On the separator is at 5, so 7 characters are dropped and On is compared.
		// This lets a regular enumeration, whose entries carry no qualifier, be searched with a
		// qualified name.
		const FString Short = Wanted.RightChop(Separator + 2);
		for (int32 Index = 0; Index < Names.Num(); ++Index)
		{
			if (GetNameStringByIndex(Index).Equals(Short, Case))
			{
				return Index;
			}
		}
	}
	return INDEX_NONE;
}

int64 UEnum::GetValueByName(FName InName, EGetByNameFlags Flags) const
{
	const int32 Index = GetIndexByName(InName, Flags);
	return Index == INDEX_NONE ? static_cast<int64>(INDEX_NONE) : Names[Index].Value;
}

int64 UEnum::GetValueByNameString(const FString& SearchString, EGetByNameFlags Flags) const
{
	// FNAME_Find looks the name up without adding it to the name table; unknown text gives None
	// and goes straight to the string scan.
	const FName Name(*SearchString, FNAME_Find);
	if (!Name.IsNone())
	{
		const int64 Value = GetValueByName(Name, Flags);
		// An entry whose real value is -1 looks like a miss here, but the scan below finds it and
		// returns the same -1.
		if (Value != INDEX_NONE)
		{
			return Value;
		}
	}
	// The qualified form of a name that was only ever registered qualified.
	const FString Wanted = SearchString.Contains(TEXT("::")) ? SearchString.RightChop(SearchString.Find(TEXT("::")) + 2) : SearchString;
	const ESearchCase::Type Case = !!(Flags & EGetByNameFlags::CaseSensitive) ? ESearchCase::CaseSensitive : ESearchCase::IgnoreCase;
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (GetNameStringByIndex(Index).Equals(Wanted, Case))
		{
			return Names[Index].Value;
		}
	}
	return INDEX_NONE;
}

FString UEnum::GetNameStringByIndex(int32 InIndex) const
{
	if (!Names.IsValidIndex(InIndex))
	{
		return FString();
	}
	FString Name = Names[InIndex].Key.ToString();
	if (CppForm != ECppForm::Regular)
	{
		const int32 Separator = Name.Find(TEXT("::"), ESearchCase::CaseSensitive);
		if (Separator != INDEX_NONE)
		{
			Name.RightChopInline(Separator + 2);
		}
	}
	return Name;
}

FString UEnum::GetNameStringByValue(int64 InValue) const
{
	return GetNameStringByIndex(GetIndexByValue(InValue));
}

FText UEnum::GetDisplayNameTextByIndex(int32 InIndex) const
{
	return FText::FromString(GetNameStringByIndex(InIndex));
}

FText UEnum::GetDisplayNameTextByValue(int64 InValue) const
{
	return GetDisplayNameTextByIndex(GetIndexByValue(InValue));
}

int64 UEnum::GetMaxEnumValue() const
{
	if (Names.Num() == 0)
	{
		// With no entries the maximum is 0, so a maximum key added by SetEnums gets the value 1.
		return 0;
	}
	int64 Max = Names[0].Value;
	for (const TPair<FName, int64>& Entry : Names)
	{
		Max = FMath::Max(Max, Entry.Value);
	}
	return Max;
}

// Looks only for the exact name SetEnums would generate, ignoring case. In a scoped EMode with
// entries On and Off that is EMode::EMode_MAX, so an entry called EMode::MAX does not count.
bool UEnum::ContainsExistingMax() const
{
	const FString MaxName = GenerateFullEnumName(*(GenerateEnumPrefix() + TEXT("_MAX")));
	for (const TPair<FName, int64>& Entry : Names)
	{
		if (Entry.Key.ToString().Equals(MaxName, ESearchCase::IgnoreCase))
		{
			return true;
		}
	}
	return false;
}

// Color_Red and Color_Blue share Color_, which is cut at the underscore to Color. EMode::On and
// EMode::Off share EMode::O, which has no underscore, so the enumeration's own name is used.
FString UEnum::GenerateEnumPrefix() const
{
	FString Prefix;
	if (Names.Num() > 0)
	{
		Prefix = Names[0].Key.ToString();
		// Shorten it to the prefix every name shares.
		for (int32 Index = 1; Index < Names.Num(); ++Index)
		{
			const FString Name = Names[Index].Key.ToString();
			int32 Common = 0;
			while (Common < Prefix.Len() && Common < Name.Len() && Prefix[Common] == Name[Common])
			{
				++Common;
			}
			Prefix.LeftInline(Common);
		}
		// Up to its last underscore; names without one are not written in the engine's notation.
		int32 Underscore = INDEX_NONE;
		// An underscore at position 0 is refused because cutting there would leave nothing.
		if (Prefix.FindLastChar(TEXT('_'), Underscore) && Underscore > 0)
		{
			Prefix.LeftInline(Underscore);
		}
		else
		{
			Prefix.Reset();
		}
	}
	if (Prefix.IsEmpty())
	{
		Prefix = GetName();
	}
	return Prefix;
}

FString UEnum::GenerateFullEnumName(const TCHAR* InEnumName) const
{
	if (CppForm == ECppForm::Regular)
	{
		return InEnumName;
	}
	return GetName() + TEXT("::") + InEnumName;
}
