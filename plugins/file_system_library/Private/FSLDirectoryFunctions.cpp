#include "FSLBPLibrary.h"

#include "FSLFileSystem.h"
#include "FSLNativePath.h"
#include "FSLPathRules.h"
#include "GenericPlatform/GenericPlatformFile.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformFileManager.h"

namespace
{
	IPlatformFile& PlatformFile()
	{
		return FPlatformFileManager::Get().GetPlatformFile();
	}

	// A tree copied onto or into itself, or into a folder that holds it, would write into the very
	// files it walks, and a move would then delete the copy with its source.
	bool AreSeparateTrees(const FString& Source, const FString& Destination)
	{
		std::string NativeSource;
		std::string NativeDestination;
		return FSLNativePath::ToUtf8(Source, NativeSource) && FSLNativePath::ToUtf8(Destination, NativeDestination) && !FSLFileSystem::TreesOverlap(NativeSource, NativeDestination);
	}

	bool MoveDirectoryTree(const FString& Source, const FString& Destination)
	{
		if (!AreSeparateTrees(Source, Destination))
		{
			return false;
		}
		IPlatformFile& Platform = PlatformFile();
		return Platform.CopyDirectoryTree(*Destination, *Source, true) && Platform.DeleteDirectoryRecursively(*Source);
	}
}

bool UFSLBPLibrary::DirectoryExists(FString DirectoryPath)
{
	return FSLNativePath::IsRepresentable(DirectoryPath) && PlatformFile().DirectoryExists(*DirectoryPath);
}

bool UFSLBPLibrary::CreateDirectory(FString NewDirectoryPath)
{
	return FSLNativePath::IsRepresentable(NewDirectoryPath) && PlatformFile().CreateDirectory(*NewDirectoryPath);
}

bool UFSLBPLibrary::CreateDirectoryTree(FString NewDirectoryTreePath)
{
	return FSLNativePath::IsRepresentable(NewDirectoryTreePath) && PlatformFile().CreateDirectoryTree(*NewDirectoryTreePath);
}

bool UFSLBPLibrary::DeleteDirectory(FString Directory, bool bRecursively)
{
	// A name that no directory can have names none that exists, which is what the result reports.
	if (!FSLNativePath::IsRepresentable(Directory))
	{
		return true;
	}
	if (bRecursively)
	{
		return PlatformFile().DeleteDirectoryRecursively(*Directory);
	}
	return PlatformFile().DeleteDirectory(*Directory);
}

bool UFSLBPLibrary::CopyDirectory(FString SourceDirectory, FString DestinationDirectory, bool bOverwriteExistingDirectory)
{
	if (!AreSeparateTrees(SourceDirectory, DestinationDirectory))
	{
		return false;
	}
	return PlatformFile().CopyDirectoryTree(*DestinationDirectory, *SourceDirectory, bOverwriteExistingDirectory);
}

bool UFSLBPLibrary::MoveDirectory(FString SourceDirectory, FString DestinationDirectory)
{
	return MoveDirectoryTree(SourceDirectory, DestinationDirectory);
}

bool UFSLBPLibrary::RenameDirectory(FString FullDirectoryPath, FString NewDirectoryName)
{
	// With a trailing separator the parent found would be the directory itself.
	if (FSLPathRules::EndsWithSeparator(FullDirectoryPath))
	{
		return false;
	}
	const int32 Separator = FSLPathRules::FindSeparator(FullDirectoryPath);
	const FString Parent = Separator == INDEX_NONE ? FString() : FullDirectoryPath.Left(Separator + 1);
	return MoveDirectoryTree(FullDirectoryPath, Parent + NewDirectoryName);
}

TArray<FString> UFSLBPLibrary::GetDirectoryContent(FString SourceDirectory, bool bFiles, bool bDirectories)
{
	TArray<FString> Names;
	const FString Wildcard = SourceDirectory + TEXT("/*.*");
	if (FSLNativePath::IsRepresentable(Wildcard))
	{
		IFileManager::Get().FindFiles(Names, *Wildcard, bFiles, bDirectories);
	}
	return Names;
}
