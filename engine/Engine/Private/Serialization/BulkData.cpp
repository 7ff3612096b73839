/*
 * Owns a byte array that is reached through a lock. Only one lock can be held at a time, and
 * moving or destroying the data requires it to be unlocked.
 */
#include "Serialization/BulkData.h"

#include "Misc/AssertionMacros.h"

FBulkData::FBulkData(FBulkData&& Other)
    : Bytes(MoveTemp(Other.Bytes))
{
	check(Other.LockStatus == 0);
}

FBulkData& FBulkData::operator=(FBulkData&& Other)
{
	check(LockStatus == 0 && Other.LockStatus == 0);
	Bytes = MoveTemp(Other.Bytes);
	return *this;
}

FBulkData::~FBulkData()
{
	check(LockStatus == 0);
}

void* FBulkData::Lock(uint32 LockFlags)
{
	check(LockStatus == 0);
	check(LockFlags == LOCK_READ_ONLY || LockFlags == LOCK_READ_WRITE);
	LockStatus = LockFlags;
	return Bytes.GetData();
}

const void* FBulkData::LockReadOnly() const
{
	check(LockStatus == 0);
	LockStatus = LOCK_READ_ONLY;
	return Bytes.GetData();
}

void FBulkData::Unlock() const
{
	check(LockStatus != 0);
	LockStatus = 0;
}

void* FBulkData::ReallocBytes(int64 SizeInBytes)
{
	check(LockStatus == LOCK_READ_WRITE);
	check(SizeInBytes >= 0);
	// Growth adds zeroed bytes and may move the storage, so the pointer from Lock must be replaced
	// by this result.
	Bytes.SetNumZeroed(SizeInBytes);
	return Bytes.GetData();
}
