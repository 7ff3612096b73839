/*
 * Keeps the game's audio, cursor, culture, quality and frame rate values beside the engine's user
 * settings. The constructor supplies defaults, which values loaded from the config then replace.
 * Volume, cursor and screenshot path setters only store, while the culture, frame limit, quality
 * and screen mode setters also call the engine or the base class at once. Both ways of changing
 * the screen mode end in the same on-screen message.
 */
#include "Settings/QV_GameUserSettings.h"

#include "Engine/Engine.h"
#include "HAL/PlatformMisc.h"
#include "Kismet/KismetInternationalizationLibrary.h"

UQV_GameUserSettings::UQV_GameUserSettings(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bIsInitBootComplete = false;
	Culture.Empty();
	DefaultScreenshotSavePath.Empty();
	QVQualitySetting = EQV_QualitySetting::High;
	// The same level that SetQVQualitySettings uses for High, so the stored step and the engine's
	// level agree from the start.
	SetOverallScalabilityLevel(4);
	SetScreenResolution(GetDesktopResolution());
	FPSLimit = 60.0f;
	FPSLimitIndex = 1;
	MasterVolume = 1.0f;
	MusicVolume = 0.75f;
	SFXVolume = 0.75f;
	UIVolume = 0.75f;
	CursorScale = 1.0f;
	bIsCursorTransparencyEnabled = true;
}

FString UQV_GameUserSettings::GetCulture()
{
	return Culture;
}

float UQV_GameUserSettings::GetCursorScale() const
{
	return CursorScale;
}

bool UQV_GameUserSettings::GetCursorTransparencyEnabled() const
{
	return bIsCursorTransparencyEnabled;
}

FString UQV_GameUserSettings::GetDefaultScreenshotSavePath() const
{
	return DefaultScreenshotSavePath;
}

float UQV_GameUserSettings::GetFPSLimit(int32& Index) const
{
	Index = FPSLimitIndex;
	return FPSLimit;
}

float UQV_GameUserSettings::GetMasterVolume() const
{
	return MasterVolume;
}

float UQV_GameUserSettings::GetMusicVolume() const
{
	return MusicVolume;
}

EQV_QualitySetting UQV_GameUserSettings::GetQualitySetting() const
{
	return QVQualitySetting;
}

float UQV_GameUserSettings::GetSFXVolume() const
{
	return SFXVolume;
}

float UQV_GameUserSettings::GetUIVolume() const
{
	return UIVolume;
}

void UQV_GameUserSettings::SetCultureAndSave(FString value)
{
	if (!Culture.IsEmpty())
	{
		Culture = MoveTemp(value);
	}
	else
	{
		const TArray<FString> Localized = UKismetInternationalizationLibrary::GetLocalizedCultures(true, false, false, false);
		// The English culture is the fallback when no localized culture suits the user's locale.
		Culture = UKismetInternationalizationLibrary::GetSuitableCulture(Localized, FPlatformMisc::GetDefaultLocale(), TEXT("en"));
	}
	// The second argument makes the engine store the culture in its own config; the Culture field
	// still needs these settings to be saved.
	UKismetInternationalizationLibrary::SetCurrentCulture(Culture, true);
}

void UQV_GameUserSettings::SetCursorScale(float value)
{
	CursorScale = value;
}

void UQV_GameUserSettings::SetCursorTransparency(bool value)
{
	bIsCursorTransparencyEnabled = value;
}

void UQV_GameUserSettings::SetDefaultScreenshotSavePath(FString value)
{
	DefaultScreenshotSavePath = MoveTemp(value);
}

void UQV_GameUserSettings::SetFPSLimit(float FPS, int32 Index)
{
	FPSLimit = FPS;
	// The index is kept as given and not derived from FPS, so a caller must pass a matching pair.
	FPSLimitIndex = Index;
	if (GEngine)
	{
		GEngine->SetMaxFPS(FPS);
	}
}

void UQV_GameUserSettings::SetFullScreenSettings(int32 ScreenMode)
{
	// 0 is fullscreen and 1 windowed fullscreen; 2 and any unknown number become windowed.
	const EWindowMode::Type Mode = EWindowMode::ConvertIntToWindowMode(ScreenMode);
	SetFullscreenMode(Mode);
	const TCHAR* ModeText = Mode == EWindowMode::Fullscreen ? TEXT("Fullscreen") : Mode == EWindowMode::WindowedFullscreen ? TEXT("Windowed Fullscreen") : TEXT("Windowed");
	ShowScreenModeMessage(ModeText);
}

void UQV_GameUserSettings::SetMasterVolume(float value)
{
	MasterVolume = value;
}

void UQV_GameUserSettings::SetMusicVolume(float value)
{
	MusicVolume = value;
}

void UQV_GameUserSettings::SetQVQualitySettings(EQV_QualitySetting QualitySetting)
{
	// Low, Medium and High become engine levels 1, 2 and 4; level 3 is skipped.
	int32 Level = 4;
	switch (QualitySetting)
	{
		case EQV_QualitySetting::Low:
			Level = 1;
			break;
		case EQV_QualitySetting::Medium:
			Level = 2;
			break;
		case EQV_QualitySetting::High:
			Level = 4;
			break;
		// A value outside the enum still applies level 4 but leaves the stored step unchanged.
		default:
			SetOverallScalabilityLevel(Level);
			return;
	}
	QVQualitySetting = QualitySetting;
	SetOverallScalabilityLevel(Level);
}

void UQV_GameUserSettings::SetSFXVolume(float value)
{
	SFXVolume = value;
}

void UQV_GameUserSettings::SetUIVolume(float value)
{
	UIVolume = value;
}

void UQV_GameUserSettings::SetInitialScreenSettings()
{
	// Once the flag is set, later calls leave the player's own screen choices alone.
	if (bIsInitBootComplete)
	{
		return;
	}
	SetVSyncEnabled(true);
	SetFullscreenMode(EWindowMode::WindowedFullscreen);
	ShowScreenModeMessage(TEXT("Windowed Fullscreen"));
}

void UQV_GameUserSettings::ShowScreenModeMessage(const TCHAR* ModeText) const
{
	if (!GEngine)
	{
		return;
	}
	// This is the resolution held in the settings, which the window may not have taken on yet.
	const FIntPoint Resolution = GetScreenResolution();
	const FString Message = FString::Printf(TEXT("Screen Mode is %s, Resolution: X: %d Y: %d"), ModeText, Resolution.X, Resolution.Y);
	// The fixed key 1 makes a new message replace the previous one instead of stacking below it.
	GEngine->AddOnScreenDebugMessage(1, 10.0f, FColor(0, 255, 0, 255), Message, true, FVector2D(1.0f, 1.0f));
}
