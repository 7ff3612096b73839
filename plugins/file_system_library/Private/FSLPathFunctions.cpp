/*
 * Blueprint-facing path helpers that work on text and engine folders without checking that
 * anything exists. Joining and splitting go through FSLPathRules, so the separator rules stay the
 * same throughout.
 */
#include "FSLBPLibrary.h"

#include "FSLPathRules.h"
#include "HAL/PlatformProcess.h"
#include "Misc/Paths.h"

FString UFSLBPLibrary::CreateFullPath(FString Directory, FString Name)
{
	// "C:/a" and "C:/a/" both give "C:/a/x.txt". An empty directory has no trailing separator, so
	// it gives "/x.txt".
	if (FSLPathRules::EndsWithSeparator(Directory))
	{
		return Directory + Name;
	}
	return Directory + TEXT("/") + Name;
}

void UFSLBPLibrary::GetDirectoryAndFileFromString(FString InputString, FString& Directory, FString& File)
{
	FSLPathRules::SplitDirectoryAndFile(InputString, Directory, File);
}

FString UFSLBPLibrary::GetDirectoryFromString(FString InputString)
{
	FString Directory;
	FString File;
	FSLPathRules::SplitDirectoryAndFile(InputString, Directory, File);
	return Directory;
}

FString UFSLBPLibrary::GetFileFromDirectoryString(FString Directory)
{
	const int32 Separator = FSLPathRules::FindSeparator(Directory);
	if (Separator == INDEX_NONE)
	{
		return Directory;
	}
	// The separator stays in the result: "C:/a/x.txt" gives "/x.txt", whereas
	// SplitDirectoryAndFile gives "x.txt".
	return Directory.RightChop(Separator);
}

FString UFSLBPLibrary::GetExtensionFromString(FString File)
{
	return FSLPathRules::ExtensionOf(File);
}

FString UFSLBPLibrary::GetPlatformPathSlashCharacter()
{
	return TEXT("\\");
}

FString UFSLBPLibrary::GetGameContentDirectory()
{
	return FPaths::ConvertRelativePathToFull(FPaths::ProjectContentDir());
}

FString UFSLBPLibrary::GetGameDirectoryRoot()
{
	return FPaths::ConvertRelativePathToFull(FPaths::RootDir());
}

FString UFSLBPLibrary::GetGameExecutableDirectory()
{
	return FPlatformProcess::BaseDir();
}

FString UFSLBPLibrary::GetGameSavedDirectory()
{
	return FPaths::ConvertRelativePathToFull(FPaths::ProjectSavedDir());
}

FString UFSLBPLibrary::GetGameUprojectRoot()
{
	const FString& ProjectFilePath = FPaths::GetProjectFilePath();
	int32 Slash = INDEX_NONE;
	if (ProjectFilePath.FindLastChar(TEXT('/'), Slash))
	{
		// The slash is left out, so "/g/p/p.uproject" gives "/g/p"; a project path without "/"
		// gives an empty text.
		return ProjectFilePath.Left(Slash);
	}
	return FString();
}
