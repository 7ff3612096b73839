#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Templates/SharedPointer.h"

class FCulture;
using FCultureRef = TSharedRef<FCulture, ESPMode::ThreadSafe>;
using FCulturePtr = TSharedPtr<FCulture, ESPMode::ThreadSafe>;

// One culture, named by its language, optional script and optional region ("de", "de-AT", "zh-Hans-CN").
class CORE_API FCulture
{
public:
	// Null unless the name is a well-formed culture name: a language of two or three letters, then optionally a
	// script of four letters, then optionally a region of two letters or three digits, joined by "-" or "_". The
	// stored name is canonical: "de_at" gives "de-AT".
	static FCulturePtr Create(const FString& InName);

	const FString& GetName() const { return Name; }
	const FString& GetDisplayName() const { return Name; }
	const FString& GetEnglishName() const { return Name; }
	const FString& GetTwoLetterISOLanguageName() const { return Language; }
	const FString& GetScript() const { return Script; }
	const FString& GetRegion() const { return Region; }

	// The culture itself, then its parents, most specific first: "zh-Hans-CN", "zh-CN", "zh-Hans", "zh".
	TArray<FString> GetPrioritizedParentCultureNames() const;
	static TArray<FString> GetPrioritizedParentCultureNames(const FString& LanguageCode, const FString& ScriptCode, const FString& RegionCode);
	static FString CreateCultureName(const FString& LanguageCode, const FString& ScriptCode, const FString& RegionCode);

private:
	FString Name;
	FString Language;
	FString Script;
	FString Region;
};
