/*
 * Gives archives their default queries and the stream operators for scalars, bool and strings. One
 * operator serves both directions: the scalar ones hand the value's address and size to Serialize,
 * which reads or writes the bytes. The bool and string operators build on those and branch on
 * IsLoading. When loaded data is malformed they call SetError and still return the archive, so
 * callers must test IsError.
 */
#include "Serialization/Archive.h"

#include <cstring>

bool FArchive::AtEnd()
{
	const int64 Position = Tell();
	return Position != INDEX_NONE && Position >= TotalSize();
}

FArchive& FArchive::operator<<(FName& /*Value*/)
{
	return *this;
}

FArchive& FArchive::operator<<(UObject*& /*Value*/)
{
	return *this;
}

// Returns -1 when the size or position is unknown, and 0 when the position is beyond the end.
int64 FArchive::GetRemainingBytes()
{
	const int64 Size = TotalSize();
	const int64 Position = Tell();
	if (Size < 0 || Position < 0)
	{
		return -1;
	}
	return Size > Position ? Size - Position : 0;
}

namespace
{
	template<typename T>
	FArchive& SerializeScalar(FArchive& Ar, T& Value)
	{
		Ar.Serialize(&Value, sizeof(T));
		return Ar;
	}
}

FArchive& operator<<(FArchive& Ar, uint8& Value)
{
	return SerializeScalar(Ar, Value);
}
FArchive& operator<<(FArchive& Ar, int8& Value)
{
	return SerializeScalar(Ar, Value);
}
FArchive& operator<<(FArchive& Ar, uint16& Value)
{
	return SerializeScalar(Ar, Value);
}
FArchive& operator<<(FArchive& Ar, int16& Value)
{
	return SerializeScalar(Ar, Value);
}
FArchive& operator<<(FArchive& Ar, uint32& Value)
{
	return SerializeScalar(Ar, Value);
}
FArchive& operator<<(FArchive& Ar, int32& Value)
{
	return SerializeScalar(Ar, Value);
}
FArchive& operator<<(FArchive& Ar, uint64& Value)
{
	return SerializeScalar(Ar, Value);
}
FArchive& operator<<(FArchive& Ar, int64& Value)
{
	return SerializeScalar(Ar, Value);
}
FArchive& operator<<(FArchive& Ar, float& Value)
{
	return SerializeScalar(Ar, Value);
}
FArchive& operator<<(FArchive& Ar, double& Value)
{
	return SerializeScalar(Ar, Value);
}
FArchive& operator<<(FArchive& Ar, char16_t& Value)
{
	return SerializeScalar(Ar, Value);
}

FArchive& operator<<(FArchive& Ar, bool& Value)
{
	// A bool takes four bytes in the stream. On load only 0 and 1 are accepted; a 2, for example,
	// sets the error and yields false.
	uint32 Word = Value ? 1 : 0;
	Ar << Word;
	if (Ar.IsLoading())
	{
		if (Word > 1)
		{
			Ar.SetError();
		}
		Value = Word == 1;
	}
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FString& Value)
{
	if (Ar.IsLoading())
	{
		int32 SaveNum = 0;
		Ar << SaveNum;
		Value.Empty();
		if (Ar.IsError() || SaveNum == 0)
		{
			return Ar;
		}
		// The sign carries the width: 3 means three one-byte characters, -3 three two-byte units,
		// the terminator included in both.
		const bool bWide = SaveNum < 0;
		// The lowest int32 has no positive counterpart, so the negation below would overflow.
		if (SaveNum == static_cast<int32>(0x80000000))
		{
			Ar.SetError();
			return Ar;
		}
		const int32 Count = bWide ? -SaveNum : SaveNum;
		const int64 Remaining = Ar.GetRemainingBytes();
		// Tested before Reserve, so that a count beyond the data left does not lead to a huge
		// allocation: -100 needs 200 bytes. The test is skipped when the archive reports -1.
		if (Remaining >= 0 && static_cast<int64>(Count) * (bWide ? 2 : 1) > Remaining)
		{
			Ar.SetError();
			return Ar;
		}
		FString Loaded;
		Loaded.Reserve(Count);
		for (int32 Index = 0; Index < Count && !Ar.IsError(); ++Index)
		{
			TCHAR Unit = 0;
			if (bWide)
			{
				Ar << Unit;
			}
			else
			{
				uint8 Byte = 0;
				Ar << Byte;
				Unit = Byte;
			}
			// The terminator is part of the count; anything after a NUL would be invisible in the text anyway.
			if (Index + 1 < Count)
			{
				Loaded.AppendChar(Unit);
			}
		}
		if (!Ar.IsError())
		{
			Value = Loaded;
		}
		return Ar;
	}

	const int32 Length = Value.Len();
	if (Length == 0)
	{
		int32 Zero = 0;
		return Ar << Zero;
	}
	// One byte per character is enough up to 0xFF, and loading widens each byte to the same value.
	// "Hi" is saved as 3, H, i, 0; a single character above 0xFF makes the whole string two-byte
	// with a negative count.
	bool bNarrow = true;
	for (int32 Index = 0; Index < Length; ++Index)
	{
		if (Value[Index] > 0xFF)
		{
			bNarrow = false;
			break;
		}
	}
	int32 SaveNum = bNarrow ? Length + 1 : -(Length + 1);
	Ar << SaveNum;
	for (int32 Index = 0; Index <= Length; ++Index)
	{
		TCHAR Unit = Index < Length ? Value[Index] : 0;
		if (bNarrow)
		{
			uint8 Byte = static_cast<uint8>(Unit);
			Ar << Byte;
		}
		else
		{
			Ar << Unit;
		}
	}
	return Ar;
}
