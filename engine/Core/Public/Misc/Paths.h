#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

#include <initializer_list>

// The engine's folders and path arithmetic.
//
// The project folders are relative to the base directory, as a packaged game holds them ("../../../Brevamir/Saved/"),
// and the working directory is the base directory (start-up sets it), so the operating system resolves them the same
// way. RootDir is absolute. Callers that need an absolute path pass the folder through ConvertRelativePathToFull.
class CORE_API FPaths
{
public:
	static FString RootDir();
	static FString EngineDir();
	static FString EngineContentDir();
	static FString EngineConfigDir();
	static FString ProjectDir();
	static FString ProjectContentDir();
	static FString ProjectConfigDir();
	static FString ProjectUserDir();
	static FString ProjectSavedDir();
	static FString ProjectPluginsDir();
	static FString ProjectLogDir();
	static FString SourceConfigDir();
	// The folder of the user's configuration files: the saved folder followed by "Config/".
	static FString GeneratedConfigDir();

	// The project file as the engine holds it; without an explicit one, "<ProjectDir><ProjectName>.uproject".
	static const FString& GetProjectFilePath();
	static void SetProjectFilePath(const FString& NewGameProjectFilePath);
	static bool IsProjectFilePathSet();

	// Keeps a path that starts with "/", "\" or a drive letter and a colon, puts any other behind the base directory
	// (or BasePath), turns every "\" into "/" and collapses "." and ".." segments. The empty result becomes "/".
	static FString ConvertRelativePathToFull(const FString& InPath);
	static FString ConvertRelativePathToFull(const FString& BasePath, const FString& InPath);

	// Removes "." segments and each ".." with the segment before it. Answers false and leaves the text as it was when
	// a ".." would climb above the start of the path.
	static bool CollapseRelativeDirectories(FString& InPath);

	// Rewrites InPath relative to the folder InRelativeTo (a trailing file name in InRelativeTo is ignored). False,
	// with InPath unchanged, when the two have no common root (different drives).
	static bool MakePathRelativeTo(FString& InPath, const TCHAR* InRelativeTo);

	// Every "\" becomes "/".
	static void NormalizeFilename(FString& InPath);

	// Every "\" becomes "/", then one trailing "/" is removed unless the text ends in "//" or ":/", or is "/" itself.
	static void NormalizeDirectoryName(FString& InPath);

	// The text after the last "." of the file-name part; the empty text when there is none.
	static FString GetExtension(const FString& InPath, bool bIncludeDot = false);
	// The part after the last "/" or "\".
	static FString GetCleanFilename(const FString& InPath);
	// The file name without the part from its last "."; with bRemovePath false the folder part stays.
	static FString GetBaseFilename(const FString& InPath, bool bRemovePath = true);
	// The part before the last "/" or "\", without that separator.
	static FString GetPath(const FString& InPath);
	// The last segment, ignoring a trailing separator.
	static FString GetPathLeaf(const FString& InPath);

	static bool FileExists(const FString& InPath);
	static bool DirectoryExists(const FString& InPath);
	static bool IsRelative(const FString& InPath);

	template<typename... PathTypes>
	static FString Combine(const PathTypes&... InPaths)
	{
		return CombineInternal({FString(InPaths)...});
	}

private:
	static FString CombineInternal(std::initializer_list<FString> Parts);
};
