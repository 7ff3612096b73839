/*
 * Holds engine-wide services: the frame rate and VSync console variables, on-screen debug messages
 * and the user settings object. Init resolves the settings class from the engine ini, but the
 * object is created only when GetGameUserSettings is first called.
 */
#include "Engine/Engine.h"

#include "GameFramework/GameUserSettings.h"
#include "HAL/IConsoleManager.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/UObjectGlobals.h"

UEngine* GEngine = nullptr;

namespace
{
	TAutoConsoleVariable<float> CVarMaxFPS(TEXT("t.MaxFPS"), 0.0f, TEXT("Caps FPS to the given value.  Set to <= 0 to be uncapped."));
	TAutoConsoleVariable<int32> CVarVSync(TEXT("r.VSync"), 0, TEXT("0: VSync is disabled.(default)\n1: VSync is enabled."), ECVF_Scalability | ECVF_RenderThreadSafe);

	const TCHAR* const EngineSection = TEXT("/Script/Engine.Engine");
}

UEngine::UEngine(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UEngine::Init(IEngineLoop* InEngineLoop)
{
	InitializeObjectReferences();
}

void UEngine::InitializeObjectReferences()
{
	// Cleared first so that a failed lookup ends in the fallback below, not in a class left from
	// an earlier call.
	GameUserSettingsClass = nullptr;
	if (GConfig)
	{
		GConfig->GetString(EngineSection, TEXT("GameUserSettingsClassName"), GameUserSettingsClassName, GEngineIni);
	}
	if (!GameUserSettingsClassName.IsEmpty())
	{
		GameUserSettingsClass = StaticLoadClass(UGameUserSettings::StaticClass(), nullptr, *GameUserSettingsClassName);
	}
	if (!GameUserSettingsClass)
	{
		GameUserSettingsClass = UGameUserSettings::StaticClass();
	}
}

void UEngine::PreExit()
{
}

void UEngine::SetMaxFPS(const float MaxFPS)
{
	// The value is passed as text: %g keeps up to six significant digits and drops trailing zeros,
	// so 60.0f is sent as "60".
	CVarMaxFPS->Set(*FString::Printf(TEXT("%g"), MaxFPS), ECVF_SetByCode);
}

void UEngine::AddOnScreenDebugMessage(uint64 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop, const FVector2D& TextScale)
{
#if !UE_BUILD_SHIPPING
	if (!bEnableOnScreenDebugMessages)
	{
		return;
	}
	FScreenMessageString Message;
	Message.Key = Key;
	Message.ScreenMessage = DebugMessage;
	Message.DisplayColor = DisplayColor;
	Message.TimeToDisplay = TimeToDisplay;
	Message.CurrentTimeDisplayed = 0.0f;
	Message.TextScale = TextScale;
	// The key -1 means "no key": such messages go into an ordered list, where bNewerOnTop picks
	// the front or the back. For other keys that argument has no effect.
	if (Key == static_cast<uint64>(-1))
	{
		if (bNewerOnTop)
		{
			PriorityScreenMessages.Insert(MoveTemp(Message), 0);
		}
		else
		{
			PriorityScreenMessages.Add(MoveTemp(Message));
		}
	}
	else
	{
		ScreenMessages.Add(static_cast<int32>(Key), MoveTemp(Message));
	}
#endif
}

void UEngine::AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop, const FVector2D& TextScale)
{
	// Sign extension turns an int32 key of -1 into the 64-bit value the other overload compares
	// with.
	AddOnScreenDebugMessage(static_cast<uint64>(static_cast<int64>(Key)), TimeToDisplay, DisplayColor, DebugMessage, bNewerOnTop, TextScale);
}

void UEngine::ClearOnScreenDebugMessages()
{
	ScreenMessages.Empty();
	PriorityScreenMessages.Empty();
}

// Creates the settings on first use; the result is still null if creation failed, and the next
// call tries again.
UGameUserSettings* UEngine::GetGameUserSettings()
{
	if (!GameUserSettings)
	{
		CreateGameUserSettings();
	}
	return GameUserSettings;
}

const UGameUserSettings* UEngine::GetGameUserSettings() const
{
	// The cast selects the non-const overload; without it this function would call itself forever.
	return const_cast<UEngine*>(this)->GetGameUserSettings();
}

void UEngine::CreateGameUserSettings()
{
	// The class is still null if settings are requested before Init, hence the second fallback.
	UClass* SettingsClass = GameUserSettingsClass ? GameUserSettingsClass.Get() : UGameUserSettings::StaticClass();
	GameUserSettings = NewObject<UGameUserSettings>(GetTransientPackage(), SettingsClass);
	if (!GameUserSettings)
	{
		return;
	}
	// Defaults go in first so that loaded values replace them, not the other way round.
	GameUserSettings->SetToDefaults();
	GameUserSettings->LoadSettings();
}
