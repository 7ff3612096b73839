#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Internationalization/Culture.h"

// The engine's cultures: the current one (language, locale and asset culture together), the default one from the
// user's locale, and any other by name.
class CORE_API FInternationalization
{
public:
	static FInternationalization& Get();
	static bool IsAvailable() { return true; }

	// False, and nothing changes, when InCultureName is no culture name.
	bool SetCurrentCulture(const FString& InCultureName);
	bool SetCurrentLanguage(const FString& InCultureName);
	bool SetCurrentLocale(const FString& InCultureName);
	bool SetCurrentLanguageAndLocale(const FString& InCultureName);

	FCultureRef GetCurrentCulture() const { return CurrentLanguage; }
	FCultureRef GetCurrentLanguage() const { return CurrentLanguage; }
	FCultureRef GetCurrentLocale() const { return CurrentLocale; }

	// The culture of the user's locale (FPlatformMisc::GetDefaultLocale), or "en" when that names none.
	FCultureRef GetDefaultCulture() const { return DefaultCulture; }
	FCultureRef GetDefaultLanguage() const { return DefaultCulture; }
	FCultureRef GetDefaultLocale() const { return DefaultCulture; }

	// Null when the name is no culture name.
	FCulturePtr GetCulture(const FString& InCultureName);

	// The culture and its parents, most specific first; the name alone when it is no culture name.
	TArray<FString> GetPrioritizedCultureNames(const FString& Name);

private:
	FInternationalization();

	TArray<FCultureRef> Cultures;
	FCultureRef DefaultCulture;
	FCultureRef CurrentLanguage;
	FCultureRef CurrentLocale;
};
