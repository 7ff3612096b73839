#include "EngineLoop.h"

#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/GameUserSettings.h"
#include "Framework/Application/SlateApplication.h"
#include "HAL/IConsoleManager.h"
#include "HAL/PlatformTime.h"

#include "Misc/CoreStartup.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"
#include "Windows/WindowsDialogs.h"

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

	// The game thread is a single-threaded apartment, as the shell's dialogs require of their caller.
	bComInitialized = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));

	ProcessNewlyLoadedUObjects();

	// The user-interface application exists before any module starts, as modules may use it at start-up.
	FSlateApplication::Create();

	if (!ModuleLoader.ReadDescriptors(FPaths::GetProjectFilePath(), OutError) || !ModuleLoader.LoadAllPhases(OutError))
	{
		return false;
	}
	// Statically linked modules registered their types before main; this picks up anything a start-up added.
	ProcessNewlyLoadedUObjects();
	CreateEngine();
	return true;
}

void FEngineLoop::CreateEngine()
{
	Engine = NewObject<UGameEngine>(GetTransientPackage());
	Engine->AddToRoot();
	GEngine = Engine;
	// The classes the configuration names, so that the user settings can be reached before the game starts.
	Engine->InitializeObjectReferences();
}

UGameUserSettings* FEngineLoop::GetOrCreateUserSettings()
{
	return Engine ? Engine->GetGameUserSettings() : nullptr;
}

UGameUserSettings* FEngineLoop::GetUserSettings() const
{
	return bGameRunning ? Engine->GameUserSettings.Get() : nullptr;
}

UGameInstance* FEngineLoop::GetGameInstance() const
{
	return bGameRunning ? Engine->GameInstance.Get() : nullptr;
}

TOptional<bool> FEngineLoop::ReadFirstStartFlag()
{
	// The game's settings record that its first start has been handled; the engine's own settings know no such thing.
	UGameUserSettings* Settings = GetOrCreateUserSettings();
	const FBoolProperty* Flag = Settings ? CastField<FBoolProperty>(Settings->GetClass()->FindPropertyByName(TEXT("bIsInitBootComplete"))) : nullptr;
	if (!Flag)
	{
		return TOptional<bool>();
	}
	return !Flag->GetPropertyValue_InContainer(Settings);
}

void FEngineLoop::InitGame()
{
	if (!Engine || bGameRunning)
	{
		return;
	}
	// Read before the game instance starts, since its start-up is what records the first start.
	bFirstStart = ReadFirstStartFlag();
	Engine->Init(nullptr);
	bGameRunning = true;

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
	if (bGameRunning)
	{
		bGameRunning = false;
		Engine->PreExit();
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
	if (Engine)
	{
		GEngine = nullptr;
		Engine->RemoveFromRoot();
		Engine = nullptr;
	}
	CollectGarbage(RF_NoFlags);
	if (bComInitialized)
	{
		CoUninitialize();
		bComInitialized = false;
	}
	FCoreStartup::Exit();
	SavedAfter = FUserFileSnapshot::Take(SavedDir);
}

TArray<FString> FEngineLoop::GetUserFilesWritten() const
{
	return SavedAfter.WrittenSince(SavedBefore);
}
