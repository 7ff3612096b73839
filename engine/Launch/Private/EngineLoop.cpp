#include "EngineLoop.h"

#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"
#include "HAL/IConsoleManager.h"
#include "HAL/PlatformTime.h"
#include "Misc/ConfigCacheIni.h"

#include "GameFrameworkCalls.h"
#include "Misc/CoreStartup.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"

#include <chrono>
#include <thread>

FEngineLoop::~FEngineLoop()
{
	Exit();
}

bool FEngineLoop::PreInit(int32 ArgC, char** ArgV, FString& OutError)
{
	bPreInitDone = true;
	// The command line, the base directory as the working directory (so the project's relative folders resolve as in
	// a shipped game), the configuration and the culture.
	FCoreStartup::PreInit(ArgC, ArgV);
	SavedDir = FPaths::ConvertRelativePathToFull(FPaths::ProjectSavedDir());
	SavedBefore = FUserFileSnapshot::Take(SavedDir);

	ProcessNewlyLoadedUObjects();

	// The user-interface application exists before any module starts, as modules may use it at start-up.
	FSlateApplication::Create();

	if (!ModuleLoader.ReadDescriptors(FPaths::GetProjectFilePath(), OutError) || !ModuleLoader.LoadAllPhases(OutError))
	{
		return false;
	}
	// Statically linked modules registered their types before main; this picks up anything a start-up added.
	ProcessNewlyLoadedUObjects();
	return true;
}

UGameUserSettings* FEngineLoop::GetOrCreateUserSettings()
{
	if (!bUserSettingsRequested)
	{
		bUserSettingsRequested = true;
		UserSettings.Reset(UE::Launch::GameFramework::GetGameUserSettings());
	}
	return UserSettings.Get();
}

TOptional<bool> FEngineLoop::ReadFirstStartFlag() const
{
	// The game's settings record that its first start has been handled; the engine's own settings know no such thing.
	UGameUserSettings* Settings = UserSettings.Get();
	const FBoolProperty* Flag = Settings ? CastField<FBoolProperty>(Settings->GetClass()->FindPropertyByName(TEXT("bIsInitBootComplete"))) : nullptr;
	if (!Flag)
	{
		return TOptional<bool>();
	}
	return !Flag->GetPropertyValue_InContainer(Settings);
}

void FEngineLoop::CreateGameInstance()
{
	UClass* InstanceClass = UGameInstance::StaticClass();
	FString ClassPath;
	if (GConfig && GConfig->GetString(TEXT("/Script/EngineSettings.GameMapsSettings"), TEXT("GameInstanceClass"), ClassPath, GEngineIni) && !ClassPath.IsEmpty())
	{
		UClass* Configured = StaticLoadClass(UGameInstance::StaticClass(), nullptr, *ClassPath);
		if (Configured && Configured->IsChildOf(UGameInstance::StaticClass()) && !Configured->HasAnyClassFlags(CLASS_Abstract))
		{
			InstanceClass = Configured;
		}
		else
		{
			// As the engine does: the game still runs, on the engine's own game instance.
			GameInstanceProblem = FString::Printf(TEXT("GameInstanceClass %s is not a game-instance class"), *ClassPath);
		}
	}
	GameInstance.Reset(NewObject<UGameInstance>(GetTransientPackage(), InstanceClass));
}

void FEngineLoop::InitGame()
{
	GetOrCreateUserSettings();
	bFirstStart = ReadFirstStartFlag();

	CreateGameInstance();
	if (GameInstance)
	{
		bGameInstanceStarted = UE::Launch::GameFramework::InitGameInstance(*GameInstance.Get());
	}

	World = UWorld::CreateWorld(EWorldType::Game, false, FName(TEXT("GameWorld")));
	if (World)
	{
		World->BeginPlay();
	}
	LastFrameTime = FPlatformTime::Seconds();
}

void FEngineLoop::Tick()
{
	// The frame-rate cap of "t.MaxFPS": a frame lasts at least 1/MaxFPS; zero or below runs uncapped.
	const IConsoleVariable* MaxFPS = IConsoleManager::Get().FindConsoleVariable(TEXT("t.MaxFPS"));
	const float Cap = MaxFPS ? MaxFPS->GetFloat() : 0.0f;
	if (Cap > 0.0f)
	{
		const double Wait = LastFrameTime + 1.0 / Cap - FPlatformTime::Seconds();
		if (Wait > 0.0)
		{
			std::this_thread::sleep_for(std::chrono::duration<double>(Wait));
		}
	}
	const double Now = FPlatformTime::Seconds();
	const float DeltaSeconds = static_cast<float>(Now - LastFrameTime);
	LastFrameTime = Now;

	if (World)
	{
		World->Tick(LEVELTICK_All, DeltaSeconds);
	}
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().Tick();
	}
	++FramesTicked;
}

void FEngineLoop::ExitGame()
{
	if (GameInstance)
	{
		if (bGameInstanceStarted)
		{
			UE::Launch::GameFramework::ShutdownGameInstance(*GameInstance.Get());
		}
		GameInstance.Reset();
	}
	if (World)
	{
		World->DestroyWorld(false);
		World = nullptr;
	}
}

void FEngineLoop::Exit()
{
	if (!bPreInitDone || bExited)
	{
		return;
	}
	bExited = true;
	ExitGame();
	FModuleManager::Get().UnloadModulesAtShutdown();
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Shutdown();
	}
	UserSettings.Reset();
	CollectGarbage(RF_NoFlags);
	FCoreStartup::Exit();
	SavedAfter = FUserFileSnapshot::Take(SavedDir);
}

TArray<FString> FEngineLoop::GetUserFilesWritten() const
{
	return SavedAfter.WrittenSince(SavedBefore);
}
