#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/DateTime.h"

class FArchive;
class FDirectoryVisitor;

enum EFileRead
{
	FILEREAD_None = 0x00,
	FILEREAD_NoFail = 0x01,
	FILEREAD_Silent = 0x02,
	FILEREAD_AllowWrite = 0x04,
};

enum EFileWrite
{
	FILEWRITE_None = 0x00,
	FILEWRITE_NoFail = 0x01,
	FILEWRITE_NoReplaceExisting = 0x02,
	FILEWRITE_EvenIfReadOnly = 0x04,
	FILEWRITE_Append = 0x08,
	FILEWRITE_AllowRead = 0x10,
	FILEWRITE_Silent = 0x20,
};

enum ECopyResult
{
	COPY_OK = 0x00,
	COPY_Fail = 0x01,
	COPY_Canceled = 0x02,
};

// The engine's file manager: file archives and whole-file operations over the topmost platform file.
class CORE_API IFileManager
{
public:
	virtual ~IFileManager() = default;

	static IFileManager& Get();

	// Null when the file cannot be opened; the caller deletes the archive.
	virtual FArchive* CreateFileReader(const TCHAR* Filename, uint32 ReadFlags = FILEREAD_None) = 0;
	// Creates the parent folders. Null when the file cannot be opened, or is read-only without FILEWRITE_EvenIfReadOnly;
	// the caller deletes the archive.
	virtual FArchive* CreateFileWriter(const TCHAR* Filename, uint32 WriteFlags = FILEWRITE_None) = 0;

	// True when no such file exists afterwards (or, with RequireExists, when one existed and was deleted).
	virtual bool Delete(const TCHAR* Filename, bool RequireExists = false, bool EvenReadOnly = false, bool Quiet = false) = 0;
	// Creates the destination's parent folders. A read-only destination is replaced only with EvenIfReadOnly.
	virtual bool Move(const TCHAR* Dest, const TCHAR* Src, bool Replace = true, bool EvenIfReadOnly = false, bool Attributes = false, bool bDoNotRetryOrError = false) = 0;
	virtual uint32 Copy(const TCHAR* Dest, const TCHAR* Src, bool Replace = true, bool EvenIfReadOnly = false, bool Attributes = false) = 0;
	virtual bool MakeDirectory(const TCHAR* Path, bool Tree = false) = 0;
	virtual bool DeleteDirectory(const TCHAR* Path, bool RequireExists = false, bool Tree = false) = 0;

	virtual bool FileExists(const TCHAR* Filename) = 0;
	virtual bool DirectoryExists(const TCHAR* InDirectory) = 0;
	// -1 when there is no such file.
	virtual int64 FileSize(const TCHAR* Filename) = 0;
	// The last modification time in UTC; FDateTime::MinValue() when there is no such file.
	virtual FDateTime GetTimeStamp(const TCHAR* Filename) = 0;

	// Filename is a folder and a wildcard ("C:/a/*.png"; "*" and "?", ignoring case; "*" and "*.*" mean every entry).
	// Appends the bare names of the matching entries of that one folder, files and/or folders, in the platform's order.
	virtual void FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool Files, bool Directories) = 0;
	// The files of Directory with the given extension ("png" or ".png"); every file when FileExtension is null or empty.
	virtual void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension = nullptr) = 0;
	// Full paths of the matching entries of the whole tree under StartDirectory.
	virtual void FindFilesRecursive(TArray<FString>& FileNames, const TCHAR* StartDirectory, const TCHAR* Filename, bool Files, bool Directories, bool bClearFileNames = true) = 0;

	virtual bool IterateDirectory(const TCHAR* Directory, FDirectoryVisitor& Visitor) = 0;
	virtual bool IterateDirectoryRecursively(const TCHAR* Directory, FDirectoryVisitor& Visitor) = 0;

	// "\" become "/"; a path under the engine root, or under one of the root's parent folders, is rewritten relative to
	// the base directory ("../../../Pictures/a.png"); any other path (another drive, a relative path) stays as it is.
	virtual FString ConvertToRelativePath(const TCHAR* Filename) = 0;
	virtual FString ConvertToAbsolutePathForExternalAppForRead(const TCHAR* Filename) = 0;
	virtual FString ConvertToAbsolutePathForExternalAppForWrite(const TCHAR* Filename) = 0;
};
