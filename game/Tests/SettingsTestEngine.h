#pragma once

#include "CoreMinimal.h"
#include "Engine/GameEngine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/EngineTestEnvironment.h"
#include "Misc/FileHelper.h"
#include "UObject/GarbageCollection.h"

#include <gtest/gtest.h>

// A packaged-game root whose engine configuration names the game's classes, and a game engine over it. Settings
// are written by a previous "run" through WriteUserSettings; StartEngine and StopEngine are the launcher's calls.
class FSettingsTestEngine : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(Environment.IsValid());
		WriteEngineConfig(TEXT("[/Script/Engine.Engine]\nGameUserSettingsClassName=/Script/Quorvane.QV_GameUserSettings\n\n")
			TEXT("[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=/Script/Quorvane.QV_GameInstance\n\n")
			TEXT("[DisplayMetrics]\nFallbackPrimaryDisplayWidth=1280\nFallbackPrimaryDisplayHeight=720\n"));
	}

	void TearDown() override
	{
		StopEngine();
	}

	void WriteEngineConfig(const FString& Text)
	{
		ASSERT_TRUE(Environment.WriteProjectFile(TEXT("Config/DefaultEngine.ini"), Text));
		Environment.ReloadConfig();
	}

	void WriteUserSettings(const FString& Text)
	{
		ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *UserSettingsFile()));
		Environment.ReloadConfig();
	}

	FString UserSettingsFile() const
	{
		return Environment.GetUserConfigDir() + TEXT("GameUserSettings.ini");
	}

	// What the file on disk holds now, read by a fresh configuration.
	FString StoredValue(const TCHAR* Section, const TCHAR* Key)
	{
		Environment.ReloadConfig();
		FString Value;
		GConfig->GetString(Section, Key, Value, GGameUserSettingsIni);
		return Value;
	}

	UGameEngine* StartEngine(bool bInit = true)
	{
		Engine = NewObject<UGameEngine>(GetTransientPackage());
		Engine->AddToRoot();
		GEngine = Engine;
		if (bInit)
		{
			Engine->Init(nullptr);
		}
		return Engine;
	}

	void StopEngine()
	{
		if (!Engine)
		{
			return;
		}
		Engine->PreExit();
		Engine->RemoveFromRoot();
		Engine = nullptr;
		GEngine = nullptr;
		CollectGarbage(RF_NoFlags);
	}

	FEngineTestEnvironment Environment{TEXT("Quorvane")};
	UGameEngine* Engine = nullptr;
};
