/*
 * Gives properties a runtime type system of their own, apart from UObject. Each kind has one
 * FFieldClass, made when its StaticClass is first called, which links to its super class and holds
 * the cast bits of its whole ancestry. The field macros write that descriptor and a factory for
 * each kind, and FField::IsA and the CastField family read it to narrow a pointer. FFieldVariant
 * records whether a field's owner is an object or another field, and the owner getters use that
 * tag to give back the right pointer type.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class FField;
class UStruct;
class UClass;
class UObject;
class UField;

// The class of a property: its name, its cast flags and its super class. Properties are not
// objects, so their kinds are told apart through these rather than through UClass.
class COREUOBJECT_API FFieldClass
{
public:
	// Owner loses its type here, so bOwnerIsObject must tell truthfully whether it was a UObject
	// or an FField pointer; the factory casts it back on that word alone.
	typedef FField* (*ConstructFunctionType)(void* Owner, bool bOwnerIsObject, const FName& Name, EObjectFlags Flags);

	// InId is the kind's own bit, while InCastFlags is that bit together with those of its
	// ancestors.
	FFieldClass(const TCHAR* InCPPName, uint64 InId, uint64 InCastFlags, FFieldClass* InSuperClass, ConstructFunctionType InConstructFn);

	// Descriptors are compared by address, as in ExactCastField, so a copy would count as a
	// different kind.
	FFieldClass(const FFieldClass&) = delete;
	FFieldClass& operator=(const FFieldClass&) = delete;

	FString GetName() const { return Name.ToString(); }
	FName GetFName() const { return Name; }
	uint64 GetId() const { return Id; }
	uint64 GetCastFlags() const { return CastFlags; }
	// With flags 0x6, a query of 0x3 passes this test but fails the next one. A query of 0 always
	// fails here and always passes there.
	bool HasAnyCastFlags(const uint64 InCastFlags) const { return !!(CastFlags & InCastFlags); }
	bool HasAllCastFlags(const uint64 InCastFlags) const { return (CastFlags & InCastFlags) == InCastFlags; }
	bool IsChildOf(const FFieldClass* InClass) const;
	FFieldClass* GetSuperClass() const { return SuperClass; }
	// Answers null for a kind set up with IMPLEMENT_ABSTRACT_FIELD, since its factory makes
	// nothing.
	FField* Construct(void* Owner, bool bOwnerIsObject, const FName& InName, EObjectFlags InFlags = RF_NoFlags) const { return ConstructFn(Owner, bOwnerIsObject, InName, InFlags); }

private:
	FName Name;
	uint64 Id;
	uint64 CastFlags;
	FFieldClass* SuperClass;
	ConstructFunctionType ConstructFn;
};

// The owner of a property: a struct (class, structure, function) or another property (the element
// of an array, the key and value of a map, the underlying number of an enumeration).
class COREUOBJECT_API FFieldVariant
{
public:
	FFieldVariant() = default;
	// Needed because a bare nullptr would fit the field and the object constructor equally well.
	// The result is a null of the field form.
	FFieldVariant(TYPE_OF_NULLPTR) {}
	FFieldVariant(const FField* InField)
		: Field(const_cast<FField*>(InField)), bIsUObject(false)
	{
	}
	FFieldVariant(const UObject* InObject)
		: Object(const_cast<UObject*>(InObject)), bIsUObject(true)
	{
	}
	// Lets pointers to UObject subclasses convert directly and drops out for field types. T must
	// be a complete type at the call, as is_base_of cannot judge one that is just
	// forward-declared.
	template<typename T, typename = std::enable_if_t<std::is_base_of_v<UObject, T>>>
	FFieldVariant(const T* InObject)
		: FFieldVariant(static_cast<const UObject*>(InObject))
	{
	}

	bool IsUObject() const { return bIsUObject; }
	bool IsValid() const { return bIsUObject ? Object != nullptr : Field != nullptr; }
	explicit operator bool() const { return IsValid(); }
	// Null covers two cases, no owner and an owner of the other form; the same holds for
	// ToUObject.
	FField* ToField() const { return bIsUObject ? nullptr : Field; }
	UObject* ToUObject() const { return bIsUObject ? Object : nullptr; }
	FString GetName() const;
	FName GetFName() const;
	// The tag counts as well as the pointer, so a null made from a UObject pointer does not equal
	// a default variant, though both are invalid.
	bool operator==(const FFieldVariant& Other) const { return bIsUObject == Other.bIsUObject && Field == Other.Field; }

private:
	union
	{
		// The default sets the field form to null, matching the default of bIsUObject; the two
		// must change together.
		FField* Field = nullptr;
		UObject* Object;
	};
	bool bIsUObject = false;
};

// Separates a kind's own bit from the accumulated ones: with own bit 0x4 and a super class holding
// 0x2, StaticClassCastFlags gives 0x6. The macro leaves the access at public, so members that
// follow need their own specifier.
#define DECLARE_FIELD(TClass, TSuperClass, TStaticFlags)                                                          \
public:                                                                                                       \
	typedef TSuperClass Super;                                                                                \
	typedef TClass ThisClass;                                                                                 \
	static FFieldClass* StaticClass();                                                                        \
	inline static constexpr uint64 StaticClassCastFlagsPrivate() { return uint64(TStaticFlags); }            \
	inline static constexpr uint64 StaticClassCastFlags() { return uint64(TStaticFlags) | Super::StaticClassCastFlags(); } \
	static FField* Construct(void* Owner, bool bOwnerIsObject, const FName& Name, EObjectFlags Flags);      \
	FFieldClass* GetFieldClass() const override { return StaticClass(); }

// The descriptor is a function-local static, and its arguments call the super class's StaticClass,
// so ancestors exist first whatever the start-up order of the program. TClass needs a constructor
// taking owner, name and flags. The owner must have been a UObject or FField pointer before it
// became void, because the cast back does not adjust the address.
#define IMPLEMENT_FIELD(TClass)                                                                                   \
	FFieldClass* TClass::StaticClass()                                                                        \
	{                                                                                                         \
		static FFieldClass StaticFieldClass(TEXT(#TClass), TClass::StaticClassCastFlagsPrivate(),              \
			TClass::StaticClassCastFlags(), TClass::Super::StaticClass(), &TClass::Construct);                \
		return &StaticFieldClass;                                                                             \
	}                                                                                                         \
	FField* TClass::Construct(void* Owner, bool bOwnerIsObject, const FName& Name, EObjectFlags Flags)        \
	{                                                                                                         \
		return bOwnerIsObject ? new TClass(FFieldVariant((UObject*)Owner), Name, Flags)                       \
							  : new TClass(FFieldVariant((FField*)Owner), Name, Flags);                       \
	}

// For kinds that are never made themselves, only their subclasses.
#define IMPLEMENT_ABSTRACT_FIELD(TClass)                                                                          \
	FFieldClass* TClass::StaticClass()                                                                        \
	{                                                                                                         \
		static FFieldClass StaticFieldClass(TEXT(#TClass), TClass::StaticClassCastFlagsPrivate(),              \
			TClass::StaticClassCastFlags(), TClass::Super::StaticClass(), &TClass::Construct);                \
		return &StaticFieldClass;                                                                             \
	}                                                                                                         \
	FField* TClass::Construct(void* Owner, bool bOwnerIsObject, const FName& Name, EObjectFlags Flags)        \
	{                                                                                                         \
		return nullptr;                                                                                       \
	}

// A member of a struct that is not an object: the base of every property.
class COREUOBJECT_API FField
{
public:
	typedef FField Super;
	typedef FField ThisClass;
	static FFieldClass* StaticClass();
	// The root has no bit, which ends the accumulation in DECLARE_FIELD.
	inline static constexpr uint64 StaticClassCastFlagsPrivate() { return 0; }
	inline static constexpr uint64 StaticClassCastFlags() { return 0; }

	FField(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	virtual ~FField();

	FField(const FField&) = delete;
	FField& operator=(const FField&) = delete;

	// Goes through the virtual getter, so it gives the kind of the actual field even when called
	// through a base pointer.
	FFieldClass* GetClass() const { return GetFieldClass(); }
	virtual FFieldClass* GetFieldClass() const { return StaticClass(); }
	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	FString GetPathName() const;
	FString GetFullName() const;
	FString GetAuthoredName() const { return GetName(); }
	EObjectFlags GetFlags() const { return FlagsPrivate; }
	bool HasAnyFlags(EObjectFlags Flags) const { return !!(FlagsPrivate & Flags); }

	template<typename T>
	bool IsA() const
	{
		FFieldClass* Class = GetClass();
		// One bit test settles most matches, since a class carries its ancestors' bits: flags 0x6
		// match a T whose own bit is 0x4. A kind without a bit of its own, such as FField, gives 0
		// here and is decided by the super class chain.
		return !!(Class->GetCastFlags() & T::StaticClassCastFlagsPrivate()) || Class->IsChildOf(T::StaticClass());
	}
	bool IsA(const FFieldClass* FieldType) const { return GetClass()->IsChildOf(FieldType); }

	FFieldVariant GetOwnerVariant() const { return Owner; }
	template<typename T>
	T* GetOwner() const;
	UObject* GetOwnerUObject() const;
	UStruct* GetOwnerStruct() const;
	UClass* GetOwnerClass() const;
	UField* GetOwnerUField() const;
	// Null when the owner is a struct or class rather than another property.
	FField* GetOwnerProperty() const { return Owner.ToField(); }

	// A new field of the same kind, with the same settings, owned by DestOwner.
	static FField* Duplicate(const FField* InField, FFieldVariant DestOwner, const FName DestName = NAME_None, EObjectFlags FlagMask = RF_AllFlags);

	FField* Next = nullptr;

protected:
	friend class FFieldClass;
	// Copies what Duplicate needs beyond the name and flags.
	virtual void PostDuplicate(const FField& InField) {}

	FFieldVariant Owner;
	FName NamePrivate;
	EObjectFlags FlagsPrivate = RF_NoFlags;
};

// Looks at the direct owner and climbs no further: for the element of an array, asking for a
// UClass gives null because the owner is the array property. The branch is picked at compile time
// from T, and an owner of the other form gives null.
template<typename T>
T* FField::GetOwner() const
{
	if constexpr (std::is_base_of_v<FField, T>)
	{
		FField* Field = Owner.ToField();
		return Field && Field->IsA<T>() ? static_cast<T*>(Field) : nullptr;
	}
	else
	{
		UObject* Object = Owner.ToUObject();
		return Object && ((const class UObjectBaseUtility*)Object)->IsA(T::StaticClass()) ? (T*)Object : nullptr;
	}
}

// Accepts null and answers null for it, so a caller cannot tell a missing field from one of
// another kind.
template<typename FieldType>
FieldType* CastField(FField* Src)
{
	return Src && Src->IsA<FieldType>() ? static_cast<FieldType*>(Src) : nullptr;
}

template<typename FieldType>
const FieldType* CastField(const FField* Src)
{
	return Src && Src->IsA<FieldType>() ? static_cast<const FieldType*>(Src) : nullptr;
}

template<typename FieldType>
FieldType* CastFieldChecked(FField* Src)
{
	FieldType* Result = CastField<FieldType>(Src);
	// A null source passes and comes back as null; the check stops a real field of the wrong kind.
	// In builds with checks compiled out, that case returns null instead.
	checkf(!Src || Result, TEXT("CastFieldChecked to %s failed"), *FieldType::StaticClass()->GetName());
	return Result;
}

template<typename FieldType>
const FieldType* CastFieldChecked(const FField* Src)
{
	// Const is removed just to share the checked version above, and the return type puts it back.
	return CastFieldChecked<FieldType>(const_cast<FField*>(Src));
}

// Matches the very kind and rejects its subclasses, which CastField would accept. Comparing
// addresses works because each kind has a single descriptor.
template<typename FieldType>
FieldType* ExactCastField(FField* Src)
{
	return Src && Src->GetClass() == FieldType::StaticClass() ? static_cast<FieldType*>(Src) : nullptr;
}
