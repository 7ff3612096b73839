/*
 * Implements the file manager on top of the platform file layer. Opening wraps a platform handle
 * in a buffered archive, while changes to files first check the caller's flags and, where a
 * destination is written, create its folders. Searches hand a visitor to the platform's directory
 * walk and filter each entry by wildcard. The object has no state of its own, so each call asks
 * for the platform file again.
 */
#include "HAL/FileManagerGeneric.h"

#include "GenericPlatform/GenericPlatformFile.h"
#include "HAL/ArchiveFileGeneric.h"
#include "HAL/PlatformFileManager.h"
#include "HAL/PlatformMisc.h"
#include "HAL/PlatformProcess.h"
#include "Misc/Paths.h"

namespace
{
	TCHAR FoldCase(TCHAR Char)
	{
		return (Char >= TEXT('A') && Char <= TEXT('Z')) ? static_cast<TCHAR>(Char + 32) : Char;
	}

	// Collects the entries of a directory walk that have the wanted kind and a matching name.
	// Result is the caller's array, held by reference, so it must outlive the walk.
	class FFileMatch final : public FDirectoryVisitor
	{
	public:
		FFileMatch(TArray<FString>& InResult, const FString& InWildcard, bool bInFiles, bool bInDirectories, bool bInFullPaths)
		    : Result(InResult), Wildcard(InWildcard), bFiles(bInFiles), bDirectories(bInDirectories), bFullPaths(bInFullPaths)
		{
		}

		bool Visit(const TCHAR* FilenameOrDirectory, bool bIsDirectory) override
		{
			if ((bIsDirectory && bDirectories) || (!bIsDirectory && bFiles))
			{
				const FString Path(FilenameOrDirectory);
				// The wildcard is tested against the last path component only, even when full
				// paths are collected.
				const FString Name = FPaths::GetCleanFilename(Path);
				if (FFileManagerGeneric::MatchesWildcard(Name, Wildcard))
				{
					Result.Add(bFullPaths ? Path : Name);
				}
			}
			// Returned for rejected entries too, so that the walk goes on.
			return true;
		}

	private:
		TArray<FString>& Result;
		FString Wildcard;
		bool bFiles;
		bool bDirectories;
		bool bFullPaths;
	};
}

IFileManager& IFileManager::Get()
{
	static FFileManagerGeneric FileManager;
	return FileManager;
}

IPlatformFile& FFileManagerGeneric::GetLowLevel()
{
	return FPlatformFileManager::Get().GetPlatformFile();
}

// The archive takes over the handle, and the caller owns the archive. Null means the file could
// not be opened or measured.
FArchive* FFileManagerGeneric::CreateFileReader(const TCHAR* Filename, uint32 ReadFlags)
{
	IFileHandle* Handle = GetLowLevel().OpenRead(Filename, (ReadFlags & FILEREAD_AllowWrite) != 0);
	if (!Handle)
	{
		return nullptr;
	}
	// Taken once: the reader treats this size as the end of the file, even if the file grows
	// later.
	const int64 Size = Handle->Size();
	if (Size < 0)
	{
		// No archive owns the handle yet, so it has to be released here.
		delete Handle;
		return nullptr;
	}
	return new FArchiveFileReaderGeneric(Handle, Filename, Size);
}

// The refusals come before anything on disk is touched, so a call turned down by its flags leaves
// no new folders behind. The caller owns the returned archive.
FArchive* FFileManagerGeneric::CreateFileWriter(const TCHAR* Filename, uint32 WriteFlags)
{
	IPlatformFile& PlatformFile = GetLowLevel();
	if ((WriteFlags & FILEWRITE_NoReplaceExisting) && PlatformFile.FileExists(Filename))
	{
		return nullptr;
	}
	if (PlatformFile.IsReadOnly(Filename))
	{
		// Refused even where the process could write it anyway (as root), so the flag means the same everywhere.
		if (!(WriteFlags & FILEWRITE_EvenIfReadOnly))
		{
			return nullptr;
		}
		// The flag is not put back after writing, so the file stays writable.
		PlatformFile.SetReadOnly(Filename, false);
	}
	const FString Folder = FPaths::GetPath(FString(Filename));
	if (!Folder.IsEmpty())
	{
		// The result is not checked here; if the folder is still missing, OpenWrite decides the
		// outcome.
		PlatformFile.CreateDirectoryTree(*Folder);
	}
	const bool bAppend = (WriteFlags & FILEWRITE_Append) != 0;
	IFileHandle* Handle = PlatformFile.OpenWrite(Filename, bAppend, (WriteFlags & FILEWRITE_AllowRead) != 0);
	if (!Handle)
	{
		return nullptr;
	}
	// When appending, the handle's position after opening becomes the start, so Tell counts the
	// bytes already in the file.
	return new FArchiveFileWriterGeneric(Handle, Filename, bAppend ? Handle->Tell() : 0);
}

// A missing file counts as success unless RequireExists is set.
bool FFileManagerGeneric::Delete(const TCHAR* Filename, bool RequireExists, bool EvenReadOnly, bool /*Quiet*/)
{
	IPlatformFile& PlatformFile = GetLowLevel();
	if (!PlatformFile.FileExists(Filename))
	{
		return !RequireExists;
	}
	if (PlatformFile.IsReadOnly(Filename))
	{
		if (!EvenReadOnly)
		{
			return false;
		}
		PlatformFile.SetReadOnly(Filename, false);
	}
	return PlatformFile.DeleteFile(Filename);
}

bool FFileManagerGeneric::Move(const TCHAR* Dest, const TCHAR* Src, bool Replace, bool EvenIfReadOnly, bool /*Attributes*/, bool /*bDoNotRetryOrError*/)
{
	IPlatformFile& PlatformFile = GetLowLevel();
	// Checked before the read-only flag is cleared, so a refused move leaves the destination as it
	// was.
	if (!Replace && PlatformFile.FileExists(Dest))
	{
		return false;
	}
	// Renaming over a read-only file works on this platform; as for writers, only EvenIfReadOnly allows it.
	if (PlatformFile.IsReadOnly(Dest))
	{
		if (!EvenIfReadOnly)
		{
			return false;
		}
		PlatformFile.SetReadOnly(Dest, false);
	}
	const FString Folder = FPaths::GetPath(FString(Dest));
	if (!Folder.IsEmpty())
	{
		PlatformFile.CreateDirectoryTree(*Folder);
	}
	return PlatformFile.MoveFile(Dest, Src);
}

// Reports a COPY_ code rather than a bool. Destination folders are created only after the Replace
// check has passed.
uint32 FFileManagerGeneric::Copy(const TCHAR* Dest, const TCHAR* Src, bool Replace, bool EvenIfReadOnly, bool /*Attributes*/)
{
	IPlatformFile& PlatformFile = GetLowLevel();
	if (!Replace && PlatformFile.FileExists(Dest))
	{
		return COPY_Fail;
	}
	if (EvenIfReadOnly && PlatformFile.IsReadOnly(Dest))
	{
		PlatformFile.SetReadOnly(Dest, false);
	}
	const FString Folder = FPaths::GetPath(FString(Dest));
	if (!Folder.IsEmpty())
	{
		PlatformFile.CreateDirectoryTree(*Folder);
	}
	return PlatformFile.CopyFile(Dest, Src) ? COPY_OK : COPY_Fail;
}

bool FFileManagerGeneric::MakeDirectory(const TCHAR* Path, bool Tree)
{
	return Tree ? GetLowLevel().CreateDirectoryTree(Path) : GetLowLevel().CreateDirectory(Path);
}

// A missing directory counts as success unless RequireExists is set. Tree also removes the
// contents.
bool FFileManagerGeneric::DeleteDirectory(const TCHAR* Path, bool RequireExists, bool Tree)
{
	IPlatformFile& PlatformFile = GetLowLevel();
	if (!PlatformFile.DirectoryExists(Path))
	{
		return !RequireExists;
	}
	return Tree ? PlatformFile.DeleteDirectoryRecursively(Path) : PlatformFile.DeleteDirectory(Path);
}

bool FFileManagerGeneric::FileExists(const TCHAR* Filename)
{
	return GetLowLevel().FileExists(Filename);
}

bool FFileManagerGeneric::DirectoryExists(const TCHAR* InDirectory)
{
	return GetLowLevel().DirectoryExists(InDirectory);
}

int64 FFileManagerGeneric::FileSize(const TCHAR* Filename)
{
	return GetLowLevel().FileSize(Filename);
}

FDateTime FFileManagerGeneric::GetTimeStamp(const TCHAR* Filename)
{
	return GetLowLevel().GetTimeStamp(Filename);
}

void FFileManagerGeneric::FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool Files, bool Directories)
{
	FString Pattern(Filename);
	FPaths::NormalizeFilename(Pattern);
	FString Wildcard = FPaths::GetCleanFilename(Pattern);
	FString Folder = FPaths::GetPath(Pattern);
	// Taken literally, "*.*" would miss names without a dot, so it is widened to "*".
	if (Wildcard.IsEmpty() || Wildcard.Equals(TEXT("*.*"), ESearchCase::CaseSensitive))
	{
		Wildcard = TEXT("*");
	}
	if (Folder.IsEmpty())
	{
		// A bare wildcard names the working directory; "/x" names the root folder.
		Folder = Pattern.StartsWith(TEXT("/")) ? FString(TEXT("/")) : FString(TEXT("."));
	}
	FFileMatch Match(FileNames, Wildcard, Files, Directories, false);
	GetLowLevel().IterateDirectory(*Folder, Match);
}

void FFileManagerGeneric::FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension)
{
	if (!Directory)
	{
		return;
	}
	FString Extension = FileExtension ? FString(FileExtension) : FString();
	if (Extension.StartsWith(TEXT(".")))
	{
		Extension = Extension.Mid(1);
	}
	FString Pattern(Directory);
	if (!Pattern.IsEmpty() && !Pattern.EndsWith(TEXT("/")) && !Pattern.EndsWith(TEXT("\\")))
	{
		Pattern.AppendChar(TEXT('/'));
	}
	Pattern += Extension.IsEmpty() ? FString(TEXT("*")) : FString(TEXT("*.")) + Extension;
	FindFiles(FoundFiles, *Pattern, true, false);
}

// Unlike FindFiles, this collects full paths, since names alone would not tell the subfolders
// apart. A null Filename matches every name.
void FFileManagerGeneric::FindFilesRecursive(TArray<FString>& FileNames, const TCHAR* StartDirectory, const TCHAR* Filename, bool Files, bool Directories, bool bClearFileNames)
{
	if (bClearFileNames)
	{
		FileNames.Empty();
	}
	FString Wildcard = Filename ? FString(Filename) : FString();
	if (Wildcard.IsEmpty() || Wildcard.Equals(TEXT("*.*"), ESearchCase::CaseSensitive))
	{
		Wildcard = TEXT("*");
	}
	FFileMatch Match(FileNames, Wildcard, Files, Directories, true);
	GetLowLevel().IterateDirectoryRecursively(StartDirectory, Match);
}

bool FFileManagerGeneric::IterateDirectory(const TCHAR* Directory, FDirectoryVisitor& Visitor)
{
	return GetLowLevel().IterateDirectory(Directory, Visitor);
}

bool FFileManagerGeneric::IterateDirectoryRecursively(const TCHAR* Directory, FDirectoryVisitor& Visitor)
{
	return GetLowLevel().IterateDirectoryRecursively(Directory, Visitor);
}

// The root folder and its parents only decide whether the path can be made relative; the result is
// relative to BaseDir. Relative input comes back normalized and otherwise unchanged.
FString FFileManagerGeneric::ConvertToRelativePath(const TCHAR* Filename)
{
	FString RelativePath(Filename);
	FPaths::NormalizeFilename(RelativePath);
	if (FPaths::IsRelative(RelativePath))
	{
		return RelativePath;
	}

	// The root, then each of its parents up to the topmost ("/" or "C:/").
	FString Candidate(FPlatformMisc::RootDir());
	FPaths::NormalizeFilename(Candidate);
	while (!Candidate.IsEmpty())
	{
		if (RelativePath.StartsWith(Candidate, ESearchCase::IgnoreCase))
		{
			FPaths::MakePathRelativeTo(RelativePath, FPlatformProcess::BaseDir());
			return RelativePath;
		}
		// Dropping the last character first skips the closing slash. "/work/game/" becomes
		// "/work/", then "/", then empty, which ends the loop.
		const FString Trimmed = Candidate.LeftChop(1);
		const int32 Slash = Trimmed.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
		Candidate = Slash == INDEX_NONE ? FString() : Candidate.Left(Slash + 1);
	}
	// No shared parent, as with a path on another drive, so the path stays absolute.
	return RelativePath;
}

FString FFileManagerGeneric::ConvertToAbsolutePathForExternalAppForRead(const TCHAR* Filename)
{
	return GetLowLevel().ConvertToAbsolutePathForExternalAppForRead(Filename);
}

FString FFileManagerGeneric::ConvertToAbsolutePathForExternalAppForWrite(const TCHAR* Filename)
{
	return GetLowLevel().ConvertToAbsolutePathForExternalAppForWrite(Filename);
}

bool FFileManagerGeneric::MatchesWildcard(const FString& Name, const FString& Wildcard)
{
	// Iterative matching with one backtrack point: linear in practice and never recursive.
	int32 N = 0;
	// W walks the wildcard. StarW remembers the latest "*" and StarN the first character of Name
	// that this star has not taken.
	int32 W = 0;
	int32 StarW = INDEX_NONE;
	int32 StarN = 0;
	while (N < Name.Len())
	{
		if (W < Wildcard.Len() && (Wildcard[W] == TEXT('?') || FoldCase(Wildcard[W]) == FoldCase(Name[N])))
		{
			++N;
			++W;
		}
		else if (W < Wildcard.Len() && Wildcard[W] == TEXT('*'))
		{
			// The star takes nothing at first; a later mismatch makes it take more.
			StarW = W++;
			StarN = N;
		}
		else if (StarW != INDEX_NONE)
		{
			// Lets the star take one more character and retries behind it. For "a.b.c" and "*.c",
			// the first dot matches but "b" fails against "c", so the star grows to "a.b" and the
			// rest matches.
			W = StarW + 1;
			N = ++StarN;
		}
		else
		{
			return false;
		}
	}
	// Name is used up, and stars left at the end may match nothing. Any other leftover means no
	// match.
	while (W < Wildcard.Len() && Wildcard[W] == TEXT('*'))
	{
		++W;
	}
	return W == Wildcard.Len();
}
