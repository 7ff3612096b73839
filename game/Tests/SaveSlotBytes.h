#pragma once

#include "CoreMinimal.h"

// Writes slot files by hand in the engine's tagged format, for slots the current classes would
// never write: missing fields, changed types, crafted lengths.
class FSaveSlotBytes
{
public:
	explicit FSaveSlotBytes(const TCHAR* ClassPath, uint32 Version = 1)
	{
		const uint8 Magic[4] = {'B', 'V', 'S', 'G'};
		Bytes.Append(Magic, 4);
		UInt32(Version);
		String(ClassPath);
	}

	FSaveSlotBytes& UInt32(uint32 Value)
	{
		for (int32 Shift = 0; Shift < 32; Shift += 8)
		{
			Bytes.Add(uint8(Value >> Shift));
		}
		return *this;
	}

	FSaveSlotBytes& String(const FString& Text)
	{
		UInt32(static_cast<uint32>(Text.Len()));
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			Bytes.Add(uint8(Text[Index]));
			Bytes.Add(uint8(Text[Index] >> 8));
		}
		return *this;
	}

	// One tagged field whose value is Value's bytes.
	FSaveSlotBytes& Field(const TCHAR* Name, const TCHAR* Type, const FSaveSlotBytes& Value)
	{
		String(Name);
		String(Type);
		UInt32(static_cast<uint32>(Value.Bytes.Num()));
		Bytes.Append(Value.Bytes);
		return *this;
	}

	FSaveSlotBytes& End() { return String(TEXT("None")); }

	static FSaveSlotBytes Value() { return FSaveSlotBytes(); }

	TArray<uint8> Bytes;

private:
	FSaveSlotBytes() = default;
};
