/*
 * Keeps the player's display, frame rate and quality settings and moves them between the settings
 * ini and the running engine. Setters change only the held values; ApplySettings makes them take
 * effect by validating, applying the resolution, applying the rest and saving, in that order. A
 * version number decides whether loaded values are kept: on a mismatch they are reset to defaults
 * and the file is deleted before a reload.
 */
#include "GameFramework/GameUserSettings.h"

#include "Engine/Engine.h"
#include "Engine/SystemResolution.h"
#include "HAL/FileManager.h"
#include "HAL/IConsoleManager.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Parse.h"

UGameUserSettings::UGameUserSettings(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bUseVSync(false)
	, ResolutionSizeX(0)
	, ResolutionSizeY(0)
	, LastUserConfirmedResolutionSizeX(0)
	, LastUserConfirmedResolutionSizeY(0)
	, WindowPosX(-1)
	, WindowPosY(-1)
	, FullscreenMode(EWindowMode::Windowed)
	, LastConfirmedFullscreenMode(EWindowMode::Windowed)
	, PreferredFullscreenMode(EWindowMode::WindowedFullscreen)
	, Version(0)
	, FrameRateLimit(0.0f)
{
	// Only this class's part exists yet, so this is always the engine's own reset.
	UGameUserSettings::SetToDefaults();
}

// The result is null while there is no engine, so callers have to check it.
UGameUserSettings* UGameUserSettings::GetGameUserSettings()
{
	return GEngine ? GEngine->GetGameUserSettings() : nullptr;
}

// Version is not touched here, so a reset alone does not make the settings valid; UpdateVersion
// has to follow. The confirmed values are set together with the current ones, leaving no
// difference between them.
void UGameUserSettings::SetToDefaults()
{
	const FIntPoint DefaultResolution = GetDefaultResolution();
	ResolutionSizeX = LastUserConfirmedResolutionSizeX = static_cast<uint32>(DefaultResolution.X);
	ResolutionSizeY = LastUserConfirmedResolutionSizeY = static_cast<uint32>(DefaultResolution.Y);
	WindowPosX = -1;
	WindowPosY = -1;
	FullscreenMode = LastConfirmedFullscreenMode = GetDefaultWindowMode();
	PreferredFullscreenMode = EWindowMode::WindowedFullscreen;
	bUseVSync = false;
	FrameRateLimit = 0.0f;
	ScalabilityQuality.SetDefaults();
}

void UGameUserSettings::LoadSettings(bool bForceReload)
{
	if (bForceReload && GConfig)
	{
		// Rereads the file into the config cache. Without this step the load below uses whatever
		// the cache already holds.
		FConfigCacheIni::LoadGlobalIniFile(GGameUserSettingsIni, TEXT("GameUserSettings"), nullptr, true);
	}
	// The object's own class is passed, so a subclass loads from its own section, the same one the
	// version lookup below reads.
	LoadConfig(GetClass(), *GGameUserSettingsIni);
	Scalability::LoadState(GGameUserSettingsIni, ScalabilityQuality);
	// Nothing stored is no outdated store: the values held are this version's own, and throwing them away in
	// ValidateSettings would undo what was set before the first apply (the first start's screen settings).
	FString StoredVersion;
	// Only the presence of a version matters here. A stored one, even an old one, is left for
	// ValidateSettings to judge.
	if (GConfig && !GConfig->GetString(*GetClass()->GetPathName(), TEXT("Version"), StoredVersion, GGameUserSettingsIni))
	{
		UpdateVersion();
	}
}

void UGameUserSettings::SaveSettings()
{
	// Has to come before SaveConfig, or the quality levels would miss this write.
	Scalability::SaveState(GGameUserSettingsIni, ScalabilityQuality);
	// Writes the file, the scalability groups with it.
	SaveConfig(CPF_Config, *GGameUserSettingsIni);
}

bool UGameUserSettings::IsVersionValid() const
{
	return Version == UE_GAMEUSERSETTINGS_VERSION;
}

void UGameUserSettings::UpdateVersion()
{
	Version = UE_GAMEUSERSETTINGS_VERSION;
}

void UGameUserSettings::ValidateSettings()
{
	if (!IsVersionValid())
	{
		// The order matters: defaults first, so values absent from the reloaded config keep them;
		// then the delete; then a forced reload, so that outdated values still in the cache do not
		// come back.
		SetToDefaults();
		if (GConfig)
		{
			const FString Filename = GConfig->GetConfigFilename(*GGameUserSettingsIni);
			if (!Filename.IsEmpty())
			{
				// A missing file is no error, a read-only one is deleted too, and nothing is
				// logged.
				IFileManager::Get().Delete(*Filename, false, true, true);
			}
		}
		LoadSettings(true);
	}
	// One zero replaces both axes: 1920x0 becomes the desktop size and not a mix of the two.
	if (ResolutionSizeX == 0 || ResolutionSizeY == 0)
	{
		SetScreenResolution(GetDesktopResolution());
	}
	// The ini can hold a number that is no window mode, so both modes are converted after loading.
	FullscreenMode = EWindowMode::ConvertIntToWindowMode(FullscreenMode);
	LastConfirmedFullscreenMode = EWindowMode::ConvertIntToWindowMode(LastConfirmedFullscreenMode);
	UpdateVersion();
}

void UGameUserSettings::ApplySettings(bool bCheckForCommandLineOverrides)
{
	// Validation comes first so that the steps after it work with a non-zero resolution and a
	// known window mode, and so that the save stores the current version.
	ValidateSettings();
	ApplyResolutionSettings(bCheckForCommandLineOverrides);
	ApplyNonResolutionSettings();
	SaveSettings();
}

void UGameUserSettings::ApplyResolutionSettings(bool bCheckForCommandLineOverrides)
{
	// Overrides change these locals and not the settings. With 1920x1080 stored and ResX=1280 on
	// the command line, 1280x1080 is requested while 1920x1080 is what gets saved.
	int32 ResX = static_cast<int32>(ResolutionSizeX);
	int32 ResY = static_cast<int32>(ResolutionSizeY);
	EWindowMode::Type WindowMode = GetFullscreenMode();
	if (bCheckForCommandLineOverrides)
	{
		const TCHAR* const CommandLine = FCommandLine::Get();
		int32 Value = 0;
		// Each axis is overridden separately, and zero or negative values are ignored.
		if (FParse::Value(CommandLine, TEXT("ResX="), Value) && Value > 0)
		{
			ResX = Value;
		}
		if (FParse::Value(CommandLine, TEXT("ResY="), Value) && Value > 0)
		{
			ResY = Value;
		}
		// If both switches are given, fullscreen wins.
		if (FParse::Param(CommandLine, TEXT("fullscreen")))
		{
			WindowMode = EWindowMode::Fullscreen;
		}
		else if (FParse::Param(CommandLine, TEXT("windowed")))
		{
			WindowMode = EWindowMode::Windowed;
		}
	}
	FSystemResolution::RequestResolutionChange(ResX, ResY, WindowMode);
	// What counts as confirmed is the stored choice, not the command line's values.
	LastUserConfirmedResolutionSizeX = ResolutionSizeX;
	LastUserConfirmedResolutionSizeY = ResolutionSizeY;
	LastConfirmedFullscreenMode = FullscreenMode;
}

void UGameUserSettings::ApplyNonResolutionSettings()
{
	if (IConsoleVariable* VSync = IConsoleManager::Get().FindConsoleVariable(TEXT("r.VSync")))
	{
		// Set at game-setting priority, so a value from a higher-priority source such as the
		// console stays in force.
		VSync->Set(bUseVSync ? 1 : 0, ECVF_SetByGameSetting);
	}
	Scalability::SetQualityLevels(ScalabilityQuality);
	// With an engine the limit goes through it; before one exists, the console variable is set
	// directly. The format writes 60.0 as "60".
	if (GEngine)
	{
		GEngine->SetMaxFPS(FrameRateLimit);
	}
	else if (IConsoleVariable* MaxFPS = IConsoleManager::Get().FindConsoleVariable(TEXT("t.MaxFPS")))
	{
		MaxFPS->Set(*FString::Printf(TEXT("%g"), FrameRateLimit), ECVF_SetByCode);
	}
}

void UGameUserSettings::SetScreenResolution(FIntPoint Resolution)
{
	// No range check is made here; a zero on either axis is replaced by the desktop size in
	// ValidateSettings.
	ResolutionSizeX = static_cast<uint32>(Resolution.X);
	ResolutionSizeY = static_cast<uint32>(Resolution.Y);
}

FIntPoint UGameUserSettings::GetScreenResolution() const
{
	return FIntPoint(static_cast<int32>(ResolutionSizeX), static_cast<int32>(ResolutionSizeY));
}

FIntPoint UGameUserSettings::GetLastConfirmedScreenResolution() const
{
	return FIntPoint(static_cast<int32>(LastUserConfirmedResolutionSizeX), static_cast<int32>(LastUserConfirmedResolutionSizeY));
}

FIntPoint UGameUserSettings::GetDesktopResolution()
{
	// The display is queried again on each call, so a changed desktop size is picked up.
	FDisplayMetrics Metrics;
	FDisplayMetrics::RebuildDisplayMetrics(Metrics);
	return FIntPoint(Metrics.PrimaryDisplayWidth, Metrics.PrimaryDisplayHeight);
}

FIntPoint UGameUserSettings::GetDefaultResolution()
{
	return GetDesktopResolution();
}

void UGameUserSettings::SetFullscreenMode(EWindowMode::Type InFullscreenMode)
{
	FullscreenMode = EWindowMode::ConvertIntToWindowMode(InFullscreenMode);
}

EWindowMode::Type UGameUserSettings::GetFullscreenMode() const
{
	// Converted on reading as well as in the setter, because loading can fill the member without
	// going through the setter.
	return EWindowMode::ConvertIntToWindowMode(FullscreenMode);
}

EWindowMode::Type UGameUserSettings::GetLastConfirmedFullscreenMode() const
{
	return EWindowMode::ConvertIntToWindowMode(LastConfirmedFullscreenMode);
}

EWindowMode::Type UGameUserSettings::GetDefaultWindowMode()
{
	return EWindowMode::Windowed;
}

void UGameUserSettings::SetVSyncEnabled(bool bEnable)
{
	bUseVSync = bEnable;
}

bool UGameUserSettings::IsVSyncEnabled() const
{
	return bUseVSync;
}

void UGameUserSettings::SetFrameRateLimit(float NewLimit)
{
	// The new limit reaches the engine only when ApplyNonResolutionSettings runs.
	FrameRateLimit = NewLimit;
}

float UGameUserSettings::GetFrameRateLimit() const
{
	return FrameRateLimit;
}

void UGameUserSettings::SetOverallScalabilityLevel(int32 Value)
{
	// One value sets the quality groups together; like the other setters, it waits for an apply.
	ScalabilityQuality.SetFromSingleQualityLevel(Value);
}

int32 UGameUserSettings::GetOverallScalabilityLevel() const
{
	return ScalabilityQuality.GetSingleQualityLevel();
}
