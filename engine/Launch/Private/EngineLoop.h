#pragma once

#include "CoreMinimal.h"
#include "ProjectModuleLoader.h"
#include "UserFileSnapshot.h"

class UGameEngine;
class UGameInstance;
class UGameUserSettings;
class UWorld;

// One run of the engine, in the engine's order: PreInit (command line and paths, configuration, COM on the game
// thread, the registered types, the user-interface application, the modules of the project's descriptors, the engine
// object), InitGame (the engine's start-up: user settings and the game instance, then the game world), Tick once per
// frame, ExitGame (the engine's PreExit, which shuts the game instance down), Exit (modules in reverse order, a last
// garbage collection, the configuration written). Static registration has run before main.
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

	// The engine's user-settings object (GEngine's), made on first request from the class the configuration names;
	// null before PreInit has made the engine.
	UGameUserSettings* GetOrCreateUserSettings();

	void InitGame();
	void Tick();
	void ExitGame();
	void Exit();

	const TArray<FLoadedProjectModule>& GetLoadedModules() const { return ModuleLoader.GetLoadedModules(); }
	// Null until InitGame and after ExitGame.
	UGameUserSettings* GetUserSettings() const;
	UGameInstance* GetGameInstance() const;
	// Set by InitGame: whether the game took its first-start path; unset when its settings keep no such flag.
	TOptional<bool> WasFirstStart() const { return bFirstStart; }
	int32 GetFramesTicked() const { return FramesTicked; }
	// The files under the saved folder that this run wrote, relative to it; complete after Exit.
	TArray<FString> GetUserFilesWritten() const;

private:
	void CreateEngine();
	TOptional<bool> ReadFirstStartFlag();

	FProjectModuleLoader ModuleLoader;
	UGameEngine* Engine = nullptr;
	bool bComInitialized = false;
	bool bGameRunning = false;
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
