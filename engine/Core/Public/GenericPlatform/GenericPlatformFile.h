#pragma once

#include "CoreTypes.h"
#include "Containers/StringView.h"
#include "Containers/UnrealString.h"
#include "Misc/DateTime.h"

// An open file. Reads and writes move the position; every operation answers whether it worked.
class CORE_API IFileHandle
{
public:
	virtual ~IFileHandle() = default;

	virtual int64 Tell() = 0;
	virtual bool Seek(int64 NewPosition) = 0;
	// NewPositionRelativeToEnd is zero or negative.
	virtual bool SeekFromEnd(int64 NewPositionRelativeToEnd = 0) = 0;
	virtual bool Read(uint8* Destination, int64 BytesToRead) = 0;
	virtual bool Write(const uint8* Source, int64 BytesToWrite) = 0;
	// With bFullFlush the bytes (and the file's size) are on the storage device when this returns.
	virtual bool Flush(const bool bFullFlush = false) = 0;
	virtual bool Truncate(int64 NewSize) = 0;
	virtual int64 Size();
};

enum class EDirectoryVisitorFlags : uint8
{
	None = 0,
	ThreadSafe = 1 << 0,
};

// Called once for each entry of a folder that IPlatformFile::IterateDirectory walks.
class CORE_API FDirectoryVisitor
{
public:
	FDirectoryVisitor(EDirectoryVisitorFlags InDirectoryVisitorFlags = EDirectoryVisitorFlags::None)
	    : DirectoryVisitorFlags(InDirectoryVisitorFlags)
	{
	}
	virtual ~FDirectoryVisitor() = default;

	// Answers false to stop the iteration.
	virtual bool Visit(const TCHAR* FilenameOrDirectory, bool bIsDirectory) = 0;

	// Entries whose bare name this answers false for are not visited.
	virtual bool ShouldVisitLeafPathname(FStringView /*LeafFilename*/)
	{
		return true;
	}

	bool IsThreadSafe() const
	{
		return (static_cast<uint8>(DirectoryVisitorFlags) & static_cast<uint8>(EDirectoryVisitorFlags::ThreadSafe)) != 0;
	}

	EDirectoryVisitorFlags DirectoryVisitorFlags;
};

enum class EPlatformFileRead : uint8
{
	None = 0,
	AllowWrite = 1 << 0,
};

enum class EPlatformFileWrite : uint8
{
	None = 0,
	AllowRead = 1 << 0,
};

// The engine's file system. Platform files form a chain: a wrapper (for example one that records or fails calls) sits
// on top of a lower level and hands on what it does not change; FPlatformFileManager answers the topmost.
class CORE_API IPlatformFile
{
public:
	virtual ~IPlatformFile() = default;

	virtual bool Initialize(IPlatformFile* Inner, const TCHAR* CmdLine) = 0;
	virtual IPlatformFile* GetLowerLevel() = 0;
	virtual void SetLowerLevel(IPlatformFile* NewLowerLevel) = 0;
	virtual const TCHAR* GetName() const = 0;

	// True for a regular file only.
	virtual bool FileExists(const TCHAR* Filename) = 0;
	// -1 when there is no such file.
	virtual int64 FileSize(const TCHAR* Filename) = 0;
	virtual bool DeleteFile(const TCHAR* Filename) = 0;
	virtual bool IsReadOnly(const TCHAR* Filename) = 0;
	// Replaces an existing To.
	virtual bool MoveFile(const TCHAR* To, const TCHAR* From) = 0;
	virtual bool SetReadOnly(const TCHAR* Filename, bool bNewReadOnlyValue) = 0;
	// The last modification time in UTC; FDateTime::MinValue() when there is no such file or folder (or a wrapper
	// that cannot tell).
	virtual FDateTime GetTimeStamp(const TCHAR* /*Filename*/) { return FDateTime::MinValue(); }

	virtual IFileHandle* OpenRead(const TCHAR* Filename, bool bAllowWrite = false) = 0;
	// Creates the file or empties it, or with bAppend positions at its end. The parent folder must exist.
	virtual IFileHandle* OpenWrite(const TCHAR* Filename, bool bAppend = false, bool bAllowRead = false) = 0;

	virtual bool DirectoryExists(const TCHAR* Directory) = 0;
	// The last level only; true when the folder exists afterwards.
	virtual bool CreateDirectory(const TCHAR* Directory) = 0;
	// An empty folder only; true when no folder of that name exists afterwards.
	virtual bool DeleteDirectory(const TCHAR* Directory) = 0;

	// Visits every entry of that one folder with its path (Directory joined with the entry's name) and whether it is a
	// folder, until Visit answers false. False when the folder cannot be read or the visitor stopped.
	virtual bool IterateDirectory(const TCHAR* Directory, FDirectoryVisitor& Visitor) = 0;
	// The same over the whole tree, a folder before what it holds. Symbolic links to folders are visited, not entered.
	virtual bool IterateDirectoryRecursively(const TCHAR* Directory, FDirectoryVisitor& Visitor);

	// The folder and everything in it, never following a symbolic link; true when no folder of that name exists afterwards.
	virtual bool DeleteDirectoryRecursively(const TCHAR* Directory);
	// Creates or replaces To. Refuses (false) to copy a file onto itself.
	virtual bool CopyFile(const TCHAR* To, const TCHAR* From, EPlatformFileRead ReadFlags = EPlatformFileRead::None, EPlatformFileWrite WriteFlags = EPlatformFileWrite::None);
	// Every missing level; true when the whole path exists afterwards.
	virtual bool CreateDirectoryTree(const TCHAR* Directory);

	// Recreates every file and folder under Source below DestinationDirectory, which is created when missing.
	// False when Source is no folder, the destination cannot be created, the destination is Source or lies inside
	// it, or an entry cannot be copied; the walk stops at that entry and what was copied stays. An existing
	// destination file is replaced only with bOverwriteAllExisting; without it, it stays and the copy fails.
	virtual bool CopyDirectoryTree(const TCHAR* DestinationDirectory, const TCHAR* Source, bool bOverwriteAllExisting);

	virtual FString ConvertToAbsolutePathForExternalAppForRead(const TCHAR* Filename);
	virtual FString ConvertToAbsolutePathForExternalAppForWrite(const TCHAR* Filename);
};
