#pragma once

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "GameFramework/GameUserSettings.h"
#include "Math/IntPoint.h"

// The launcher's calls into the engine's user settings and game instance, by the engine's names. The Engine module
// grows these operations with the user-settings work; until its build has one of them, the step that needs it is
// skipped and the caller hears so, rather than the launcher carrying a second implementation of its own.
namespace UE::Launch::GameFramework
{
	template<typename TSettings = UGameUserSettings>
	TSettings* GetGameUserSettings()
	{
		if constexpr (requires { { TSettings::GetGameUserSettings() } -> std::convertible_to<TSettings*>; })
		{
			return TSettings::GetGameUserSettings();
		}
		else
		{
			return nullptr;
		}
	}

	template<typename TInstance = UGameInstance>
	bool InitGameInstance(TInstance& GameInstance)
	{
		if constexpr (requires { GameInstance.Init(); })
		{
			GameInstance.Init();
			return true;
		}
		else
		{
			return false;
		}
	}

	template<typename TInstance = UGameInstance>
	bool ShutdownGameInstance(TInstance& GameInstance)
	{
		if constexpr (requires { GameInstance.Shutdown(); })
		{
			GameInstance.Shutdown();
			return true;
		}
		else
		{
			return false;
		}
	}

	// What the settings object holds, as far as its class tells it.
	struct FAppliedSettings
	{
		TOptional<int32> WindowMode;
		TOptional<FIntPoint> Resolution;
		TOptional<bool> bVSync;
	};

	template<typename TSettings = UGameUserSettings>
	FAppliedSettings ReadAppliedSettings(const TSettings& Settings)
	{
		FAppliedSettings Result;
		if constexpr (requires { static_cast<int32>(Settings.GetFullscreenMode()); })
		{
			Result.WindowMode = static_cast<int32>(Settings.GetFullscreenMode());
		}
		if constexpr (requires { FIntPoint(Settings.GetScreenResolution()); })
		{
			Result.Resolution = FIntPoint(Settings.GetScreenResolution());
		}
		if constexpr (requires { static_cast<bool>(Settings.IsVSyncEnabled()); })
		{
			Result.bVSync = static_cast<bool>(Settings.IsVSyncEnabled());
		}
		return Result;
	}
}
