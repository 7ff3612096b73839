#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/GenericPlatformFile.h"
#include "HAL/PlatformFileManager.h"

// A platform file on top of the chain whose writes stop after a number of bytes, as on a full disk.
class FFSLFullDisk final : public IPlatformFile
{
public:
	explicit FFSLFullDisk(int64 InRoom)
	    : Lower(&FPlatformFileManager::Get().GetPlatformFile()), Room(InRoom)
	{
		FPlatformFileManager::Get().SetPlatformFile(*this);
	}

	~FFSLFullDisk() override
	{
		FPlatformFileManager::Get().SetPlatformFile(*Lower);
	}

	bool Initialize(IPlatformFile* Inner, const TCHAR* CmdLine) override
	{
		Lower = Inner;
		return true;
	}
	IPlatformFile* GetLowerLevel() override { return Lower; }
	void SetLowerLevel(IPlatformFile* NewLowerLevel) override { Lower = NewLowerLevel; }
	const TCHAR* GetName() const override { return TEXT("FullDisk"); }
	bool FileExists(const TCHAR* Filename) override { return Lower->FileExists(Filename); }
	int64 FileSize(const TCHAR* Filename) override { return Lower->FileSize(Filename); }
	bool DeleteFile(const TCHAR* Filename) override { return Lower->DeleteFile(Filename); }
	bool IsReadOnly(const TCHAR* Filename) override { return Lower->IsReadOnly(Filename); }
	bool MoveFile(const TCHAR* To, const TCHAR* From) override { return Lower->MoveFile(To, From); }
	bool SetReadOnly(const TCHAR* Filename, bool bNewReadOnlyValue) override { return Lower->SetReadOnly(Filename, bNewReadOnlyValue); }
	IFileHandle* OpenRead(const TCHAR* Filename, bool bAllowWrite) override { return Lower->OpenRead(Filename, bAllowWrite); }
	bool DirectoryExists(const TCHAR* Directory) override { return Lower->DirectoryExists(Directory); }
	bool CreateDirectory(const TCHAR* Directory) override { return Lower->CreateDirectory(Directory); }
	bool DeleteDirectory(const TCHAR* Directory) override { return Lower->DeleteDirectory(Directory); }
	bool IterateDirectory(const TCHAR* Directory, FDirectoryVisitor& Visitor) override { return Lower->IterateDirectory(Directory, Visitor); }

	IFileHandle* OpenWrite(const TCHAR* Filename, bool bAppend, bool bAllowRead) override
	{
		IFileHandle* Inner = Lower->OpenWrite(Filename, bAppend, bAllowRead);
		return Inner ? new FHandle(Inner, Room) : nullptr;
	}

private:
	class FHandle final : public IFileHandle
	{
	public:
		FHandle(IFileHandle* InInner, int64& InRoom)
		    : Inner(InInner), Room(InRoom)
		{
		}
		~FHandle() override { delete Inner; }
		int64 Tell() override { return Inner->Tell(); }
		bool Seek(int64 NewPosition) override { return Inner->Seek(NewPosition); }
		bool SeekFromEnd(int64 NewPositionRelativeToEnd) override { return Inner->SeekFromEnd(NewPositionRelativeToEnd); }
		bool Read(uint8* Destination, int64 BytesToRead) override { return Inner->Read(Destination, BytesToRead); }
		bool Flush(const bool bFullFlush) override { return Inner->Flush(bFullFlush); }
		bool Truncate(int64 NewSize) override { return Inner->Truncate(NewSize); }
		bool Write(const uint8* Source, int64 BytesToWrite) override
		{
			const int64 Fits = BytesToWrite < Room ? BytesToWrite : Room;
			Inner->Write(Source, Fits);
			Room -= Fits;
			return Fits == BytesToWrite;
		}

	private:
		IFileHandle* Inner;
		int64& Room;
	};

	IPlatformFile* Lower;
	int64 Room;
};
