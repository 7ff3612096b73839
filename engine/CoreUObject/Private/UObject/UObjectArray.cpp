/*
 * Keeps one table of live objects, so that an object can be reached by number. Allocation reuses
 * the most recently freed slot before it grows the table, stamps the slot with a new serial number
 * and writes the index into the object; freeing undoes this and queues the slot for reuse. Lookups
 * by index check the range and answer null or 0 outside it.
 */
#include "UObject/UObjectArray.h"

#include "UObject/UObjectBase.h"

FUObjectArray& GetUObjectArray()
{
	// Never destroyed: objects still alive at exit stay reachable from here.
	static FUObjectArray* Array = new FUObjectArray();
	return *Array;
}

void FUObjectArray::AllocateUObjectIndex(UObjectBase* Object)
{
	int32 Index;
	if (FreeIndices.Num() > 0)
	{
		Index = FreeIndices.Pop(EAllowShrinking::No);
	}
	else
	{
		Index = Objects.AddDefaulted();
	}
	FUObjectItem& Item = Objects[Index];
	Item.Object = Object;
	Item.Flags = EInternalObjectFlags::None;
	// An index alone does not identify an object: when slot 5 is freed and taken again, only the
	// serial number differs.
	Item.SerialNumber = NextSerialNumber++;
	Object->InternalIndex = Index;
}

void FUObjectArray::FreeUObjectIndex(UObjectBase* Object)
{
	const int32 Index = Object->InternalIndex;
	// A second free stops here, since the first left INDEX_NONE; otherwise one slot could be
	// queued twice and given to two objects.
	if (Index < 0 || Index >= Objects.Num() || Objects[Index].Object != Object)
	{
		return;
	}
	FUObjectItem& Item = Objects[Index];
	Item.Object = nullptr;
	Item.Flags = EInternalObjectFlags::None;
	Item.SerialNumber = 0;
	FreeIndices.Add(Index);
	Object->InternalIndex = INDEX_NONE;
}

int32 FUObjectArray::ObjectToIndex(const UObjectBase* Object) const
{
	return Object ? Object->InternalIndex : INDEX_NONE;
}

UObjectBase* FUObjectArray::IndexToObject(int32 Index) const
{
	return Index >= 0 && Index < Objects.Num() ? Objects[Index].Object : nullptr;
}

FUObjectItem* FUObjectArray::IndexToObjectItem(int32 Index)
{
	return Index >= 0 && Index < Objects.Num() ? &Objects[Index] : nullptr;
}

const FUObjectItem* FUObjectArray::IndexToObjectItem(int32 Index) const
{
	return Index >= 0 && Index < Objects.Num() ? &Objects[Index] : nullptr;
}

FUObjectItem* FUObjectArray::ObjectToObjectItem(const UObjectBase* Object)
{
	FUObjectItem* Item = Object ? IndexToObjectItem(Object->InternalIndex) : nullptr;
	return Item && Item->Object == Object ? Item : nullptr;
}

bool FUObjectArray::IsValidIndex(const UObjectBase* Object) const
{
	const int32 Index = ObjectToIndex(Object);
	return Index >= 0 && Index < Objects.Num() && Objects[Index].Object == Object;
}

int32 FUObjectArray::GetSerialNumber(int32 Index) const
{
	return Index >= 0 && Index < Objects.Num() ? Objects[Index].SerialNumber : 0;
}
