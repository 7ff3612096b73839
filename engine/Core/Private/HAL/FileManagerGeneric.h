/*
 * Declares the file manager that serves IFileManager by forwarding to the platform file layer.
 * Readers and writers come back as archives that the caller deletes, and the other operations
 * finish within the call. There are no data members, so settings reach a call only through its
 * arguments.
 */
#pragma once

#include "HAL/FileManager.h"

// GetLowLevel returns only a reference, so the full type is not needed here.
class IPlatformFile;

// Works through whatever platform file is topmost at the time of each call, so a wrapper installed later applies.
class FFileManagerGeneric final : public IFileManager
{
public:
	FArchive* CreateFileReader(const TCHAR* Filename, uint32 ReadFlags = FILEREAD_None) override;
	FArchive* CreateFileWriter(const TCHAR* Filename, uint32 WriteFlags = FILEWRITE_None) override;
	// Quiet is accepted for the interface but has no effect here.
	bool Delete(const TCHAR* Filename, bool RequireExists = false, bool EvenReadOnly = false, bool Quiet = false) override;
	// Dest comes before Src, here and in Copy. Attributes and bDoNotRetryOrError are ignored.
	bool Move(const TCHAR* Dest, const TCHAR* Src, bool Replace = true, bool EvenIfReadOnly = false, bool Attributes = false, bool bDoNotRetryOrError = false) override;
	uint32 Copy(const TCHAR* Dest, const TCHAR* Src, bool Replace = true, bool EvenIfReadOnly = false, bool Attributes = false) override;
	bool MakeDirectory(const TCHAR* Path, bool Tree = false) override;
	bool DeleteDirectory(const TCHAR* Path, bool RequireExists = false, bool Tree = false) override;
	bool FileExists(const TCHAR* Filename) override;
	bool DirectoryExists(const TCHAR* InDirectory) override;
	int64 FileSize(const TCHAR* Filename) override;
	FDateTime GetTimeStamp(const TCHAR* Filename) override;
	// Both FindFiles overloads add to the array without emptying it, whereas FindFilesRecursive
	// empties it by default.
	void FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool Files, bool Directories) override;
	void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension = nullptr) override;
	void FindFilesRecursive(TArray<FString>& FileNames, const TCHAR* StartDirectory, const TCHAR* Filename, bool Files, bool Directories, bool bClearFileNames = true) override;
	bool IterateDirectory(const TCHAR* Directory, FDirectoryVisitor& Visitor) override;
	bool IterateDirectoryRecursively(const TCHAR* Directory, FDirectoryVisitor& Visitor) override;
	FString ConvertToRelativePath(const TCHAR* Filename) override;
	FString ConvertToAbsolutePathForExternalAppForRead(const TCHAR* Filename) override;
	FString ConvertToAbsolutePathForExternalAppForWrite(const TCHAR* Filename) override;

	// "*" matches any run, "?" any one character; letters compare ignoring case.
	static bool MatchesWildcard(const FString& Name, const FString& Wildcard);

private:
	static IPlatformFile& GetLowLevel();
};
