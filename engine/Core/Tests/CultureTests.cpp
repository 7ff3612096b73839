/*
 * Checks how culture names are parsed, how a culture falls back to its parents, and how the
 * current culture is picked from the environment, the config and the command line. Results are
 * turned into std::string first, so the comparisons are exact about letter case. Much of the
 * tested state belongs to the whole process: the FInternationalization singleton, the locale
 * variables, the command line and GConfig. A test that changes such state therefore has to think
 * of the ones that run after it, which is why the locale variables are held by a scope object and
 * the switched culture is put back by hand.
 */
#include "CoreMinimal.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformMisc.h"
#include "Internationalization/Culture.h"
#include "Internationalization/Internationalization.h"
#include "Internationalization/TextLocalizationManager.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/CoreStartup.h"
#include "Misc/EngineTestEnvironment.h"
#include "TestFileUtilities.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
	std::string S(const FString& Text)
	{
		return TestFiles::Native(Text);
	}

	std::vector<std::string> Strings(const TArray<FString>& Array)
	{
		std::vector<std::string> Result;
		for (const FString& Item : Array)
		{
			Result.push_back(S(Item));
		}
		return Result;
	}

	// Sets or clears the locale variables for one scope.
	class FScopedLocale
	{
	public:
		// A null argument unsets its variable, while an empty string sets it to empty. The default
		// locale lookup is tested with both, so they must stay distinct here.
		FScopedLocale(const char* All, const char* Messages, const char* Lang)
		{
			const char* Values[] = {All, Messages, Lang};
			for (int32 Index = 0; Index < 3; ++Index)
			{
				const char* Old = std::getenv(Names[Index]);
				// An unset and an empty variable are both saved as an empty string. This flag lets
				// the destructor tell them apart and unset what was not there before.
				bHad[Index] = Old != nullptr;
				// Copies the text before setenv or unsetenv runs, as either may invalidate the
				// pointer from getenv.
				Saved[Index] = Old ? Old : "";
				if (Values[Index])
				{
					setenv(Names[Index], Values[Index], 1);
				}
				else
				{
					unsetenv(Names[Index]);
				}
			}
		}

		~FScopedLocale()
		{
			for (int32 Index = 0; Index < 3; ++Index)
			{
				if (bHad[Index])
				{
					setenv(Names[Index], Saved[Index].c_str(), 1);
				}
				else
				{
					unsetenv(Names[Index]);
				}
			}
		}

	private:
		// Must keep the order of the constructor's parameters, because Names and Values are walked
		// with the same index.
		const char* Names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
		bool bHad[3] = {};
		std::string Saved[3];
	};
}

TEST(CultureTests, CultureNamesAreValidatedAndMadeCanonical)
{
	// An underscore is taken as a hyphen, and each part gets its own case: ZH-hans-cn becomes
	// zh-Hans-CN, with a lower-case language, a capitalised script and an upper-case region.
	// Three-letter languages and numeric regions such as 419 also pass.
	const std::pair<const TCHAR*, const char*> Valid[] = {
	    {TEXT("en"), "en"},
	    {TEXT("de_at"), "de-AT"},
	    {TEXT("ZH-hans-cn"), "zh-Hans-CN"},
	    {TEXT("es-419"), "es-419"},
	    {TEXT("sr-Latn"), "sr-Latn"},
	    {TEXT("fil"), "fil"},
	};
	for (const auto& [Input, Expected] : Valid)
	{
		const FCulturePtr Culture = FCulture::Create(FString(Input));
		ASSERT_TRUE(Culture.IsValid()) << S(FString(Input));
		EXPECT_EQ(S(Culture->GetName()), Expected);
	}
	// Covers an empty name, languages that are too short, too long or numeric, a trailing
	// separator, a repeated region or script, and a space. Create answers each with a null
	// pointer.
	for (const TCHAR* Invalid : {TEXT(""), TEXT("e"), TEXT("english"), TEXT("de-"), TEXT("de-AT-AT"), TEXT("12"), TEXT("de AT"), TEXT("de-Latn-Latn"), TEXT("C")})
	{
		EXPECT_FALSE(FCulture::Create(FString(Invalid)).IsValid()) << S(FString(Invalid));
	}
}

TEST(CultureTests, ParentCulturesComeMostSpecificFirst)
{
	FInternationalization& I18N = FInternationalization::Get();
	EXPECT_EQ(Strings(I18N.GetPrioritizedCultureNames(FString(TEXT("de-AT")))), (std::vector<std::string>{"de-AT", "de"}));
	// With both a script and a region, the name that keeps the region comes before the one that
	// keeps the script, so zh-CN precedes zh-Hans.
	EXPECT_EQ(Strings(I18N.GetPrioritizedCultureNames(FString(TEXT("zh-Hans-CN")))), (std::vector<std::string>{"zh-Hans-CN", "zh-CN", "zh-Hans", "zh"}));
	EXPECT_EQ(Strings(I18N.GetPrioritizedCultureNames(FString(TEXT("fr")))), (std::vector<std::string>{"fr"}));
	// A name that is no culture has no parents to derive and comes back unchanged as the sole
	// entry.
	EXPECT_EQ(Strings(I18N.GetPrioritizedCultureNames(FString(TEXT("not a culture")))), (std::vector<std::string>{"not a culture"}));
}

TEST(CultureTests, SwitchingTheCurrentCultureSucceedsOnlyForACultureName)
{
	FInternationalization& I18N = FInternationalization::Get();
	// The singleton outlives this test, so its culture is remembered here and restored on the last
	// line.
	const FString Before = I18N.GetCurrentCulture()->GetName();
	EXPECT_TRUE(I18N.SetCurrentCulture(FString(TEXT("de_AT"))));
	EXPECT_EQ(S(I18N.GetCurrentCulture()->GetName()), "de-AT");
	EXPECT_EQ(S(I18N.GetCurrentLocale()->GetName()), "de-AT");
	// Compares the culture pointers rather than their names: a lookup in another letter case must
	// find the same object that is current.
	EXPECT_EQ(I18N.GetCulture(FString(TEXT("de-at"))), I18N.GetCurrentCulture());
	// A refused name, invalid or empty, must leave the earlier de-AT in place, which the check
	// after these two calls shows.
	EXPECT_FALSE(I18N.SetCurrentCulture(FString(TEXT("not a culture"))));
	EXPECT_FALSE(I18N.SetCurrentCulture(FString()));
	EXPECT_EQ(S(I18N.GetCurrentCulture()->GetName()), "de-AT");
	I18N.SetCurrentCulture(Before);
}

TEST(CultureTests, DefaultLocaleComesFromTheLocaleVariablesInOrder)
{
	struct FCase
	{
		const char* All;
		const char* Messages;
		const char* Lang;
		const char* Expected;
	};
	// The first variable that is neither unset nor empty decides, in the order of the columns. An
	// encoding after a dot and a modifier after an at sign are cut off, so sr_RS@latin gives
	// sr-RS. C and POSIX mean en-US and end the search: POSIX in the first column wins over de_DE
	// in the third.
	const FCase Cases[] = {
	    {"de_AT.UTF-8", "fr_FR", "en_GB", "de-AT"},
	    {"", "pt_BR.ISO-8859-1", "en_GB", "pt-BR"},
	    {nullptr, nullptr, "sr_RS@latin", "sr-RS"},
	    {nullptr, nullptr, "C.UTF-8", "en-US"},
	    {"POSIX", nullptr, "de_DE", "en-US"},
	    {nullptr, nullptr, nullptr, "en-US"},
	    {nullptr, nullptr, "ja", "ja"},
	};
	for (const FCase& Case : Cases)
	{
		// Lives for one round, so the variables are back to their old values before the next case
		// sets its own.
		FScopedLocale Locale(Case.All, Case.Messages, Case.Lang);
		EXPECT_EQ(S(FPlatformMisc::GetDefaultLocale()), Case.Expected);
	}
}

TEST(CultureTests, GameCulturesAreThoseWithALocalizationFolder)
{
	FEngineTestEnvironment Environment;
	const FString Localization = Environment.GetContentDir() + TEXT("Localization/Game/");
	// Created out of alphabetical order, so that the sorted result below cannot come from creation
	// order alone.
	for (const TCHAR* Folder : {TEXT("fr-CA"), TEXT("en"), TEXT("de"), TEXT("Not A Culture")})
	{
		IFileManager::Get().MakeDirectory(*(Localization + Folder), true);
	}
	// The name would be a valid culture, so only its being a file keeps it out of the result.
	TestFiles::WriteBytes(Localization + TEXT("it"), "a file, not a folder");

	EXPECT_EQ(Strings(FTextLocalizationManager::Get().GetLocalizedCultureNames(ELocalizationLoadFlags::Game)), (std::vector<std::string>{"de", "en", "fr-CA"}));
	// The folders made above belong to the game, so neither asking for engine cultures nor asking
	// for nothing may return them.
	EXPECT_TRUE(FTextLocalizationManager::Get().GetLocalizedCultureNames(ELocalizationLoadFlags::Engine).Num() == 0);
	EXPECT_TRUE(FTextLocalizationManager::Get().GetLocalizedCultureNames(ELocalizationLoadFlags::None).Num() == 0);
}

TEST(CultureTests, StartUpTakesTheCultureFromTheCommandLineThenTheUsersSettings)
{
	FEngineTestEnvironment Environment;
	const FString CommandLine(FCommandLine::Get());
	TestFiles::WriteBytes(Environment.GetUserConfigDir() + TEXT("GameUserSettings.ini"), "[Internationalization]\nCulture=fr\n");
	Environment.WriteProjectFile(TEXT("Config/DefaultGame.ini"), FString(TEXT("[Internationalization]\nCulture=ja\n")));
	// Both files have to be on disk before the reload, as start-up is meant to see their values
	// through the config.
	Environment.ReloadConfig();

	FCoreStartup::InitializeCulture();
	EXPECT_EQ(S(FInternationalization::Get().GetCurrentCulture()->GetName()), "fr");

	// Appended to the original command line, so that switches already there stay in force.
	FCommandLine::Set(*(CommandLine + TEXT(" -culture=pt-BR")));
	FCoreStartup::InitializeCulture();
	EXPECT_EQ(S(FInternationalization::Get().GetCurrentCulture()->GetName()), "pt-BR");

	// The project's ja shows through only when both stronger sources are gone, so the switch and
	// the user's key are removed before the third start-up.
	FCommandLine::Set(*CommandLine);
	GConfig->RemoveKey(TEXT("Internationalization"), TEXT("Culture"), GGameUserSettingsIni);
	FCoreStartup::InitializeCulture();
	EXPECT_EQ(S(FInternationalization::Get().GetCurrentCulture()->GetName()), "ja");
}
