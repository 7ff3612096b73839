/*
 * Passes file operations on to the platform file below, but lets the handles from OpenWrite draw
 * on one shared byte budget. Each handle holds a reference to that budget, so it must be closed
 * before this object goes away.
 */
#pragma once

#include "CoreMinimal.h"
#include "Tests/PlatformFileTestDoubles.h"

// A platform file on top of the chain whose writes stop after a number of bytes, as on a full disk.
class FFSLFullDisk final : public FForwardingPlatformFile
{
public:
	explicit FFSLFullDisk(int64 InRoom)
	    : Room(InRoom), Scope(*this)
	{
	}

	const TCHAR* GetName() const override { return TEXT("FullDisk"); }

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
			// With 10 bytes of room, a write of 8 succeeds and leaves 2; a following write of 5
			// stores 2 bytes, returns false and leaves 0.
			const int64 Fits = BytesToWrite < Room ? BytesToWrite : Room;
			Inner->Write(Source, Fits);
			Room -= Fits;
			return Fits == BytesToWrite;
		}

	private:
		IFileHandle* Inner;
		int64& Room;
	};

	int64 Room;
	// Declared after Room, so the budget is set before Scope receives this object.
	FScopedPlatformFile Scope;
};
