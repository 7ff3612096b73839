/*
 * Holds the current language and locale and the list of cultures handed out so far. The setters
 * look names up through GetCulture, which validates and registers them, and change nothing if the
 * name is malformed. The default culture comes from the host's locale at construction.
 */
#include "Internationalization/Internationalization.h"

#include "HAL/PlatformMisc.h"

namespace
{
	FCultureRef MakeDefaultCulture()
	{
		FCulturePtr Culture = FCulture::Create(FPlatformMisc::GetDefaultLocale());
		// The host's locale may not have a form that Create accepts; "en" does, so the conversion
		// to a non-null reference below holds.
		if (!Culture.IsValid())
		{
			Culture = FCulture::Create(FString(TEXT("en")));
		}
		return Culture.ToSharedRef();
	}
}

FInternationalization& FInternationalization::Get()
{
	static FInternationalization Instance;
	return Instance;
}

// Members are initialised in the order of their declaration, so DefaultCulture must be declared
// before the two that copy it.
FInternationalization::FInternationalization()
    : DefaultCulture(MakeDefaultCulture()), CurrentLanguage(DefaultCulture), CurrentLocale(DefaultCulture)
{
	// Registered like any other, so that asking for the default's name returns this same object.
	Cultures.Add(DefaultCulture);
}

FCulturePtr FInternationalization::GetCulture(const FString& InCultureName)
{
	// Created before the search to get the normalised name: "en_us" and "EN-US" both become
	// "en-US" and find the same entry. The new object is dropped if one is already listed.
	FCulturePtr Created = FCulture::Create(InCultureName);
	if (!Created.IsValid())
	{
		return FCulturePtr();
	}
	// One object per culture, so callers may compare cultures by pointer.
	for (const FCultureRef& Culture : Cultures)
	{
		if (Culture->GetName().Equals(Created->GetName(), ESearchCase::CaseSensitive))
		{
			return Culture;
		}
	}
	Cultures.Add(Created.ToSharedRef());
	return Created;
}

bool FInternationalization::SetCurrentCulture(const FString& InCultureName)
{
	return SetCurrentLanguageAndLocale(InCultureName);
}

bool FInternationalization::SetCurrentLanguage(const FString& InCultureName)
{
	FCulturePtr Culture = GetCulture(InCultureName);
	if (!Culture.IsValid())
	{
		return false;
	}
	CurrentLanguage = Culture.ToSharedRef();
	return true;
}

bool FInternationalization::SetCurrentLocale(const FString& InCultureName)
{
	FCulturePtr Culture = GetCulture(InCultureName);
	if (!Culture.IsValid())
	{
		return false;
	}
	CurrentLocale = Culture.ToSharedRef();
	return true;
}

bool FInternationalization::SetCurrentLanguageAndLocale(const FString& InCultureName)
{
	FCulturePtr Culture = GetCulture(InCultureName);
	if (!Culture.IsValid())
	{
		return false;
	}
	CurrentLanguage = Culture.ToSharedRef();
	// Both share one object, and neither is touched when the lookup fails.
	CurrentLocale = CurrentLanguage;
	return true;
}

TArray<FString> FInternationalization::GetPrioritizedCultureNames(const FString& Name)
{
	FCulturePtr Culture = GetCulture(Name);
	if (Culture.IsValid())
	{
		return Culture->GetPrioritizedParentCultureNames();
	}
	// A name that cannot be parsed is passed back unchanged as the only candidate.
	TArray<FString> Names;
	Names.Add(Name);
	return Names;
}
