/*
 * Blueprint-callable helpers that switch and query the current culture, list the cultures with
 * localized text, and pick the best available culture for a request. They hold no state: each one
 * asks the internationalization or text localization singleton, and only a culture switch can also
 * write to the user settings.
 */
#include "Kismet/KismetInternationalizationLibrary.h"

#include "Internationalization/Culture.h"
#include "Internationalization/Internationalization.h"
#include "Internationalization/TextLocalizationManager.h"
#include "Misc/ConfigCacheIni.h"

UKismetInternationalizationLibrary::UKismetInternationalizationLibrary(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UKismetInternationalizationLibrary::SetCurrentCulture(const FString& Culture, const bool SaveToConfig)
{
	if (!FInternationalization::Get().SetCurrentCulture(Culture))
	{
		return false;
	}
	// Reached only after the switch succeeded, so a rejected culture name is never saved.
	if (SaveToConfig && GConfig)
	{
		GConfig->SetString(TEXT("Internationalization"), TEXT("Culture"), *Culture, GGameUserSettingsIni);
		GConfig->EmptySection(TEXT("Internationalization.AssetGroupCultures"), GGameUserSettingsIni);
		GConfig->Flush(false, GGameUserSettingsIni);
	}
	return true;
}

FString UKismetInternationalizationLibrary::GetCurrentCulture()
{
	return FInternationalization::Get().GetCurrentCulture()->GetName();
}

TArray<FString> UKismetInternationalizationLibrary::GetLocalizedCultures(const bool IncludeGame, const bool IncludeEngine, const bool IncludeEditor, const bool IncludeAdditional)
{
	ELocalizationLoadFlags LoadFlags = ELocalizationLoadFlags::None;
	if (IncludeGame)
	{
		LoadFlags |= ELocalizationLoadFlags::Game;
	}
	if (IncludeEngine)
	{
		LoadFlags |= ELocalizationLoadFlags::Engine;
	}
	if (IncludeEditor)
	{
		LoadFlags |= ELocalizationLoadFlags::Editor;
	}
	if (IncludeAdditional)
	{
		LoadFlags |= ELocalizationLoadFlags::Additional;
	}
	return FTextLocalizationManager::Get().GetLocalizedCultureNames(LoadFlags);
}

FString UKismetInternationalizationLibrary::GetSuitableCulture(const TArray<FString>& AvailableCultures, const FString& CultureToMatch, const FString& FallbackCulture)
{
	const FCulturePtr Culture = FInternationalization::Get().GetCulture(CultureToMatch);
	if (Culture)
	{
		// Candidates run from the most specific name to its parents, and this order outranks the
		// order of the list: for "fr-CA" with "en" and "fr" available, the result is "fr". The
		// candidate's spelling is returned, not the list's.
		for (const FString& Candidate : Culture->GetPrioritizedParentCultureNames())
		{
			for (const FString& Available : AvailableCultures)
			{
				if (Available.Equals(Candidate, ESearchCase::IgnoreCase))
				{
					return Candidate;
				}
			}
		}
	}
	return FallbackCulture;
}
