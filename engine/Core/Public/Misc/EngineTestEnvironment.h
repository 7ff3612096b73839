#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

class FConfigCacheIni;

// For tests: a packaged-game root in a fresh temporary folder, and the engine pointed at it while this object lives.
//
//     <root>/<Project>/Binaries/Linux/      the base directory and the working directory
//     <root>/<Project>/<Project>.uproject
//     <root>/<Project>/{Config,Content,Plugins,Saved}/
//     <root>/Engine/
//
// The constructor sets "-basedir=" and the project name, changes to the base directory and starts a configuration
// of its own (GConfig) over the root's files, with the current culture at the user's default. The destructor puts
// back the command line, the project name, the working directory, the previous GConfig and the previous culture,
// and deletes the root with everything in it. Console variables are process-wide and not reset.
class CORE_API FEngineTestEnvironment
{
public:
	explicit FEngineTestEnvironment(const TCHAR* ProjectName = TEXT("Brevamir"));
	~FEngineTestEnvironment();
	FEngineTestEnvironment(const FEngineTestEnvironment&) = delete;
	FEngineTestEnvironment& operator=(const FEngineTestEnvironment&) = delete;

	// False when the temporary root could not be made; the engine is then left as it was.
	bool IsValid() const { return bValid; }

	// Absolute, each ending in "/".
	const FString& GetRootDir() const { return RootDir; }
	FString GetProjectDir() const;
	FString GetBaseDir() const;
	FString GetConfigDir() const;
	FString GetContentDir() const;
	FString GetSavedDir() const;
	// <Saved>/Config/Linux/: where the user's configuration files go.
	FString GetUserConfigDir() const;

	// Writes Text as UTF-8 to a path under the project folder ("Config/DefaultGame.ini"), creating its folders.
	bool WriteProjectFile(const FString& RelativePath, const FString& Text) const;

	// A fresh GConfig read from the files on disk now; what the old one held in memory is dropped, not written.
	void ReloadConfig();

private:
	bool bValid = false;
	FString RootDir;
	FString ProjectName;

	FString PreviousCommandLine;
	FString PreviousWorkingDirectory;
	FString PreviousProjectName;
	FString PreviousProjectFilePath;
	FConfigCacheIni* PreviousConfig = nullptr;
	FString PreviousEngineIni;
	FString PreviousGameIni;
	FString PreviousGameUserSettingsIni;
	FString PreviousCulture;
};
