/*
 * Records the time and size of the files below a folder, keyed by their path relative to it, so
 * that two recordings can be compared. Contents are not read: a rewrite that keeps both time and
 * size goes unreported, as does a deleted file.
 */
#include "UserFileSnapshot.h"

#include "HAL/FileManager.h"
#include "Misc/Paths.h"

FUserFileSnapshot FUserFileSnapshot::Take(const FString& Directory)
{
	FUserFileSnapshot Snapshot;
	Snapshot.Directory = FPaths::ConvertRelativePathToFull(Directory);
	IFileManager& FileManager = IFileManager::Get();
	if (!FileManager.DirectoryExists(*Snapshot.Directory))
	{
		// A missing folder gives an empty snapshot, against which every file found later counts as
		// new.
		return Snapshot;
	}
	FString Base = Snapshot.Directory;
	if (!Base.EndsWith(TEXT("/")))
	{
		// MakePathRelativeTo drops what follows the last slash of its base, so without this one
		// the folder's own name would stay in the keys.
		Base.AppendChar(TEXT('/'));
	}
	TArray<FString> Found;
	FileManager.FindFilesRecursive(Found, *Snapshot.Directory, TEXT("*"), true, false);
	for (FString& File : Found)
	{
		FFileState State;
		State.TimeStamp = FileManager.GetTimeStamp(*File);
		State.Size = FileManager.FileSize(*File);
		FString Relative = FPaths::ConvertRelativePathToFull(File);
		FPaths::MakePathRelativeTo(Relative, *Base);
		Snapshot.Files.Add(MoveTemp(Relative), State);
	}
	return Snapshot;
}

TArray<FString> FUserFileSnapshot::WrittenSince(const FUserFileSnapshot& Earlier) const
{
	TArray<FString> Written;
	for (const TPair<FString, FFileState>& Entry : Files)
	{
		const FFileState* Before = Earlier.Files.Find(Entry.Key);
		if (!Before || Before->TimeStamp != Entry.Value.TimeStamp || Before->Size != Entry.Value.Size)
		{
			Written.Add(Entry.Key);
		}
	}
	Written.Sort();
	return Written;
}
