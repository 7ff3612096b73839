/*
 * Supplies the file operations that can be built from a platform's basic ones: finding a file's
 * size, copying files, and walking, creating, copying and deleting folder trees. Tree operations
 * pass small visitors to IterateDirectoryRecursively, which wraps them so that each folder is
 * reported before its contents. Copying relies on that order to have a folder ready for its files,
 * and deletion reverses it.
 */
#include "GenericPlatform/GenericPlatformFile.h"

#include "Containers/Array.h"
#include "HAL/NativeFileSystem.h"
#include "HAL/NativeString.h"
#include "HAL/PlatformProcess.h"
#include "Misc/Paths.h"

#include <memory>
#include <vector>

// Measures by seeking to the end and reading the position there, then goes back to where the
// handle stood. Returns -1 if the position or the end cannot be reached.
int64 IFileHandle::Size()
{
	const int64 Current = Tell();
	if (Current < 0 || !SeekFromEnd(0))
	{
		return -1;
	}
	const int64 End = Tell();
	Seek(Current);
	return End;
}

namespace
{
	class FRecursiveVisitor final : public FDirectoryVisitor
	{
	public:
		FRecursiveVisitor(IPlatformFile& InPlatformFile, FDirectoryVisitor& InInner)
		    : PlatformFile(InPlatformFile), Inner(InInner)
		{
		}

		bool ShouldVisitLeafPathname(FStringView LeafFilename) override
		{
			return Inner.ShouldVisitLeafPathname(LeafFilename);
		}

		bool Visit(const TCHAR* FilenameOrDirectory, bool bIsDirectory) override
		{
			// The inner visitor sees a folder before it is entered, and a false from it keeps the
			// folder closed. The same object serves every level.
			return Inner.Visit(FilenameOrDirectory, bIsDirectory) && (!bIsDirectory || PlatformFile.IterateDirectory(FilenameOrDirectory, *this));
		}

	private:
		IPlatformFile& PlatformFile;
		FDirectoryVisitor& Inner;
	};

	// Gathers paths first, so that nothing is deleted while a folder is still being listed.
	class FCollectVisitor final : public FDirectoryVisitor
	{
	public:
		bool Visit(const TCHAR* FilenameOrDirectory, bool bIsDirectory) override
		{
			(bIsDirectory ? Directories : Files).Add(FString(FilenameOrDirectory));
			return true;
		}

		TArray<FString> Files;
		TArray<FString> Directories;
	};

	bool IsSameOrInside(const std::string& Candidate, const std::string& Folder)
	{
		if (Candidate == Folder)
		{
			return true;
		}
		// The closing slash makes the comparison stop at a whole name: "/data/mapsold" is not
		// inside "/data/maps". The root already ends in one.
		const std::string Prefix = (!Folder.empty() && Folder.back() == '/') ? Folder : Folder + "/";
		return Candidate.compare(0, Prefix.size(), Prefix) == 0;
	}

	class FCopyTreeVisitor final : public FDirectoryVisitor
	{
	public:
		FCopyTreeVisitor(IPlatformFile& InPlatformFile, const FString& InSourceRoot, const FString& InDestinationRoot, bool bInOverwrite)
		    : PlatformFile(InPlatformFile), SourceRoot(InSourceRoot), DestinationRoot(InDestinationRoot), bOverwrite(bInOverwrite)
		{
		}

		// Maps an entry to its place under the new root: with roots "Src/" and "Dst/",
		// "Src/a/b.txt" becomes "Dst/a/b.txt". Returning false ends the walk, so a copy that fails
		// midway leaves the entries already copied.
		bool Visit(const TCHAR* FilenameOrDirectory, bool bIsDirectory) override
		{
			// Only the leading source folder is swapped; the same text deeper in the path stays.
			const FString Entry(FilenameOrDirectory);
			const FString NewName = DestinationRoot + Entry.Mid(SourceRoot.Len());
			if (bIsDirectory)
			{
				return PlatformFile.CreateDirectoryTree(*NewName) || PlatformFile.DirectoryExists(*NewName);
			}
			if (PlatformFile.FileExists(*NewName))
			{
				if (!bOverwrite)
				{
					// An existing file fails the copy when overwriting is off; it is not skipped.
					return false;
				}
				PlatformFile.DeleteFile(*NewName);
			}
			return PlatformFile.CopyFile(*NewName, FilenameOrDirectory);
		}

	private:
		IPlatformFile& PlatformFile;
		FString SourceRoot;
		FString DestinationRoot;
		bool bOverwrite;
	};
}

bool IPlatformFile::IterateDirectoryRecursively(const TCHAR* Directory, FDirectoryVisitor& Visitor)
{
	FRecursiveVisitor Recursive(*this, Visitor);
	return IterateDirectory(Directory, Recursive);
}

bool IPlatformFile::DeleteDirectoryRecursively(const TCHAR* Directory)
{
	FCollectVisitor Collected;
	IterateDirectoryRecursively(Directory, Collected);
	for (const FString& File : Collected.Files)
	{
		DeleteFile(*File);
	}
	// Collected parents first, so the deepest folders go first.
	for (int32 Index = Collected.Directories.Num() - 1; Index >= 0; --Index)
	{
		DeleteDirectory(*Collected.Directories[Index]);
	}
	DeleteDirectory(Directory);
	// Single failures are not tracked; what counts is that the folder is gone. One that never
	// existed therefore gives true.
	return !DirectoryExists(Directory);
}

bool IPlatformFile::CopyFile(const TCHAR* To, const TCHAR* From, EPlatformFileRead ReadFlags, EPlatformFileWrite WriteFlags)
{
	// Opening the destination for writing would wipe the source if both names lead to the same
	// file, so this test must precede both opens.
	if (UE::Core::Native::IsSameFile(UE::Core::Native::ToNativePath(From), UE::Core::Native::ToNativePath(To)))
	{
		return false;
	}
	std::unique_ptr<IFileHandle> Source(OpenRead(From, ReadFlags == EPlatformFileRead::AllowWrite));
	if (!Source)
	{
		return false;
	}
	std::unique_ptr<IFileHandle> Destination(OpenWrite(To, false, WriteFlags == EPlatformFileWrite::AllowRead));
	if (!Destination)
	{
		return false;
	}
	int64 Remaining = Source->Size();
	std::vector<uint8> Buffer(1 << 20);
	// An unknown size of -1 fails here, while an empty file skips the loop and succeeds.
	bool bResult = Remaining >= 0;
	while (bResult && Remaining > 0)
	{
		// Reads at most 1 MiB at a time, so a file of 2.5 MiB takes two full chunks and one half.
		const int64 Chunk = Remaining < static_cast<int64>(Buffer.size()) ? Remaining : static_cast<int64>(Buffer.size());
		bResult = Source->Read(Buffer.data(), Chunk) && Destination->Write(Buffer.data(), Chunk);
		Remaining -= Chunk;
	}
	// Flush stands first so that it runs even after a failed chunk, and its own failure counts
	// too.
	bResult = Destination->Flush() && bResult;
	// The handle is closed before a partial file is deleted, since some platforms refuse to delete
	// an open file.
	Destination.reset();
	if (!bResult)
	{
		DeleteFile(To);
	}
	return bResult;
}

bool IPlatformFile::CreateDirectoryTree(const TCHAR* Directory)
{
	FString Path(Directory);
	FPaths::NormalizeFilename(Path);
	if (Path.IsEmpty())
	{
		return false;
	}
	if (DirectoryExists(*Path))
	{
		return true;
	}
	// Each prefix that ends before a "/" is one level; the first that exists ends the climb.
	TArray<FString> Missing;
	FString Level = Path;
	while (!Level.IsEmpty() && !DirectoryExists(*Level))
	{
		Missing.Add(Level);
		// Steps to the parent by passing trailing slashes, then the name, then repeated slashes:
		// "/a//b/" becomes "/a". Reaching position 0 leaves an empty level, which ends the climb.
		int32 Slash = Level.Len() - 1;
		while (Slash >= 0 && Level[Slash] == TEXT('/'))
		{
			--Slash;
		}
		while (Slash >= 0 && Level[Slash] != TEXT('/'))
		{
			--Slash;
		}
		while (Slash > 0 && Level[Slash - 1] == TEXT('/'))
		{
			--Slash;
		}
		Level = Slash > 0 ? Level.Left(Slash) : FString();
	}
	// Missing runs from the deepest level up, so it is walked backwards to create each parent
	// before its child. For "A/B/C" the order is "A", "A/B", "A/B/C".
	for (int32 Index = Missing.Num() - 1; Index >= 0; --Index)
	{
		CreateDirectory(*Missing[Index]);
	}
	// The outcome is judged by the folder's presence, so levels created meanwhile by another
	// process do no harm.
	return DirectoryExists(*Path);
}

bool IPlatformFile::CopyDirectoryTree(const TCHAR* DestinationDirectory, const TCHAR* Source, bool bOverwriteAllExisting)
{
	FString DestinationDir(DestinationDirectory);
	FPaths::NormalizeDirectoryName(DestinationDir);
	FString SourceDir(Source);
	FPaths::NormalizeDirectoryName(SourceDir);
	if (SourceDir.IsEmpty() || DestinationDir.IsEmpty() || !DirectoryExists(*SourceDir))
	{
		return false;
	}

	// Compared after resolving links, so no spelling of the same folder slips through.
	const std::string CanonicalSource = UE::Core::Native::CanonicalPath(UE::Core::Native::ToUtf8(SourceDir));
	const std::string CanonicalDestination = UE::Core::Native::CanonicalPath(UE::Core::Native::ToUtf8(DestinationDir));
	// A destination within the source would make the walk come upon its own copies. A path that
	// cannot be resolved is refused as well.
	if (CanonicalSource.empty() || CanonicalDestination.empty() || IsSameOrInside(CanonicalDestination, CanonicalSource))
	{
		return false;
	}

	if (!DirectoryExists(*DestinationDir) && !CreateDirectoryTree(*DestinationDir))
	{
		return false;
	}
	// Entry paths are the source folder joined with a name, so each starts with SourcePrefix.
	const FString SourcePrefix = SourceDir.EndsWith(TEXT("/")) ? SourceDir : SourceDir + TEXT("/");
	const FString DestinationPrefix = DestinationDir.EndsWith(TEXT("/")) ? DestinationDir : DestinationDir + TEXT("/");
	// Both prefixes end in a slash, so cutting the source prefix off an entry leaves a relative
	// path that can be joined directly.
	FCopyTreeVisitor Copier(*this, SourcePrefix, DestinationPrefix, bOverwriteAllExisting);
	return IterateDirectoryRecursively(*SourcePrefix, Copier);
}

FString IPlatformFile::ConvertToAbsolutePathForExternalAppForRead(const TCHAR* Filename)
{
	return FPaths::ConvertRelativePathToFull(FPlatformProcess::GetCurrentWorkingDirectory(), FString(Filename));
}

FString IPlatformFile::ConvertToAbsolutePathForExternalAppForWrite(const TCHAR* Filename)
{
	return ConvertToAbsolutePathForExternalAppForRead(Filename);
}
