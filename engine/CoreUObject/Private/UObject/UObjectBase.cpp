/*
 * Ties an object's lifetime to two registries: the object array, which gives it an index, and the
 * name tables. Normal construction takes its fields from the initializer on top of this thread's
 * stack, then registers in both; the destructor leaves both.
 */
#include "UObject/UObjectBase.h"

#include "UObject/GarbageCollection.h"
#include "UObject/Object.h"
#include "UObject/UObjectArray.h"
#include "UObjectHashTables.h"

UObjectBase::UObjectBase()
{
	FObjectInitializer* Initializer = GetTopObjectInitializer();
	checkf(Initializer && Initializer->GetObj() == (void*)this, TEXT("Objects must be created with NewObject, not constructed directly"));
	ObjectFlags = Initializer->Flags;
	ClassPrivate = Initializer->Class;
	OuterPrivate = Initializer->Outer;
	NamePrivate = Initializer->Name;
	GUObjectArray.AllocateUObjectIndex(this);
	if (FUObjectItem* Item = GUObjectArray.ObjectToObjectItem(this))
	{
		Item->SetFlags(Initializer->InternalFlags);
		if (UE::GC::GIsIncrementalReachabilityPending)
		{
			// Born during an open reachability analysis: nothing has had the chance to refer to it yet.
			Item->SetFlags(EInternalObjectFlags::ReachabilityFlag0);
		}
	}
	FUObjectHashTables::Get().Add(this, NamePrivate);
}

// Takes a slot but files no name; the object enters the name tables only when SetNamePrivate is
// called.
UObjectBase::UObjectBase(EObjectFlags InFlags)
	: ObjectFlags(InFlags)
{
	GUObjectArray.AllocateUObjectIndex(this);
}

UObjectBase::~UObjectBase()
{
	if (InternalIndex != INDEX_NONE)
	{
		FUObjectHashTables::Get().Remove(this, NamePrivate);
		GUObjectArray.FreeUObjectIndex(this);
	}
}

void UObjectBase::SetNamePrivate(FName NewName)
{
	if (InternalIndex != INDEX_NONE)
	{
		// The entry is filed under the old name, so it has to go before NamePrivate changes;
		// afterwards it could not be found.
		FUObjectHashTables::Get().Remove(this, NamePrivate);
		NamePrivate = NewName;
		FUObjectHashTables::Get().Add(this, NamePrivate);
	}
	else
	{
		NamePrivate = NewName;
	}
}

bool UObjectBase::IsValidLowLevel() const
{
	return ClassPrivate && GUObjectArray.IsValidIndex(this);
}

void UObjectBase::MarkAsReachable() const
{
	UE::GC::MarkAsReachable(static_cast<const UObject*>(this));
}
