#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameUserSettings.h"

#include "QV_GameUserSettings.generated.h"

// The game's three quality steps; each stands for one overall scalability level of the engine.
UENUM(BlueprintType)
enum class EQV_QualitySetting : uint8
{
	Low = 0,
	Medium = 1,
	High = 2,
};

// The game's own settings beside the engine's. The setters only store: nothing takes effect or reaches the file
// until the settings are applied or saved.
UCLASS(config="Game User Settings")
class QUORVANE_API UQV_GameUserSettings : public UGameUserSettings
{
	GENERATED_BODY()

public:
	UQV_GameUserSettings(const FObjectInitializer& ObjectInitializer);

	UFUNCTION(BlueprintCallable, BlueprintPure)
	FString GetCulture();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetCursorScale() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool GetCursorTransparencyEnabled() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	FString GetDefaultScreenshotSavePath() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetFPSLimit(int32& Index) const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetMasterVolume() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetMusicVolume() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	EQV_QualitySetting GetQualitySetting() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetSFXVolume() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetUIVolume() const;

	// While no culture is chosen, value is not used: the user's locale picks among the game's localized cultures.
	UFUNCTION(BlueprintCallable)
	void SetCultureAndSave(FString value);

	UFUNCTION(BlueprintCallable)
	void SetCursorScale(float value);

	UFUNCTION(BlueprintCallable)
	void SetCursorTransparency(bool value);

	UFUNCTION(BlueprintCallable)
	void SetDefaultScreenshotSavePath(FString value);

	UFUNCTION(BlueprintCallable)
	void SetFPSLimit(float FPS, int32 Index);

	UFUNCTION(BlueprintCallable)
	void SetFullScreenSettings(int32 ScreenMode);

	UFUNCTION(BlueprintCallable)
	void SetMasterVolume(float value);

	UFUNCTION(BlueprintCallable)
	void SetMusicVolume(float value);

	UFUNCTION(BlueprintCallable)
	void SetQVQualitySettings(EQV_QualitySetting QualitySetting);

	UFUNCTION(BlueprintCallable)
	void SetSFXVolume(float value);

	UFUNCTION(BlueprintCallable)
	void SetUIVolume(float value);

	// The first start's screen: vertical sync on, windowed fullscreen. The caller applies, saves and sets the flag.
	void SetInitialScreenSettings();

	UPROPERTY(config)
	bool bIsInitBootComplete;

	UPROPERTY(config)
	int32 FPSLimitIndex;

	UPROPERTY(config)
	float FPSLimit;

protected:
	UPROPERTY(config)
	EQV_QualitySetting QVQualitySetting;

	UPROPERTY(config)
	float MasterVolume;

	UPROPERTY(config)
	float MusicVolume;

	UPROPERTY(config)
	float SFXVolume;

	UPROPERTY(config)
	float UIVolume;

	UPROPERTY(config)
	FString Culture;

	UPROPERTY(config)
	float CursorScale;

	UPROPERTY(config)
	bool bIsCursorTransparencyEnabled;

	UPROPERTY(config)
	FString DefaultScreenshotSavePath;

private:
	void ShowScreenModeMessage(const TCHAR* ModeText) const;
};
