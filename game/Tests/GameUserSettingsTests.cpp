/*
 * Exercises the game's user settings object: its defaults, what the setters change at once, and
 * the trip through the saved file. Tests on a bare NewObject look at the object by itself, while
 * those that call StartEngine take the engine's own settings object and can also watch console
 * variables, on-screen messages and stored values. Stopping the engine, reloading the
 * configuration and starting again shows that values come back from the file and not from memory.
 * One test without the fixture covers the culture matching that picks a language from a list.
 */
#include "QuorvaneTestHelpers.h"
#include "SettingsTestEngine.h"

#include "HAL/IConsoleManager.h"
#include "Kismet/KismetInternationalizationLibrary.h"
#include "Settings/QV_GameUserSettings.h"

#include <cstdlib>

namespace
{
	FString ConsoleString(const TCHAR* Name)
	{
		IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Name);
		// An unregistered variable yields a text that no test expects, so the comparison fails
		// instead of a null pointer being followed.
		return Variable ? Variable->GetString() : FString(TEXT("<missing>"));
	}

	// The user's locale for one test; LC_ALL wins over every other locale variable.
	class FScopedLocale
	{
	public:
		explicit FScopedLocale(const char* Locale)
		{
			// The text is copied into PreviousValue before setenv runs, because changing the
			// environment may invalidate the pointer that getenv returned.
			const char* Previous = std::getenv("LC_ALL");
			bHadPrevious = Previous != nullptr;
			PreviousValue = Previous ? Previous : "";
			setenv("LC_ALL", Locale, 1);
		}
		~FScopedLocale()
		{
			// An unset variable and an empty one are different states, and PreviousValue is empty
			// for both, so the flag decides whether to restore or to remove.
			if (bHadPrevious)
			{
				setenv("LC_ALL", PreviousValue.c_str(), 1);
			}
			else
			{
				unsetenv("LC_ALL");
			}
		}

	private:
		bool bHadPrevious = false;
		std::string PreviousValue;
	};
}

using FGameUserSettingsTest = FSettingsTestEngine;

TEST_F(FGameUserSettingsTest, FreshObjectAnswersTheGameDefaults)
{
	UQV_GameUserSettings* Settings = NewObject<UQV_GameUserSettings>();
	// A value the getter has to overwrite; the default limit of 60 goes with index 1.
	int32 Index = -5;
	EXPECT_EQ(Settings->GetFPSLimit(Index), 60.0f);
	EXPECT_EQ(Index, 1);
	EXPECT_EQ(Settings->GetQualitySetting(), EQV_QualitySetting::High);
	// High goes with level 4, the same pair that the table of quality steps expects further down.
	EXPECT_EQ(Settings->GetOverallScalabilityLevel(), 4);
	EXPECT_EQ(Settings->GetMasterVolume(), 1.0f);
	EXPECT_EQ(Settings->GetMusicVolume(), 0.75f);
	EXPECT_EQ(Settings->GetSFXVolume(), 0.75f);
	EXPECT_EQ(Settings->GetUIVolume(), 0.75f);
	EXPECT_TRUE(Settings->GetCulture().IsEmpty());
	EXPECT_TRUE(Settings->GetDefaultScreenshotSavePath().IsEmpty());
	EXPECT_EQ(Settings->GetCursorScale(), 1.0f);
	EXPECT_TRUE(Settings->GetCursorTransparencyEnabled());
	EXPECT_FALSE(Settings->bIsInitBootComplete);
	// Where no display can be asked, the desktop is the configured fixed size.
	EXPECT_EQ(Settings->GetScreenResolution(), FIntPoint(1280, 720));
}

TEST_F(FGameUserSettingsTest, FPSLimitIsStoredUncheckedAndCapsAtOnce)
{
	StartEngine();
	UQV_GameUserSettings* Settings = CastChecked<UQV_GameUserSettings>(UGameUserSettings::GetGameUserSettings());
	// Zero is stored as given and reaches t.MaxFPS as 0, which the engine takes as no cap.
	Settings->SetFPSLimit(0.0f, 0);
	int32 Index = -1;
	EXPECT_EQ(Settings->GetFPSLimit(Index), 0.0f);
	EXPECT_EQ(Index, 0);
	EXPECT_EQ(Utf8(ConsoleString(TEXT("t.MaxFPS"))), "0");
	// The new cap shows in the console variable straight after the setter, with no call to apply
	// the settings in between.
	Settings->SetFPSLimit(59.5f, 7);
	EXPECT_EQ(Utf8(ConsoleString(TEXT("t.MaxFPS"))), "59.5");

	// Without an engine only the fields change.
	StopEngine();
	UQV_GameUserSettings* Loose = NewObject<UQV_GameUserSettings>();
	Loose->SetFPSLimit(30.0f, 2);
	EXPECT_EQ(Loose->GetFPSLimit(Index), 30.0f);
	// Still the 59.5 set while the engine ran, so the 30 of the loose object did not reach the
	// console variable.
	EXPECT_EQ(Utf8(ConsoleString(TEXT("t.MaxFPS"))), "59.5");
}

TEST_F(FGameUserSettingsTest, QualityStepsMapOntoOverallScalability)
{
	UQV_GameUserSettings* Settings = NewObject<UQV_GameUserSettings>();
	const struct
	{
		EQV_QualitySetting Step;
		// The levels are not consecutive: Medium is 2 and High is 4, with 3 left out.
		int32 Level;
	} Cases[] = {{EQV_QualitySetting::Low, 1}, {EQV_QualitySetting::Medium, 2}, {EQV_QualitySetting::High, 4}};
	for (const auto& Case : Cases)
	{
		Settings->SetQVQualitySettings(Case.Step);
		EXPECT_EQ(Settings->GetQualitySetting(), Case.Step);
		EXPECT_EQ(Settings->GetOverallScalabilityLevel(), Case.Level);
	}

	Settings->SetQVQualitySettings(EQV_QualitySetting::Low);
	// The value 3 lies outside the three steps. The stored step stays Low, while the level moves
	// from 1 to 4, so the two getters no longer describe the same step.
	Settings->SetQVQualitySettings(static_cast<EQV_QualitySetting>(3));
	EXPECT_EQ(Settings->GetQualitySetting(), EQV_QualitySetting::Low);
	EXPECT_EQ(Settings->GetOverallScalabilityLevel(), 4);
	// Nothing is applied until the settings are.
	EXPECT_EQ(Utf8(ConsoleString(TEXT("sg.ShadowQuality"))), "3");
}

TEST_F(FGameUserSettingsTest, ScreenModesAndTheirMessage)
{
	StartEngine();
	UQV_GameUserSettings* Settings = CastChecked<UQV_GameUserSettings>(UGameUserSettings::GetGameUserSettings());
	// Only 0 and 1 select a fullscreen mode; other numbers, here 2, 7 and -1, end up as Windowed.
	const struct
	{
		int32 ScreenMode;
		EWindowMode::Type Expected;
		const char* Text;
	} Cases[] = {
		{0, EWindowMode::Fullscreen, "Fullscreen"},
		{1, EWindowMode::WindowedFullscreen, "Windowed Fullscreen"},
		{2, EWindowMode::Windowed, "Windowed"},
		{7, EWindowMode::Windowed, "Windowed"},
		{-1, EWindowMode::Windowed, "Windowed"},
	};
	for (const auto& Case : Cases)
	{
		Settings->SetFullScreenSettings(Case.ScreenMode);
		EXPECT_EQ(Settings->GetFullscreenMode(), Case.Expected) << Case.ScreenMode;
		// The message is kept under key 1 and each call replaces the one before, so there is still
		// a single entry after the fifth mode.
		ASSERT_EQ(Engine->ScreenMessages.Num(), 1);
		const FScreenMessageString* Message = Engine->ScreenMessages.Find(1);
		ASSERT_NE(Message, nullptr);
		EXPECT_EQ(Utf8(Message->ScreenMessage), std::string("Screen Mode is ") + Case.Text + ", Resolution: X: 1280 Y: 720");
		EXPECT_EQ(Message->DisplayColor, FColor(0, 255, 0, 255));
		EXPECT_EQ(Message->TimeToDisplay, 10.0f);
	}
	// Messages added with key -1 would go to this list instead of the keyed map.
	EXPECT_TRUE(Engine->PriorityScreenMessages.IsEmpty());
}

TEST_F(FGameUserSettingsTest, InitialScreenSettingsOnlyOnTheFirstStart)
{
	UQV_GameUserSettings* Settings = NewObject<UQV_GameUserSettings>();
	// With the flag set the call must leave VSync and the window mode as they were.
	Settings->bIsInitBootComplete = true;
	Settings->SetInitialScreenSettings();
	EXPECT_FALSE(Settings->IsVSyncEnabled());
	EXPECT_EQ(Settings->GetFullscreenMode(), EWindowMode::Windowed);

	Settings->bIsInitBootComplete = false;
	Settings->SetInitialScreenSettings();
	EXPECT_TRUE(Settings->IsVSyncEnabled());
	EXPECT_EQ(Settings->GetFullscreenMode(), EWindowMode::WindowedFullscreen);
	// The call reads the flag but leaves it false, so it does not mark the first start as done by
	// itself.
	EXPECT_FALSE(Settings->bIsInitBootComplete);
}

TEST_F(FGameUserSettingsTest, CultureComesFromTheUserLocaleUntilChosen)
{
	// Both files are written before the engine starts, so that de and fr can be found as available
	// cultures.
	ASSERT_TRUE(Environment.WriteProjectFile(TEXT("Content/Localization/Game/de/Game.locres"), TEXT("x")));
	ASSERT_TRUE(Environment.WriteProjectFile(TEXT("Content/Localization/Game/fr/Game.locres"), TEXT("x")));
	StartEngine();
	UQV_GameUserSettings* Settings = CastChecked<UQV_GameUserSettings>(UGameUserSettings::GetGameUserSettings());
	{
		const FScopedLocale Locale("de_AT.UTF-8");
		// The object holds no culture yet, so the argument fr is passed over for the locale. There
		// is no de-AT to choose, but its parent de is available, and de is what gets stored.
		Settings->SetCultureAndSave(TEXT("fr"));
		EXPECT_EQ(Utf8(Settings->GetCulture()), "de");
		EXPECT_EQ(Utf8(StoredValue(TEXT("Internationalization"), TEXT("Culture"))), "de");

		// Now that the object holds a culture, the same call takes its argument.
		Settings->SetCultureAndSave(TEXT("fr"));
		EXPECT_EQ(Utf8(Settings->GetCulture()), "fr");
		EXPECT_EQ(Utf8(StoredValue(TEXT("Internationalization"), TEXT("Culture"))), "fr");
		EXPECT_EQ(Utf8(UKismetInternationalizationLibrary::GetCurrentCulture()), "fr");

		// The empty culture cannot be switched to: the file keeps the last one, the object forgets its choice.
		Settings->SetCultureAndSave(FString());
		EXPECT_TRUE(Settings->GetCulture().IsEmpty());
		EXPECT_EQ(Utf8(StoredValue(TEXT("Internationalization"), TEXT("Culture"))), "fr");

		// The object's culture is empty again, so the locale decides once more, although the file
		// still says fr.
		Settings->SetCultureAndSave(TEXT("fr"));
		EXPECT_EQ(Utf8(Settings->GetCulture()), "de");
	}
	Settings->SetCultureAndSave(FString());
	{
		// Neither ja-JP nor its parent ja is available, so the result is en and not the requested
		// fr.
		const FScopedLocale Locale("ja_JP.UTF-8");
		Settings->SetCultureAndSave(TEXT("fr"));
		EXPECT_EQ(Utf8(Settings->GetCulture()), "en");
	}
}

TEST(KismetInternationalizationLibrary, SuitableCultureWalksTheParentsIgnoringCase)
{
	// The list's spelling differs from the expected one on purpose of the check: zh-Hans-CN has no
	// entry, its parent zh-Hans equals zh-hans when case is ignored, and the answer is zh-Hans.
	// For pt-PT the walk reaches pt, which is not listed; pt-BR is a sibling and no parent, so the
	// fallback is returned.
	const TArray<FString> Available = {TEXT("EN"), TEXT("zh-hans"), TEXT("pt-BR")};
	const struct
	{
		const TCHAR* ToMatch;
		const char* Expected;
	} Cases[] = {
		{TEXT("zh-Hans-CN"), "zh-Hans"},
		{TEXT("pt-BR"), "pt-BR"},
		{TEXT("pt-PT"), "fallback"},
		{TEXT("en-US"), "en"},
		{TEXT(""), "fallback"},
		{TEXT("not a culture!"), "fallback"},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Utf8(UKismetInternationalizationLibrary::GetSuitableCulture(Available, Case.ToMatch, TEXT("fallback"))), Case.Expected) << Utf8(Case.ToMatch);
	}
}

TEST_F(FGameUserSettingsTest, EveryPropertyRoundTripsThroughTheFileUnchanged)
{
	StartEngine();
	UQV_GameUserSettings* Settings = CastChecked<UQV_GameUserSettings>(UGameUserSettings::GetGameUserSettings());
	// Volumes below 0 or above 1 and a negative cursor scale are kept as given, since the setters
	// do not clamp; two of them are checked before saving as well.
	Settings->SetMasterVolume(-1.0f);
	Settings->SetMusicVolume(5.0f);
	Settings->SetSFXVolume(2.5f);
	Settings->SetUIVolume(0.0f);
	Settings->SetCursorScale(-3.25f);
	Settings->SetCursorTransparency(false);
	// Quotes, the semicolon and the equals sign have a meaning of their own in an ini file, so
	// this path shows whether they are escaped on writing and restored on reading.
	Settings->SetDefaultScreenshotSavePath(TEXT("C:/My Shots/\"quoted\" ; x=y"));
	Settings->SetQVQualitySettings(EQV_QualitySetting::Medium);
	Settings->SetFPSLimit(1000000.0f, -4);
	EXPECT_EQ(Settings->GetMasterVolume(), -1.0f);
	EXPECT_EQ(Settings->GetMusicVolume(), 5.0f);
	Settings->SaveSettings();
	StopEngine();

	// The order matters: the old engine has stopped and the configuration is read again before the
	// next settings object is loaded.
	Environment.ReloadConfig();
	StartEngine();
	UQV_GameUserSettings* Loaded = CastChecked<UQV_GameUserSettings>(UGameUserSettings::GetGameUserSettings());
	EXPECT_EQ(Loaded->GetMasterVolume(), -1.0f);
	EXPECT_EQ(Loaded->GetMusicVolume(), 5.0f);
	EXPECT_EQ(Loaded->GetSFXVolume(), 2.5f);
	EXPECT_EQ(Loaded->GetUIVolume(), 0.0f);
	EXPECT_EQ(Loaded->GetCursorScale(), -3.25f);
	EXPECT_FALSE(Loaded->GetCursorTransparencyEnabled());
	EXPECT_EQ(Utf8(Loaded->GetDefaultScreenshotSavePath()), "C:/My Shots/\"quoted\" ; x=y");
	EXPECT_EQ(Loaded->GetQualitySetting(), EQV_QualitySetting::Medium);
	// No test line sets this level directly; it is the 2 that belongs to Medium.
	EXPECT_EQ(Loaded->GetOverallScalabilityLevel(), 2);
	int32 Index = 0;
	EXPECT_EQ(Loaded->GetFPSLimit(Index), 1000000.0f);
	EXPECT_EQ(Index, -4);
}

TEST_F(FGameUserSettingsTest, MissingKeysKeepTheConstructorDefaults)
{
	// Only two keys are present. The music volume is read as 0.25, while the cursor scale's text
	// is no number and leaves the constructor's 1.0 in place.
	WriteUserSettings(TEXT("[/Script/Quorvane.QV_GameUserSettings]\nMusicVolume=0.25\nCursorScale=not a number\n"));
	StartEngine();
	UQV_GameUserSettings* Settings = CastChecked<UQV_GameUserSettings>(UGameUserSettings::GetGameUserSettings());
	EXPECT_EQ(Settings->GetMusicVolume(), 0.25f);
	EXPECT_EQ(Settings->GetCursorScale(), 1.0f);
	EXPECT_EQ(Settings->GetMasterVolume(), 1.0f);
	int32 Index = 0;
	EXPECT_EQ(Settings->GetFPSLimit(Index), 60.0f);
	EXPECT_EQ(Settings->GetScreenResolution(), FIntPoint(1280, 720));
}
