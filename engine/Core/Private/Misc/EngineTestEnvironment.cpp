/*
 * Builds a throwaway project in a temporary folder and points the process-wide command line,
 * project, config and culture at it, then restores them all on destruction. The constructor saves
 * each global before replacing it, and bValid, set last, tells the other methods whether there is
 * anything to use or undo. Because the state is global, environments that overlap must be
 * destroyed in reverse order of creation.
 */
#include "Misc/EngineTestEnvironment.h"

#include "GenericPlatform/GenericPlatformFile.h"
#include "HAL/NativeString.h"
#include "HAL/PlatformFileManager.h"
#include "HAL/PlatformMisc.h"
#include "HAL/PlatformProcess.h"
#include "Internationalization/Internationalization.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <cstdlib>
#include <string>
#include <vector>

FEngineTestEnvironment::FEngineTestEnvironment(const TCHAR* InProjectName)
    : ProjectName(InProjectName && *InProjectName ? InProjectName : TEXT("Brevamir"))
{
	const char* TempRoot = std::getenv("TMPDIR");
	std::string Template = std::string(TempRoot && *TempRoot ? TempRoot : "/tmp") + "/brevamir-test-XXXXXX";
	std::vector<char> Buffer(Template.begin(), Template.end());
	// mkdtemp replaces the X characters in place, so it needs a writable buffer that ends with a
	// zero.
	Buffer.push_back(0);
	if (!mkdtemp(Buffer.data()))
	{
		// Nothing global has changed yet, and bValid stays false, so the destructor has nothing to
		// restore.
		return;
	}
	// The trailing slash lets the path getters simply append names.
	RootDir = UE::Core::Native::FromUtf8(std::string(Buffer.data())) + TEXT("/");

	IPlatformFile& PlatformFile = FPlatformFileManager::GetPhysicalPlatformFile();
	const FString Project = GetProjectDir();
	for (const FString& Folder : {GetBaseDir(), GetConfigDir(), GetContentDir(), Project + TEXT("Plugins/"), GetSavedDir(), RootDir + TEXT("Engine/")})
	{
		PlatformFile.CreateDirectoryTree(*Folder);
	}
	FFileHelper::SaveStringToFile(FString(TEXT("{\n\t\"FileVersion\": 3,\n\t\"EngineAssociation\": \"5.5\"\n}\n")), *(Project + ProjectName + TEXT(".uproject")));

	PreviousCommandLine = FCommandLine::Get();
	PreviousWorkingDirectory = FPlatformProcess::GetCurrentWorkingDirectory();
	PreviousProjectName = FApp::GetProjectName();
	// The path is asked for just when one is set; an empty string stands for none and is handed
	// back as such by the destructor.
	PreviousProjectFilePath = FPaths::IsProjectFilePathSet() ? FPaths::GetProjectFilePath() : FString();
	PreviousConfig = GConfig;
	PreviousEngineIni = GEngineIni;
	PreviousGameIni = GGameIni;
	PreviousGameUserSettingsIni = GGameUserSettingsIni;
	PreviousCulture = FInternationalization::Get().GetCurrentCulture()->GetName();

	FCommandLine::Set(*(FString(TEXT("-basedir=\"")) + GetBaseDir() + TEXT("\"")));
	FApp::SetProjectName(*ProjectName);
	FPaths::SetProjectFilePath(FString());
	FPlatformProcess::SetCurrentWorkingDirectoryToBaseDir();
	// From here PreviousConfig is what keeps hold of the old config object. Clearing the global
	// lets the setup start without it.
	GConfig = nullptr;
	FConfigCacheIni::InitializeConfigSystem();
	FInternationalization::Get().SetCurrentCulture(FInternationalization::Get().GetDefaultCulture()->GetName());
	bValid = true;
}

FEngineTestEnvironment::~FEngineTestEnvironment()
{
	if (!bValid)
	{
		return;
	}
	// Frees the config made for this environment before the saved pointer is put back; the other
	// order would delete the caller's config.
	delete GConfig;
	GConfig = PreviousConfig;
	GEngineIni = PreviousEngineIni;
	GGameIni = PreviousGameIni;
	GGameUserSettingsIni = PreviousGameUserSettingsIni;
	FInternationalization::Get().SetCurrentCulture(PreviousCulture);
	// The process leaves the temporary tree before the tree is deleted below.
	FPlatformProcess::SetCurrentWorkingDirectory(PreviousWorkingDirectory);
	FCommandLine::Set(*PreviousCommandLine);
	FApp::SetProjectName(*PreviousProjectName);
	FPaths::SetProjectFilePath(PreviousProjectFilePath);
	// LeftChop(1) removes the trailing slash that the constructor added.
	FPlatformFileManager::GetPhysicalPlatformFile().DeleteDirectoryRecursively(*RootDir.LeftChop(1));
}

FString FEngineTestEnvironment::GetProjectDir() const
{
	return RootDir + ProjectName + TEXT("/");
}

FString FEngineTestEnvironment::GetBaseDir() const
{
	return GetProjectDir() + TEXT("Binaries/Linux/");
}

FString FEngineTestEnvironment::GetConfigDir() const
{
	return GetProjectDir() + TEXT("Config/");
}

FString FEngineTestEnvironment::GetContentDir() const
{
	return GetProjectDir() + TEXT("Content/");
}

FString FEngineTestEnvironment::GetSavedDir() const
{
	return GetProjectDir() + TEXT("Saved/");
}

FString FEngineTestEnvironment::GetUserConfigDir() const
{
	return GetSavedDir() + TEXT("Config/Linux/");
}

// RelativePath starts at the project folder, for example "Config/" plus a file name. Call
// ReloadConfig after writing a config file to start again from a fresh config.
bool FEngineTestEnvironment::WriteProjectFile(const FString& RelativePath, const FString& Text) const
{
	return bValid && FFileHelper::SaveStringToFile(Text, *(GetProjectDir() + RelativePath), FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM);
}

void FEngineTestEnvironment::ReloadConfig()
{
	if (!bValid)
	{
		return;
	}
	// Pointers taken from the old GConfig are invalid after this. The config saved by the
	// constructor is not affected.
	delete GConfig;
	GConfig = nullptr;
	FConfigCacheIni::InitializeConfigSystem();
}
