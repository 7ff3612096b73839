#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObjectBase;

// One slot of the global object array. The serial number tells a weak pointer whether the slot
// still holds the object it was made from.
struct FUObjectItem
{
	UObjectBase* Object = nullptr;
	EInternalObjectFlags Flags = EInternalObjectFlags::None;
	int32 SerialNumber = 0;

	bool HasAnyFlags(EInternalObjectFlags InFlags) const { return !!(Flags & InFlags); }
	void SetFlags(EInternalObjectFlags InFlags) { Flags |= InFlags; }
	void ClearFlags(EInternalObjectFlags InFlags) { Flags &= ~InFlags; }
	bool IsUnreachable() const { return HasAnyFlags(EInternalObjectFlags::Unreachable); }
	bool IsGarbage() const { return HasAnyFlags(EInternalObjectFlags::Garbage); }
	bool IsRootSet() const { return HasAnyFlags(EInternalObjectFlags::RootSet); }
};

// Every live object has a slot here; freed slots are reused, each time with a new serial number.
class COREUOBJECT_API FUObjectArray
{
public:
	void AllocateUObjectIndex(UObjectBase* Object);
	void FreeUObjectIndex(UObjectBase* Object);

	int32 ObjectToIndex(const UObjectBase* Object) const;
	UObjectBase* IndexToObject(int32 Index) const;
	FUObjectItem* IndexToObjectItem(int32 Index);
	const FUObjectItem* IndexToObjectItem(int32 Index) const;
	FUObjectItem* ObjectToObjectItem(const UObjectBase* Object);

	bool IsValidIndex(const UObjectBase* Object) const;

	// Slots ever used, live or free.
	int32 GetObjectArrayNum() const { return Objects.Num(); }
	int32 GetObjectArrayNumMinusAvailable() const { return Objects.Num() - FreeIndices.Num(); }

	// The serial number stored in the slot, or 0 when the slot is free.
	int32 GetSerialNumber(int32 Index) const;

private:
	TArray<FUObjectItem> Objects;
	TArray<int32> FreeIndices;
	int32 NextSerialNumber = 1;
};

// The one object array of the process; made on first use, also during static initialisation.
COREUOBJECT_API FUObjectArray& GetUObjectArray();
#define GUObjectArray (GetUObjectArray())
