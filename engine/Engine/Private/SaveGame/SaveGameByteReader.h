#pragma once

#include "CoreMinimal.h"

#include <cstring>

// Reads little-endian values from a byte range it never leaves; after the first failed read
// every later read fails too, so callers check once at the end of a step.
class FSaveGameByteReader
{
public:
	FSaveGameByteReader(const uint8* InData, int64 InSize)
		: Data(InData)
		, End(InSize)
	{
	}

	bool IsError() const { return bError; }
	void SetError() { bError = true; }
	int64 Remaining() const { return bError ? 0 : End - Position; }
	bool AtEnd() const { return !bError && Position == End; }

	bool ReadBytes(void* Dest, int64 Count)
	{
		if (Count < 0 || Count > Remaining())
		{
			bError = true;
			return false;
		}
		if (Count > 0)
		{
			std::memcpy(Dest, Data + Position, static_cast<size_t>(Count));
		}
		Position += Count;
		return true;
	}

	uint32 ReadUInt32()
	{
		uint8 Bytes[4] = {};
		ReadBytes(Bytes, 4);
		return uint32(Bytes[0]) | (uint32(Bytes[1]) << 8) | (uint32(Bytes[2]) << 16) | (uint32(Bytes[3]) << 24);
	}

	int32 ReadInt32() { return static_cast<int32>(ReadUInt32()); }

	bool ReadString(FString& Out)
	{
		const int32 Length = ReadInt32();
		if (bError || Length < 0 || int64(Length) * 2 > Remaining())
		{
			bError = true;
			return false;
		}
		TArray<TCHAR> Units;
		Units.SetNumUninitialized(Length);
		for (int32 Index = 0; Index < Length; ++Index)
		{
			const uint8* Unit = Data + Position + Index * 2;
			Units[Index] = static_cast<TCHAR>(Unit[0] | (Unit[1] << 8));
		}
		Position += int64(Length) * 2;
		Out = FString(Length, Units.GetData());
		return true;
	}

	// A reader over the next Count bytes; this one moves past them.
	FSaveGameByteReader Split(int64 Count)
	{
		if (Count < 0 || Count > Remaining())
		{
			bError = true;
			FSaveGameByteReader Failed(Data, 0);
			Failed.bError = true;
			return Failed;
		}
		FSaveGameByteReader Part(Data + Position, Count);
		Position += Count;
		return Part;
	}

private:
	const uint8* Data;
	int64 End;
	int64 Position = 0;
	bool bError = false;
};
