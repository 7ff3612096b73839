/*
 * Takes one of two start-up paths, chosen by bIsInitBootComplete, and saves the settings at
 * shutdown.
 */
#include "Gameplay/QV_GameInstance.h"

#include "Settings/QV_GameUserSettings.h"

UQV_GameInstance::UQV_GameInstance(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bIsInExpoMode = false;
}

void UQV_GameInstance::Init()
{
	Super::Init();

	UQV_GameUserSettings* const Settings = Cast<UQV_GameUserSettings>(UGameUserSettings::GetGameUserSettings());
	// The cast fails when the engine's settings object is of another class; start-up then goes on
	// without applying anything here.
	if (!Settings)
	{
		return;
	}
	if (Settings->bIsInitBootComplete)
	{
		Settings->ApplySettings(false);
		// After the apply, so that the game's stored cap replaces the engine's own frame-rate limit.
		Settings->SetFPSLimit(Settings->FPSLimit, Settings->FPSLimitIndex);
	}
	else
	{
		// The defaults have to be in place before ApplySettings, which puts them into effect.
		Settings->SetInitialScreenSettings();
		Settings->ApplySettings(false);
		Settings->SetFPSLimit(60.0f, 1);
		Settings->bIsInitBootComplete = true;
	}
}

void UQV_GameInstance::Shutdown()
{
	Super::Shutdown();

	if (UGameUserSettings* const Settings = UGameUserSettings::GetGameUserSettings())
	{
		Settings->SaveSettings();
	}
}
