#pragma once

#include "UObject/UObjectArray.h"
#include "UObject/UObjectBase.h"

class UPackage;

// Queries and flag changes shared by every object; no virtual functions of its own.
class COREUOBJECT_API UObjectBaseUtility : public UObjectBase
{
protected:
	UObjectBaseUtility() = default;
	explicit UObjectBaseUtility(EObjectFlags InFlags)
		: UObjectBase(InFlags)
	{
	}

public:
	void SetFlags(EObjectFlags NewFlags) { SetFlagsTo(GetFlags() | NewFlags); }
	void ClearFlags(EObjectFlags FlagsToClear) { SetFlagsTo(GetFlags() & ~FlagsToClear); }
	bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return !!(GetFlags() & FlagsToCheck); }
	bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (GetFlags() & FlagsToCheck) == FlagsToCheck; }
	EObjectFlags GetMaskedFlags(EObjectFlags Mask = RF_AllFlags) const { return GetFlags() & Mask; }

	bool HasAnyInternalFlags(EInternalObjectFlags FlagsToCheck) const;
	void SetInternalFlags(EInternalObjectFlags FlagsToSet) const;
	void ClearInternalFlags(EInternalObjectFlags FlagsToClear) const;

	// A garbage object is still in memory but invalid: IsValid says no, references to it are cleared
	// by the next collection and it is destroyed then, unless it is rooted.
	void MarkAsGarbage();
	void ClearGarbage();
	bool IsUnreachable() const { return HasAnyInternalFlags(EInternalObjectFlags::Unreachable); }

	void AddToRoot();
	void RemoveFromRoot();
	bool IsRooted() const { return HasAnyInternalFlags(EInternalObjectFlags::RootSet); }

	bool IsTemplate(EObjectFlags TemplateTypes = RF_ArchetypeObject | RF_ClassDefaultObject) const;

	FString GetName() const { return GetFName().ToString(); }
	void GetName(FString& ResultString) const { ResultString = GetName(); }
	// "/Script/Quorvane.QV_SaveGame"; a subobject of an object in a package follows a ':'.
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	void GetPathName(const UObject* StopOuter, FString& ResultString) const;
	// The class name, a space and the path name.
	FString GetFullName(const UObject* StopOuter = nullptr) const;

	UPackage* GetOutermost() const;
	UPackage* GetPackage() const { return GetOutermost(); }
	UObject* GetOutermostObject() const;

	template<typename T>
	T* GetTypedOuter() const
	{
		return static_cast<T*>(GetTypedOuter(T::StaticClass()));
	}
	UObject* GetTypedOuter(UClass* Target) const;

	// True when SomeOuter is this object's outer, its outer's outer, and so on.
	bool IsIn(const UObject* SomeOuter) const;
	bool IsInOuter(const UObject* SomeOuter) const { return IsIn(SomeOuter); }

	bool IsA(const UClass* SomeBase) const;
	template<typename OtherClassType>
	bool IsA(OtherClassType SomeBase) const
	{
		const UClass* SomeBaseClass = SomeBase;
		return IsA(SomeBaseClass);
	}
	template<class T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

	int32 GetLinkerUE4Version() const { return 0; }
};

// Whether the object exists and is usable: not null, not garbage, not being destroyed.
COREUOBJECT_API bool IsValid(const UObjectBaseUtility* Test);
inline bool IsValidChecked(const UObjectBaseUtility* Test)
{
	return IsValid(Test);
}
