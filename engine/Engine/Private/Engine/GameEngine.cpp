/*
 * Creates the game instance at startup and shuts it down at exit. The class comes from the engine
 * ini, with UGameInstance as the fallback.
 */
#include "Engine/GameEngine.h"

#include "Engine/GameInstance.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogGameEngine, Log, All);

UGameEngine::UGameEngine(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UGameEngine::Init(IEngineLoop* InEngineLoop)
{
	Super::Init(InEngineLoop);

	FString GameInstanceClassName;
	if (GConfig)
	{
		GConfig->GetString(TEXT("/Script/EngineSettings.GameMapsSettings"), TEXT("GameInstanceClass"), GameInstanceClassName, GEngineIni);
	}
	UClass* GameInstanceClass = GameInstanceClassName.IsEmpty() ? nullptr : StaticLoadClass(UGameInstance::StaticClass(), nullptr, *GameInstanceClassName);
	// An abstract class cannot be instantiated, so it is treated like one that failed to load. The
	// error is logged only if a name was configured.
	if (!GameInstanceClass || GameInstanceClass->HasAnyClassFlags(CLASS_Abstract))
	{
		if (!GameInstanceClassName.IsEmpty())
		{
			UE_LOG(LogGameEngine, Error, TEXT("Unable to load GameInstance Class '%s'. Falling back to generic UGameInstance."), *GameInstanceClassName);
		}
		GameInstanceClass = UGameInstance::StaticClass();
	}
	GameInstance = NewObject<UGameInstance>(this, GameInstanceClass);
	if (!GameInstance)
	{
		return;
	}
	GameInstance->Init();
	FString Error;
	// A missing player is logged but does not undo startup; the game instance stays.
	if (!GameInstance->CreateInitialPlayer(Error))
	{
		UE_LOG(LogGameEngine, Error, TEXT("%s"), *Error);
	}
}

void UGameEngine::PreExit()
{
	if (UGameInstance* const Instance = GameInstance)
	{
		// Cleared before Shutdown, so code run by it finds no current instance and a second
		// PreExit does nothing here.
		GameInstance = nullptr;
		Instance->Shutdown();
	}
	Super::PreExit();
}
