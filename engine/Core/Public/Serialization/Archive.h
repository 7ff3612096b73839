#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

class FName;
class UObject;

// A stream of bytes that is either loaded from or saved to. The same operator<< reads when loading and writes when
// saving. Values are little-endian. A failure sets the error flag; reads after it yield zeros.
class CORE_API FArchive
{
public:
	FArchive() = default;
	virtual ~FArchive() = default;
	FArchive(const FArchive&) = delete;
	FArchive& operator=(const FArchive&) = delete;

	virtual void Serialize(void* /*V*/, int64 /*Length*/) {}
	virtual int64 Tell() { return INDEX_NONE; }
	virtual int64 TotalSize() { return INDEX_NONE; }
	virtual bool AtEnd();
	virtual void Seek(int64 /*InPos*/) {}
	virtual void Flush() {}
	// Finishes with the backing storage; true when everything so far succeeded.
	virtual bool Close() { return !ArIsError; }
	virtual FString GetArchiveName() const { return FString(TEXT("FArchive")); }

	// Object and name references have no byte form of their own here; archives that know them override these.
	virtual FArchive& operator<<(FName& Value);
	virtual FArchive& operator<<(UObject*& Value);

	bool IsLoading() const { return ArIsLoading; }
	bool IsSaving() const { return ArIsSaving; }
	bool IsPersistent() const { return ArIsPersistent; }
	bool IsError() const { return ArIsError; }
	bool GetError() const { return ArIsError; }
	void SetError() { ArIsError = true; }
	void ClearError() { ArIsError = false; }

	void SetIsLoading(bool bInIsLoading) { ArIsLoading = bInIsLoading; }
	void SetIsSaving(bool bInIsSaving) { ArIsSaving = bInIsSaving; }
	void SetIsPersistent(bool bInIsPersistent) { ArIsPersistent = bInIsPersistent; }

	// Bytes left to load, or -1 when the archive cannot tell. Loaders check every length they read against it.
	int64 GetRemainingBytes();

	void ByteOrderSerialize(void* V, int64 Length) { Serialize(V, Length); }

private:
	bool ArIsLoading = false;
	bool ArIsSaving = false;
	bool ArIsPersistent = false;
	bool ArIsError = false;
};

CORE_API FArchive& operator<<(FArchive& Ar, uint8& Value);
CORE_API FArchive& operator<<(FArchive& Ar, int8& Value);
CORE_API FArchive& operator<<(FArchive& Ar, uint16& Value);
CORE_API FArchive& operator<<(FArchive& Ar, int16& Value);
CORE_API FArchive& operator<<(FArchive& Ar, uint32& Value);
CORE_API FArchive& operator<<(FArchive& Ar, int32& Value);
CORE_API FArchive& operator<<(FArchive& Ar, uint64& Value);
CORE_API FArchive& operator<<(FArchive& Ar, int64& Value);
CORE_API FArchive& operator<<(FArchive& Ar, float& Value);
CORE_API FArchive& operator<<(FArchive& Ar, double& Value);
CORE_API FArchive& operator<<(FArchive& Ar, char16_t& Value);
// Four bytes, 0 or 1; any other loaded value is an error.
CORE_API FArchive& operator<<(FArchive& Ar, bool& Value);
// A signed count of code units including the terminator, then the units: one byte each when the count is positive
// (every unit below 256), two bytes each when it is negative. 0 is the empty text.
CORE_API FArchive& operator<<(FArchive& Ar, FString& Value);

// The element count, then each element.
template<typename ElementType, typename AllocatorType>
FArchive& operator<<(FArchive& Ar, TArray<ElementType, AllocatorType>& Array)
{
	int32 Count = Array.Num();
	Ar << Count;
	if (Ar.IsLoading())
	{
		const int64 Remaining = Ar.GetRemainingBytes();
		// Every element takes at least one byte, so a count above what is left is a lie.
		if (Ar.IsError() || Count < 0 || (Remaining >= 0 && Count > Remaining))
		{
			Ar.SetError();
			Array.Empty();
			return Ar;
		}
		Array.Empty(Count);
		for (int32 Index = 0; Index < Count && !Ar.IsError(); ++Index)
		{
			Ar << Array.AddDefaulted_GetRef();
		}
		if (Ar.IsError())
		{
			Array.Empty();
		}
		return Ar;
	}
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Ar << Array[Index];
	}
	return Ar;
}
