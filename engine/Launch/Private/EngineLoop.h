#pragma once

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "GameFramework/GameUserSettings.h"
#include "ProjectModuleLoader.h"
#include "UObject/StrongObjectPtr.h"
#include "UserFileSnapshot.h"

class UWorld;

// One run of the engine, in the engine's order: PreInit (command line and paths, configuration, the registered types,
// the user-interface application, the modules of the project's descriptors), InitGame (user settings, game instance start-up, the game world), Tick
// once per frame, ExitGame (game instance shut-down), Exit (modules in reverse order, a last garbage collection, the
// configuration written). Static registration has run before main.
class FEngineLoop
{
public:
	FEngineLoop() = default;
	FEngineLoop(const FEngineLoop&) = delete;
	FEngineLoop& operator=(const FEngineLoop&) = delete;
	~FEngineLoop();

	// False, with the reason, when the project's descriptors cannot be read or one of their modules cannot be loaded;
	// Exit must still be called.
	bool PreInit(int32 ArgC, char** ArgV, FString& OutError);

	// The engine's user-settings object, made on first request from the class the configuration names. Null while the
	// engine has none.
	UGameUserSettings* GetOrCreateUserSettings();

	void InitGame();
	void Tick();
	void ExitGame();
	void Exit();

	const TArray<FLoadedProjectModule>& GetLoadedModules() const { return ModuleLoader.GetLoadedModules(); }
	UGameUserSettings* GetUserSettings() const { return UserSettings.Get(); }
	UGameInstance* GetGameInstance() const { return GameInstance.Get(); }
	// Set by InitGame: whether the game took its first-start path; unset when nothing tells.
	TOptional<bool> WasFirstStart() const { return bFirstStart; }
	// Set by InitGame when the configured game-instance class could not be used.
	const FString& GetGameInstanceProblem() const { return GameInstanceProblem; }
	bool DidGameInstanceStart() const { return bGameInstanceStarted; }
	int32 GetFramesTicked() const { return FramesTicked; }
	// The files under the saved folder that this run wrote, relative to it; complete after Exit.
	TArray<FString> GetUserFilesWritten() const;

private:
	void CreateGameInstance();
	TOptional<bool> ReadFirstStartFlag() const;

	FProjectModuleLoader ModuleLoader;
	TStrongObjectPtr<UGameUserSettings> UserSettings;
	bool bUserSettingsRequested = false;
	TStrongObjectPtr<UGameInstance> GameInstance;
	FString GameInstanceProblem;
	bool bGameInstanceStarted = false;
	UWorld* World = nullptr;
	TOptional<bool> bFirstStart;
	int32 FramesTicked = 0;
	double LastFrameTime = 0.0;
	bool bPreInitDone = false;
	bool bExited = false;
	FString SavedDir;
	FUserFileSnapshot SavedBefore;
	FUserFileSnapshot SavedAfter;
};
