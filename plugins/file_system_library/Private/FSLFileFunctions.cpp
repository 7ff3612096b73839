/*
 * Implements the library's operations on single files: find, create, open as an object, copy,
 * delete, move and rename. Each one builds a full path, converts it to a native one where the file
 * system helpers need it, and reports through bSuccess. Moving and renaming update the caller's
 * file object, while copying returns a new one. Renaming is a move within the same directory.
 */
#include "FSLBPLibrary.h"

#include "FSLFile.h"
#include "FSLFileSystem.h"
#include "FSLNativePath.h"
#include "FSLPathRules.h"
#include "Misc/Paths.h"

#include <fstream>

bool UFSLBPLibrary::FileExists(FString Directory, FString Name)
{
	const FString Path = CreateFullPath(MoveTemp(Directory), MoveTemp(Name));
	return FSLNativePath::IsRepresentable(Path) && FPaths::FileExists(Path);
}

void UFSLBPLibrary::CreateFile(FString Directory, FString Name, bool& bSuccess, UFSLFile*& NewCreatedFile)
{
	bSuccess = false;
	NewCreatedFile = nullptr;
	std::string NativePath;
	// Checked before the stream opens, so that an existing path that is not a regular file, such
	// as a directory or a device, is refused.
	if (!FSLNativePath::ToUtf8(CreateFullPath(Directory, Name), NativePath) || !FSLFileSystem::CanHoldFile(NativePath))
	{
		return;
	}
	// Opening with trunc creates a missing file and empties an existing one.
	std::ofstream Stream(NativePath, std::ios::out | std::ios::trunc);
	if (Stream.fail() || Stream.bad())
	{
		return;
	}
	bSuccess = true;
	NewCreatedFile = UFSLFile::MakeFileObject(Directory, Name);
}

void UFSLBPLibrary::ReadFile(FString Directory, FString Name, bool& bSuccess, UFSLFile*& ReadFile)
{
	bSuccess = FileExists(Directory, Name);
	if (bSuccess)
	{
		ReadFile = UFSLFile::MakeFileObject(Directory, Name);
	}
}

void UFSLBPLibrary::CopyFileObject(UFSLFile* File, FString AbsoluteDestination, bool& bSuccess, UFSLFile*& CopiedFile)
{
	bSuccess = false;
	if (!File)
	{
		return;
	}
	std::string NativeSource;
	std::string NativeDestination;
	if (!FSLNativePath::ToUtf8(File->GetFullPath(), NativeSource) || !FSLNativePath::ToUtf8(AbsoluteDestination, NativeDestination) || !FSLFileSystem::CopyWholeFile(NativeSource, NativeDestination))
	{
		return;
	}
	FString DestinationDirectory;
	FString DestinationName;
	FSLPathRules::SplitDirectoryAndFile(AbsoluteDestination, DestinationDirectory, DestinationName);
	CopiedFile = UFSLFile::MakeFileObject(DestinationDirectory, DestinationName);
	bSuccess = true;
}

void UFSLBPLibrary::DeleteFileObject(UFSLFile* File, bool& bSuccess)
{
	bSuccess = false;
	if (!File)
	{
		return;
	}
	std::string NativePath;
	if (FSLNativePath::ToUtf8(File->GetFullPath(), NativePath))
	{
		FSLFileSystem::RemoveFile(NativePath);
	}
	// Success means that the file is gone, not that this call removed it, so deleting a file that
	// was already missing succeeds.
	bSuccess = !FileExists(File->Directory, File->Name);
}

void UFSLBPLibrary::MoveFileObject(UFSLFile* File, FString AbsoluteDestination, bool& bSuccess)
{
	bSuccess = false;
	if (!File)
	{
		return;
	}
	std::string NativeSource;
	std::string NativeDestination;
	// An existing destination makes the move fail; nothing is overwritten.
	if (!FSLNativePath::ToUtf8(File->GetFullPath(), NativeSource) || !FSLNativePath::ToUtf8(AbsoluteDestination, NativeDestination) || !FSLFileSystem::RenameWithoutReplacing(NativeSource, NativeDestination))
	{
		return;
	}
	FString DestinationDirectory;
	FString DestinationName;
	FSLPathRules::SplitDirectoryAndFile(AbsoluteDestination, DestinationDirectory, DestinationName);
	// The object is pointed at the new place only once a file is found there; otherwise it keeps
	// its old path.
	if (FileExists(DestinationDirectory, DestinationName))
	{
		File->PointAt(DestinationDirectory, DestinationName);
		bSuccess = true;
	}
}

void UFSLBPLibrary::RenameFileObject(UFSLFile* File, FString NewFileName, bool& bSuccess)
{
	bSuccess = false;
	if (!File)
	{
		return;
	}
	int32 Dot = INDEX_NONE;
	// A name without a dot takes over the current extension: "photo" becomes "photo.png" when
	// Extension is "png". Any dot counts, so "photo.jpg" and "v1.2" are used as given.
	const FString NewName = NewFileName.FindChar(TEXT('.'), Dot) ? NewFileName : NewFileName + TEXT(".") + File->Extension;
	MoveFileObject(File, CreateFullPath(File->Directory, NewName), bSuccess);
}
