#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/GenericPlatformFile.h"
#include "HAL/PlatformFileManager.h"

// Test doubles for the platform-file chain, shared by the tests of every module that
// needs to observe or break file access.

// Hands every call to the platform file below it; tests override what they want to observe or break.
class FForwardingPlatformFile : public IPlatformFile
{
public:
	FForwardingPlatformFile()
	    : Lower(&FPlatformFileManager::Get().GetPlatformFile())
	{
	}

	bool Initialize(IPlatformFile* Inner, const TCHAR* /*CmdLine*/) override
	{
		Lower = Inner;
		return true;
	}
	IPlatformFile* GetLowerLevel() override { return Lower; }
	void SetLowerLevel(IPlatformFile* NewLowerLevel) override { Lower = NewLowerLevel; }
	const TCHAR* GetName() const override { return TEXT("Forwarding"); }

	bool FileExists(const TCHAR* Filename) override { return Lower->FileExists(Filename); }
	int64 FileSize(const TCHAR* Filename) override { return Lower->FileSize(Filename); }
	bool DeleteFile(const TCHAR* Filename) override { return Lower->DeleteFile(Filename); }
	bool IsReadOnly(const TCHAR* Filename) override { return Lower->IsReadOnly(Filename); }
	bool MoveFile(const TCHAR* To, const TCHAR* From) override { return Lower->MoveFile(To, From); }
	bool SetReadOnly(const TCHAR* Filename, bool bNewReadOnlyValue) override { return Lower->SetReadOnly(Filename, bNewReadOnlyValue); }
	IFileHandle* OpenRead(const TCHAR* Filename, bool bAllowWrite) override { return Lower->OpenRead(Filename, bAllowWrite); }
	IFileHandle* OpenWrite(const TCHAR* Filename, bool bAppend, bool bAllowRead) override { return Lower->OpenWrite(Filename, bAppend, bAllowRead); }
	bool DirectoryExists(const TCHAR* Directory) override { return Lower->DirectoryExists(Directory); }
	bool CreateDirectory(const TCHAR* Directory) override { return Lower->CreateDirectory(Directory); }
	bool DeleteDirectory(const TCHAR* Directory) override { return Lower->DeleteDirectory(Directory); }
	bool IterateDirectory(const TCHAR* Directory, FDirectoryVisitor& Visitor) override { return Lower->IterateDirectory(Directory, Visitor); }
	bool IterateDirectoryRecursively(const TCHAR* Directory, FDirectoryVisitor& Visitor) override { return Lower->IterateDirectoryRecursively(Directory, Visitor); }
	bool DeleteDirectoryRecursively(const TCHAR* Directory) override { return Lower->DeleteDirectoryRecursively(Directory); }

protected:
	IPlatformFile* Lower;
};

// Puts a platform file on top of the chain for one scope.
class FScopedPlatformFile
{
public:
	explicit FScopedPlatformFile(IPlatformFile& Top)
	    : Previous(FPlatformFileManager::Get().GetPlatformFile())
	{
		FPlatformFileManager::Get().SetPlatformFile(Top);
	}
	~FScopedPlatformFile()
	{
		FPlatformFileManager::Get().SetPlatformFile(Previous);
	}

private:
	IPlatformFile& Previous;
};
