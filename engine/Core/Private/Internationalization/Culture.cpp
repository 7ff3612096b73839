/*
 * Parses culture names such as "zh-Hant-TW" into language, script and region, and builds names
 * back from those parts. Create is the gate: it splits the name, checks the form of each tag, and
 * only then allocates a culture with normalised case. The parent names used for fallback are put
 * together from the same parts.
 */
#include "Internationalization/Culture.h"

namespace
{
	bool IsLetter(TCHAR Char)
	{
		return (Char >= TEXT('a') && Char <= TEXT('z')) || (Char >= TEXT('A') && Char <= TEXT('Z'));
	}

	bool IsDigit(TCHAR Char)
	{
		return Char >= TEXT('0') && Char <= TEXT('9');
	}

	TCHAR Lower(TCHAR Char)
	{
		// Upper and lower case ASCII letters lie 32 apart; other characters pass through
		// unchanged.
		return (Char >= TEXT('A') && Char <= TEXT('Z')) ? static_cast<TCHAR>(Char + 32) : Char;
	}

	TCHAR Upper(TCHAR Char)
	{
		return (Char >= TEXT('a') && Char <= TEXT('z')) ? static_cast<TCHAR>(Char - 32) : Char;
	}

	// True for an empty text, so callers also check the length.
	bool AllOf(const FString& Text, bool (*Predicate)(TCHAR))
	{
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			if (!Predicate(Text[Index]))
			{
				return false;
			}
		}
		return true;
	}

	TArray<FString> SplitTags(const FString& Name)
	{
		TArray<FString> Tags;
		int32 Start = 0;
		// Runs one step past the last character so that the final tag is closed as well. An empty
		// name gives one empty tag, and "en-" gives "en" and an empty tag, which Create then
		// rejects.
		for (int32 Index = 0; Index <= Name.Len(); ++Index)
		{
			if (Index == Name.Len() || Name[Index] == TEXT('-') || Name[Index] == TEXT('_'))
			{
				Tags.Add(Name.Mid(Start, Index - Start));
				Start = Index + 1;
			}
		}
		return Tags;
	}
}

// Returns a null pointer for a malformed name. Only the form is checked, not whether such a
// language or region exists.
FCulturePtr FCulture::Create(const FString& InName)
{
	const TArray<FString> Tags = SplitTags(InName);
	if (Tags.Num() == 0 || Tags.Num() > 3)
	{
		return FCulturePtr();
	}
	const FString& LanguageTag = Tags[0];
	if (LanguageTag.Len() < 2 || LanguageTag.Len() > 3 || !AllOf(LanguageTag, IsLetter))
	{
		return FCulturePtr();
	}
	FString ScriptTag;
	FString RegionTag;
	for (int32 Index = 1; Index < Tags.Num(); ++Index)
	{
		const FString& Tag = Tags[Index];
		const bool bScript = Tag.Len() == 4 && AllOf(Tag, IsLetter);
		// A region is two letters, as in "US", or three digits, as in "419".
		const bool bRegion = (Tag.Len() == 2 && AllOf(Tag, IsLetter)) || (Tag.Len() == 3 && AllOf(Tag, IsDigit));
		// A script may stand only right after the language, so "zh-Hant-TW" passes and
		// "zh-TW-Hant" is refused. A second region is refused too.
		if (bScript && Index == 1 && ScriptTag.IsEmpty())
		{
			ScriptTag = Tag;
		}
		else if (bRegion && RegionTag.IsEmpty())
		{
			RegionTag = Tag;
		}
		else
		{
			return FCulturePtr();
		}
	}

	// Allocated only after every check has passed, so no early return can leak it; the returned
	// pointer takes ownership.
	FCulture* Culture = new FCulture();
	for (int32 Index = 0; Index < LanguageTag.Len(); ++Index)
	{
		Culture->Language.AppendChar(Lower(LanguageTag[Index]));
	}
	for (int32 Index = 0; Index < ScriptTag.Len(); ++Index)
	{
		// Case is normalised per part, lower for language, title for script, upper for region, so
		// "ZH_hANT_tw" is named "zh-Hant-TW".
		Culture->Script.AppendChar(Index == 0 ? Upper(ScriptTag[Index]) : Lower(ScriptTag[Index]));
	}
	for (int32 Index = 0; Index < RegionTag.Len(); ++Index)
	{
		Culture->Region.AppendChar(Upper(RegionTag[Index]));
	}
	Culture->Name = CreateCultureName(Culture->Language, Culture->Script, Culture->Region);
	return FCulturePtr(Culture);
}

FString FCulture::CreateCultureName(const FString& LanguageCode, const FString& ScriptCode, const FString& RegionCode)
{
	FString Result = LanguageCode;
	if (!ScriptCode.IsEmpty())
	{
		Result += TEXT("-");
		Result += ScriptCode;
	}
	if (!RegionCode.IsEmpty())
	{
		Result += TEXT("-");
		Result += RegionCode;
	}
	return Result;
}

TArray<FString> FCulture::GetPrioritizedParentCultureNames() const
{
	return GetPrioritizedParentCultureNames(Language, Script, Region);
}

// Goes from most to least specific: zh, Hant, TW gives "zh-Hant-TW", "zh-TW", "zh-Hant", "zh". The
// conditions keep a missing part from producing the same name twice, so "en" alone yields one
// entry.
TArray<FString> FCulture::GetPrioritizedParentCultureNames(const FString& LanguageCode, const FString& ScriptCode, const FString& RegionCode)
{
	TArray<FString> Names;
	if (!ScriptCode.IsEmpty() && !RegionCode.IsEmpty())
	{
		Names.Add(CreateCultureName(LanguageCode, ScriptCode, RegionCode));
	}
	if (!RegionCode.IsEmpty())
	{
		Names.Add(CreateCultureName(LanguageCode, FString(), RegionCode));
	}
	if (!ScriptCode.IsEmpty())
	{
		Names.Add(CreateCultureName(LanguageCode, ScriptCode, FString()));
	}
	Names.Add(LanguageCode);
	return Names;
}
