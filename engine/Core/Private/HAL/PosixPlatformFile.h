#pragma once

#include "GenericPlatform/GenericPlatformFile.h"

// The operating system's file system. Paths may use "\" or "/" as separators. Relative paths are handed to the
// system as they are, so they resolve against the working directory, which start-up sets to the base directory.
class FPosixPlatformFile final : public IPlatformFile
{
public:
	bool Initialize(IPlatformFile* /*Inner*/, const TCHAR* /*CmdLine*/) override { return true; }
	IPlatformFile* GetLowerLevel() override { return nullptr; }
	void SetLowerLevel(IPlatformFile* /*NewLowerLevel*/) override {}
	const TCHAR* GetName() const override { return TEXT("PhysicalFile"); }

	bool FileExists(const TCHAR* Filename) override;
	int64 FileSize(const TCHAR* Filename) override;
	bool DeleteFile(const TCHAR* Filename) override;
	bool IsReadOnly(const TCHAR* Filename) override;
	bool MoveFile(const TCHAR* To, const TCHAR* From) override;
	bool SetReadOnly(const TCHAR* Filename, bool bNewReadOnlyValue) override;
	FDateTime GetTimeStamp(const TCHAR* Filename) override;
	IFileHandle* OpenRead(const TCHAR* Filename, bool bAllowWrite = false) override;
	IFileHandle* OpenWrite(const TCHAR* Filename, bool bAppend = false, bool bAllowRead = false) override;
	bool DirectoryExists(const TCHAR* Directory) override;
	bool CreateDirectory(const TCHAR* Directory) override;
	bool DeleteDirectory(const TCHAR* Directory) override;
	bool IterateDirectory(const TCHAR* Directory, FDirectoryVisitor& Visitor) override;
	bool IterateDirectoryRecursively(const TCHAR* Directory, FDirectoryVisitor& Visitor) override;
	bool DeleteDirectoryRecursively(const TCHAR* Directory) override;
	bool CopyFile(const TCHAR* To, const TCHAR* From, EPlatformFileRead ReadFlags = EPlatformFileRead::None, EPlatformFileWrite WriteFlags = EPlatformFileWrite::None) override;
};
