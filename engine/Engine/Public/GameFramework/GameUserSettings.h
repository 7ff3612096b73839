#pragma once

#include "CoreMinimal.h"
#include "Engine/WindowMode.h"
#include "Math/IntPoint.h"
#include "Scalability.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "GameUserSettings.generated.h"

// The user's settings of the running game, kept in the "GameUserSettings" configuration branch. The engine owns one
// object of the class its GameUserSettingsClassName names (see UEngine::GetGameUserSettings).
UCLASS(config=GameUserSettings, ConfigDoNotCheckDefaults)
class ENGINE_API UGameUserSettings : public UObject
{
	GENERATED_BODY()

public:
	UGameUserSettings(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The engine's settings object, created on the first request; null while there is no engine.
	static UGameUserSettings* GetGameUserSettings();

	// The engine's own settings to their defaults; a subclass's settings stay as they are.
	virtual void SetToDefaults();
	// Every configuration property, and the scalability groups, from the settings file; missing keys keep the values
	// held. bForceReload first reads the file from disk again.
	virtual void LoadSettings(bool bForceReload = false);
	// Every configuration property, and the scalability groups, into the settings file, which is written at once.
	virtual void SaveSettings();
	// Settings of an older or unknown version are thrown away: the engine's own go back to their defaults and the
	// file is deleted and read again. Then makes the resolution and window mode usable and stamps the version.
	virtual void ValidateSettings();
	// Validates, applies resolution and window mode (the command line's -ResX=, -ResY=, -fullscreen and -windowed win
	// when asked), then vertical sync, scalability and the frame-rate limit, and saves.
	virtual void ApplySettings(bool bCheckForCommandLineOverrides);
	virtual void ApplyResolutionSettings(bool bCheckForCommandLineOverrides);
	virtual void ApplyNonResolutionSettings();

	bool IsVersionValid() const;
	void UpdateVersion();

	void SetScreenResolution(FIntPoint Resolution);
	FIntPoint GetScreenResolution() const;
	FIntPoint GetLastConfirmedScreenResolution() const;
	static FIntPoint GetDesktopResolution();
	static FIntPoint GetDefaultResolution();

	// Any value outside the known modes is stored as Windowed.
	void SetFullscreenMode(EWindowMode::Type InFullscreenMode);
	EWindowMode::Type GetFullscreenMode() const;
	EWindowMode::Type GetLastConfirmedFullscreenMode() const;
	static EWindowMode::Type GetDefaultWindowMode();

	void SetVSyncEnabled(bool bEnable);
	bool IsVSyncEnabled() const;

	void SetFrameRateLimit(float NewLimit);
	float GetFrameRateLimit() const;

	// Every scalability group at one level (clamped to 0..4); takes effect when applied.
	void SetOverallScalabilityLevel(int32 Value);
	// The level all groups share, or -1.
	int32 GetOverallScalabilityLevel() const;

	Scalability::FQualityLevels ScalabilityQuality;

	enum
	{
		UE_GAMEUSERSETTINGS_VERSION = 5
	};

protected:
	UPROPERTY(config)
	bool bUseVSync;

	UPROPERTY(config)
	uint32 ResolutionSizeX;

	UPROPERTY(config)
	uint32 ResolutionSizeY;

	UPROPERTY(config)
	uint32 LastUserConfirmedResolutionSizeX;

	UPROPERTY(config)
	uint32 LastUserConfirmedResolutionSizeY;

	UPROPERTY(config)
	int32 WindowPosX;

	UPROPERTY(config)
	int32 WindowPosY;

	UPROPERTY(config)
	int32 FullscreenMode;

	UPROPERTY(config)
	int32 LastConfirmedFullscreenMode;

	UPROPERTY(config)
	int32 PreferredFullscreenMode;

	UPROPERTY(config)
	uint32 Version;

	UPROPERTY(config)
	float FrameRateLimit;
};
