#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

// The lowest layer of every object: its place in the global object array, its flags, its class,
// its name and its outer. An object is constructed inside memory the engine allocated and takes
// these from the construction in progress (FObjectInitializer), so that the constructors of the
// classes above never have to pass them down.
class COREUOBJECT_API UObjectBase
{
	friend class FUObjectArray;
	friend class UObjectBaseUtility;
	friend class FObjectInitializer;
	friend struct FClassBootstrap;
	friend COREUOBJECT_API UObject* StaticConstructObject_Internal(const struct FStaticConstructObjectParameters& Params);

protected:
	UObjectBase();
	// Objects made before the object system can make objects (the intrinsic classes): their class and
	// outer are filled in once those exist.
	explicit UObjectBase(EObjectFlags InFlags);

public:
	virtual ~UObjectBase();

	UObjectBase(const UObjectBase&) = delete;
	UObjectBase& operator=(const UObjectBase&) = delete;

	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const { return NamePrivate; }
	EObjectFlags GetFlags() const { return ObjectFlags; }
	uint32 GetUniqueID() const { return static_cast<uint32>(InternalIndex); }

	bool IsValidLowLevel() const;
	bool IsValidLowLevelFast(bool bRecursive = true) const { return IsValidLowLevel(); }

	// While an incremental reachability analysis is open, keeps this object and what it references.
	void MarkAsReachable() const;

protected:
	void SetFlagsTo(EObjectFlags NewFlags) { ObjectFlags = NewFlags; }
	void SetClassPrivate(UClass* NewClass) { ClassPrivate = NewClass; }
	void SetOuterPrivate(UObject* NewOuter) { OuterPrivate = NewOuter; }
	void SetNamePrivate(FName NewName);
	int32 GetInternalIndex() const { return InternalIndex; }

private:
	EObjectFlags ObjectFlags = RF_NoFlags;
	int32 InternalIndex = INDEX_NONE;
	UClass* ClassPrivate = nullptr;
	FName NamePrivate;
	UObject* OuterPrivate = nullptr;
};
