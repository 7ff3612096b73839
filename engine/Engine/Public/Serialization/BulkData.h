#pragma once

#include "CoreMinimal.h"

#define LOCK_READ_ONLY 1
#define LOCK_READ_WRITE 2

// A block of bytes that is only touched between Lock and Unlock. Nothing is streamed from
// disk here, so the bytes always live in memory; the lock guards against writes behind a reader.
class ENGINE_API FBulkData
{
public:
	FBulkData() = default;
	FBulkData(const FBulkData&) = delete;
	FBulkData& operator=(const FBulkData&) = delete;
	FBulkData(FBulkData&& Other);
	FBulkData& operator=(FBulkData&& Other);
	~FBulkData();

	// LOCK_READ_ONLY or LOCK_READ_WRITE; a second lock before Unlock is a programming error.
	void* Lock(uint32 LockFlags);
	const void* LockReadOnly() const;
	void Unlock() const;
	bool IsLocked() const
	{
		return LockStatus != 0;
	}

	int64 GetBulkDataSize() const
	{
		return Bytes.Num();
	}

protected:
	// Resizes to the given number of bytes, zero-filled; only under a read-write lock.
	void* ReallocBytes(int64 SizeInBytes);

private:
	TArray64<uint8> Bytes;
	mutable uint32 LockStatus = 0;
};

template<typename ElementType>
class TBulkData : public FBulkData
{
public:
	ElementType* Realloc(int64 InElementCount)
	{
		return static_cast<ElementType*>(ReallocBytes(InElementCount * int64(sizeof(ElementType))));
	}

	int64 GetElementCount() const
	{
		return GetBulkDataSize() / int64(sizeof(ElementType));
	}
};

using FByteBulkData = TBulkData<uint8>;
