/*
 * Lets code handle a member of a struct knowing only its container's address: a property adds its
 * offset, then builds, copies, compares or converts the value there. FProperty holds the layout
 * and the non-virtual entry points, which forward to virtual hooks. TProperty fills in those hooks
 * for C++ value types, while structures, arrays and maps rely on a structure or operation table
 * that must be set first. Memory has to be initialised before values are assigned to it.
 * TFieldIterator walks a struct's linked members and its supers, and FindFProperty searches by
 * name with it.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Field.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ScriptContainerOps.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtr.h"

#include <limits>
#include <new>

class FOutputDevice;
class FReferenceCollector;
class UEnum;
class UFunction;
class UScriptStruct;
class UStruct;

// A reflected member of a struct, class or function parameter record: where it lives (offset,
// element size, count) and what it is (its kind, by its class). A property knows how to
// construct, destroy, copy, compare, export as text and import from text one value of its kind.
class COREUOBJECT_API FProperty : public FField
{
	DECLARE_FIELD(FProperty, FField, CASTCLASS_FProperty)

public:
	FProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);

	// Number of elements when the member is a static array, otherwise 1. For int32 Values[4] this
	// is 4, ElementSize is 4 and GetSize answers 16.
	int32 ArrayDim = 1;
	// Bytes of one element, not of the whole member, and also the distance between elements. A
	// derived constructor or a setter such as SetStruct has to fill it in before any address is
	// worked out from it.
	int32 ElementSize = 0;
	EPropertyFlags PropertyFlags = CPF_None;
	uint16 RepIndex = 0;
	FName RepNotifyFunc;
	// Byte distance from the start of the container to the first element. The container helpers
	// add it without a check, so it has meaning only for the struct, class or parameter record
	// this property describes.
	int32 Offset_Internal = 0;

	// Threads through every property of a struct, its own first and then its super's.
	FProperty* PropertyLinkNext = nullptr;
	// The properties that hold object references.
	FProperty* NextRef = nullptr;
	// The properties that need destruction.
	FProperty* DestructorLinkNext = nullptr;
	// The properties that need construction in memory the engine allocated.
	FProperty* PostConstructLinkNext = nullptr;

	// This and the next three getters answer the same number; their names only tell what the
	// caller wants it for.
	int32 GetOffset_ForInternal() const { return Offset_Internal; }
	int32 GetOffset_ForUFunction() const { return Offset_Internal; }
	int32 GetOffset_ForGC() const { return Offset_Internal; }
	int32 GetOffset_ReplaceWith_ContainerPtrToValuePtr() const { return Offset_Internal; }
	// Moves the place where the container helpers look for the value, so it must not change while
	// containers with the old layout are in use.
	void SetOffset_Internal(int32 NewOffset) { Offset_Internal = NewOffset; }
	int32 GetSize() const { return ArrayDim * ElementSize; }
	int32 GetElementSize() const { return ElementSize; }
	void SetElementSize(int32 NewSize) { ElementSize = NewSize; }
	// The least demand, for kinds that do not say otherwise; kinds that know their value type
	// override it.
	virtual int32 GetMinAlignment() const { return 1; }

	EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
	// True if at least one of the given bits is set, whereas HasAllPropertyFlags needs all of
	// them. With no bits given, this answers false and the other true.
	bool HasAnyPropertyFlags(EPropertyFlags FlagsToCheck) const { return !!(PropertyFlags & FlagsToCheck); }
	bool HasAllPropertyFlags(EPropertyFlags FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) == FlagsToCheck; }
	// Adds to the bits already there instead of replacing them, so flags set by a constructor stay
	// until ClearPropertyFlags removes them.
	void SetPropertyFlags(EPropertyFlags NewFlags) { PropertyFlags |= NewFlags; }
	void ClearPropertyFlags(EPropertyFlags FlagsToClear) { PropertyFlags &= ~FlagsToClear; }

	// Tests the full extent, static array elements included. Offset 12 with size 4 fits a
	// container of 16 bytes, since 12 + 4 is 16, but not one of 15.
	bool IsInContainer(int32 ContainerSize) const { return Offset_Internal + GetSize() <= ContainerSize; }
	bool IsInContainer(const UStruct* ContainerClass) const;

	template<typename ValueType>
	ValueType* ContainerPtrToValuePtr(void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		// With offset 16, ElementSize 4 and ArrayIndex 2 the value is at byte 16 + 8 = 24. Neither
		// the index nor ValueType is checked, so the caller must keep ArrayIndex below ArrayDim
		// and name the type that is really stored there.
		return reinterpret_cast<ValueType*>(static_cast<uint8*>(ContainerPtr) + Offset_Internal + ElementSize * ArrayIndex);
	}
	template<typename ValueType>
	const ValueType* ContainerPtrToValuePtr(const void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		return reinterpret_cast<const ValueType*>(static_cast<const uint8*>(ContainerPtr) + Offset_Internal + ElementSize * ArrayIndex);
	}

	// Whole values: every element of a static array.
	void InitializeValue(void* Dest) const { InitializeValueInternal(Dest); }
	// The member's memory must not hold a live value yet: TProperty constructs in place, and
	// whatever an older value owned would be lost.
	void InitializeValue_InContainer(void* Container) const { InitializeValueInternal(ContainerPtrToValuePtr<uint8>(Container)); }
	// Afterwards the memory holds no value. It must go through InitializeValue again before it is
	// read, assigned to or destroyed once more.
	void DestroyValue(void* Dest) const { DestroyValueInternal(Dest); }
	void DestroyValue_InContainer(void* Container) const { DestroyValueInternal(ContainerPtrToValuePtr<uint8>(Container)); }
	void CopyCompleteValue(void* Dest, const void* Src) const;
	// Both containers are addressed with the same offset, so both must have the layout of the
	// struct this property belongs to.
	void CopyCompleteValue_InContainer(void* Dest, const void* Src) const { CopyCompleteValue(ContainerPtrToValuePtr<uint8>(Dest), ContainerPtrToValuePtr<uint8>(Src)); }
	// The order matters. Destruction first releases what the old value owns, then construction
	// leaves a valid default behind; the other way round, the memory would end up without a value.
	// Data must hold a live value on entry.
	void ClearValue(void* Data) const { DestroyValue(Data); InitializeValue(Data); }
	void ClearValue_InContainer(void* Container) const { ClearValue(ContainerPtrToValuePtr<uint8>(Container)); }

	// One element.
	virtual void CopySingleValue(void* Dest, const void* Src) const = 0;
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const = 0;
	bool Identical_InContainer(const void* A, const void* B, int32 ArrayIndex = 0, uint32 PortFlags = 0) const;

	// Appends one element's text in the engine's form. Inside structures, arrays and maps values
	// are exported with PPF_Delimited, which quotes strings and names that need it.
	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const = 0;
	// Data and Delta point at the value itself here, not at its container.
	void ExportText_Direct(FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const
	{
		ExportTextItem_Direct(ValueStr, Data, Delta, Parent, PortFlags, ExportRootScope);
	}
	bool ExportText_InContainer(int32 Index, FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const;

	// Reads one element; answers the text after what it read, or null when the text is not a value
	// of this property (the value is then left as it was or in its default state).
	const TCHAR* ImportText_Direct(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText = nullptr) const;
	const TCHAR* ImportText_InContainer(const TCHAR* Buffer, void* Container, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText = nullptr) const
	{
		// The value pointer is taken with ArrayIndex 0, so this reaches the first element of a
		// static array. For a later one, work out its address with ContainerPtrToValuePtr and pass
		// that to ImportText_Direct.
		return ImportText_Direct(Buffer, ContainerPtrToValuePtr<uint8>(Container), OwnerObject, PortFlags, ErrorText);
	}

	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const = 0;
	// Compares the kind alone: two FIntProperty objects match, and null matches nothing.
	// Structures, arrays and maps override it, because their kind does not say what they hold.
	virtual bool SameType(const FProperty* Other) const { return Other && GetClass() == Other->GetClass(); }

	// Whether a value holds strong object references the collector must follow.
	virtual bool ContainsObjectReference() const { return false; }
	// Reports the strong object references of one element (clearing those to garbage objects).
	virtual void CollectValueReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const {}
	// Decided by the flag, not by the type, so a kind that owns memory must leave CPF_NoDestructor
	// unset or its values are taken as needing no destruction.
	virtual bool NeedsDestruction() const { return !HasAnyPropertyFlags(CPF_NoDestructor); }

	// For element properties of containers: owners take their inner properties through this.
	virtual void AddCppProperty(FProperty* Property) {}

protected:
	// The hook behind InitializeValue. It is called once with the address of the first element, so
	// an override has to cover all ArrayDim elements itself.
	virtual void InitializeValueInternal(void* Dest) const = 0;
	// Must cover the same elements as InitializeValueInternal. Kinds whose value is a bare number
	// or bit, such as FBoolProperty and FEnumProperty, leave it empty.
	virtual void DestroyValueInternal(void* Dest) const = 0;
	// An override answers null to refuse the text, and otherwise the position after what it
	// consumed, so that a caller reading a longer text can go on from there.
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const = 0;
	// Property kinds with fields of their own, such as the masks of FBoolProperty, override this
	// as well. A field added to such a kind has to be considered there too, or a duplicate may
	// lack it.
	void PostDuplicate(const FField& InField) override;
};

// Construction, destruction and copying of a property whose value is a C++ type.
template<typename InTCppType, class TInPropertyBaseClass>
class TProperty : public TInPropertyBaseClass
{
public:
	typedef InTCppType TCppType;
	typedef TInPropertyBaseClass Super;

	TProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
		: Super(InOwner, InName, InObjectFlags)
	{
		// ContainerPtrToValuePtr steps by ElementSize while the loops below step by
		// sizeof(TCppType). This assignment makes the two agree; a later SetElementSize with
		// another number would send them to different addresses.
		this->ElementSize = sizeof(TCppType);
		// A trivially destructible type has nothing to release, so NeedsDestruction can answer
		// false for it. A type that owns memory, such as FString, fails this test and keeps its
		// destruction.
		if constexpr (std::is_trivially_destructible_v<TCppType>)
		{
			this->PropertyFlags |= CPF_NoDestructor;
		}
	}

	// The empty parentheses value-initialise, so a number comes out as 0 and a pointer as null.
	static TCppType GetDefaultPropertyValue() { return TCppType(); }
	// This and the static accessors below take the address of the value, not of its container, and
	// need a live TCppType there. The reference or pointer they give refers to that memory and
	// lasts no longer than the value does.
	static const TCppType& GetPropertyValue(const void* A) { return *static_cast<const TCppType*>(A); }
	static TCppType* GetPropertyValuePtr(void* A) { return static_cast<TCppType*>(A); }
	static const TCppType* GetPropertyValuePtr(const void* A) { return static_cast<const TCppType*>(A); }
	// Assigns over a live value. Memory that is still raw must be initialised first, because the
	// assignment operator of an owning type such as FString works on the old contents.
	static void SetPropertyValue(void* A, const TCppType& Value) { *static_cast<TCppType*>(A) = Value; }

	// Returns a copy, so changing the result does not change the container.
	// GetPropertyValuePtr_InContainer gives access to the value in place.
	TCppType GetPropertyValue_InContainer(const void* A, int32 ArrayIndex = 0) const { return *this->template ContainerPtrToValuePtr<TCppType>(A, ArrayIndex); }
	TCppType* GetPropertyValuePtr_InContainer(void* A, int32 ArrayIndex = 0) const { return this->template ContainerPtrToValuePtr<TCppType>(A, ArrayIndex); }
	const TCppType* GetPropertyValuePtr_InContainer(const void* A, int32 ArrayIndex = 0) const { return this->template ContainerPtrToValuePtr<TCppType>(A, ArrayIndex); }
	void SetPropertyValue_InContainer(void* A, const TCppType& Value, int32 ArrayIndex = 0) const { *this->template ContainerPtrToValuePtr<TCppType>(A, ArrayIndex) = Value; }

	int32 GetMinAlignment() const override { return alignof(TCppType); }
	void CopySingleValue(void* Dest, const void* Src) const override
	{
		// Nothing to do when both addresses are the same. One element is copied whatever ArrayDim
		// says, so static arrays need one call per element.
		if (Dest != Src)
		{
			*static_cast<TCppType*>(Dest) = *static_cast<const TCppType*>(Src);
		}
	}

protected:
	void InitializeValueInternal(void* Dest) const override
	{
		// Dest is the first element and must have room for all of them. For a member FString
		// Names[3] this builds three empty strings, sizeof(FString) bytes apart.
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			// Placement new allocates nothing, it only constructs in the given memory.
			new (static_cast<uint8*>(Dest) + Index * sizeof(TCppType)) TCppType();
		}
	}
	void DestroyValueInternal(void* Dest) const override
	{
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			// Runs the destructor without freeing the memory, which still belongs to the
			// container.
			reinterpret_cast<TCppType*>(static_cast<uint8*>(Dest) + Index * sizeof(TCppType))->~TCppType();
		}
	}
};

// Adds equality through the type's own operator==. Kinds that compare in another way derive from
// TProperty directly and declare Identical themselves, as FTextProperty and the delegate kinds do.
template<typename InTCppType, class TInPropertyBaseClass>
class TProperty_WithEqualityAndSerializer : public TProperty<InTCppType, TInPropertyBaseClass>
{
public:
	typedef TProperty<InTCppType, TInPropertyBaseClass> Super;
	using Super::Super;

	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override
	{
		// Stands in for a null B, so a caller can ask whether a value is still at its default: an
		// int32 of 0 is identical to null, 5 is not. A is read without a test and must not be
		// null.
		const InTCppType Default = InTCppType();
		return *static_cast<const InTCppType*>(A) == (B ? *static_cast<const InTCppType*>(B) : Default);
	}
};

// The common face of the number kinds. Code that does not know the stored width reads and writes
// through int64, uint64 or double, and TProperty_Numeric converts to and from the real type.
class COREUOBJECT_API FNumericProperty : public FProperty
{
	DECLARE_FIELD(FNumericProperty, FProperty, CASTCLASS_FNumericProperty)

public:
	using FProperty::FProperty;

	// The answers here and in IsInteger are defaults for the hierarchy. TProperty_Numeric replaces
	// both from the traits of its C++ type, so a float property answers true here and false there.
	virtual bool IsFloatingPoint() const { return false; }
	virtual bool IsInteger() const { return true; }
	// Null means a plain number. FByteProperty answers its Enum instead, and IsEnum follows from
	// whatever this gives.
	virtual UEnum* GetIntPropertyEnum() const { return nullptr; }
	bool IsEnum() const { return GetIntPropertyEnum() != nullptr; }

	// The two overloads differ in signedness alone, so an int32 argument fits both equally and
	// does not compile. Cast it to int64 or uint64 to choose one.
	virtual void SetIntPropertyValue(void* Data, uint64 Value) const = 0;
	virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
	virtual void SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const;
	virtual int64 GetSignedIntPropertyValue(const void* Data) const = 0;
	virtual uint64 GetUnsignedIntPropertyValue(const void* Data) const = 0;
	virtual double GetFloatingPointPropertyValue(const void* Data) const = 0;
	virtual FString GetNumericPropertyValueToString(const void* Data) const;
};

namespace UE::CoreUObject::Private
{
	// Text conversion happens in the widest type of each family, so the numeric template needs no
	// parser or formatter per width. The import functions give the number through OutValue and
	// answer null when the text is refused.
	COREUOBJECT_API void ExportNumber(FString& ValueStr, int64 Value);
	COREUOBJECT_API void ExportNumber(FString& ValueStr, uint64 Value);
	COREUOBJECT_API void ExportNumber(FString& ValueStr, double Value);
	COREUOBJECT_API const TCHAR* ImportSignedNumber(const TCHAR* Buffer, int64& OutValue);
	COREUOBJECT_API const TCHAR* ImportUnsignedNumber(const TCHAR* Buffer, uint64& OutValue);
	COREUOBJECT_API const TCHAR* ImportFloatingNumber(const TCHAR* Buffer, double& OutValue);
}

// Implements the number interface for one C++ type. The floating, signed or unsigned route is
// picked at compile time with if constexpr, so the branches for other families are not
// instantiated.
template<typename InTCppType>
class TProperty_Numeric : public TProperty_WithEqualityAndSerializer<InTCppType, FNumericProperty>
{
public:
	typedef TProperty_WithEqualityAndSerializer<InTCppType, FNumericProperty> Super;

	TProperty_Numeric(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
		: Super(InOwner, InName, InObjectFlags)
	{
		// Marks the value as plain data: zeroed memory is a valid default, and nothing has to be
		// destroyed.
		this->PropertyFlags |= CPF_IsPlainOldData | CPF_NoDestructor | CPF_ZeroConstructor | CPF_HasGetValueTypeHash;
	}

	bool IsFloatingPoint() const override { return std::is_floating_point_v<InTCppType>; }
	bool IsInteger() const override { return std::is_integral_v<InTCppType>; }

	// The setters are plain casts without a range check. Storing 300 in a uint8 leaves 44, since
	// 300 - 256 is 44.
	void SetIntPropertyValue(void* Data, uint64 Value) const override { *static_cast<InTCppType*>(Data) = static_cast<InTCppType>(Value); }
	void SetIntPropertyValue(void* Data, int64 Value) const override { *static_cast<InTCppType*>(Data) = static_cast<InTCppType>(Value); }
	// For an integer type the cast drops the fraction toward zero, so 2.9 is stored as 2 and -2.9
	// as -2.
	void SetFloatingPointPropertyValue(void* Data, double Value) const override { *static_cast<InTCppType*>(Data) = static_cast<InTCppType>(Value); }
	// Choose the getter by the signedness of the stored type: an int8 of -1 reads as -1 here, but
	// as 18446744073709551615 through the unsigned getter.
	int64 GetSignedIntPropertyValue(const void* Data) const override { return static_cast<int64>(*static_cast<const InTCppType*>(Data)); }
	uint64 GetUnsignedIntPropertyValue(const void* Data) const override { return static_cast<uint64>(*static_cast<const InTCppType*>(Data)); }
	double GetFloatingPointPropertyValue(const void* Data) const override { return static_cast<double>(*static_cast<const InTCppType*>(Data)); }

	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override
	{
		// The value is written even when it equals DefaultValue, which is not looked at; leaving
		// out unchanged values is up to the caller.
		const InTCppType Value = *static_cast<const InTCppType*>(PropertyValue);
		if constexpr (std::is_floating_point_v<InTCppType>)
		{
			UE::CoreUObject::Private::ExportNumber(ValueStr, static_cast<double>(Value));
		}
		else if constexpr (std::is_signed_v<InTCppType>)
		{
			// The cast picks the overload. An int32 passed as it is would convert equally well to
			// int64, uint64 or double, and the call would be ambiguous.
			UE::CoreUObject::Private::ExportNumber(ValueStr, static_cast<int64>(Value));
		}
		else
		{
			UE::CoreUObject::Private::ExportNumber(ValueStr, static_cast<uint64>(Value));
		}
	}

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override
	{
		// In all three branches the number is parsed into a wide local and stored only after
		// success, so refused text leaves Data unchanged.
		if constexpr (std::is_floating_point_v<InTCppType>)
		{
			double Value = 0.0;
			Buffer = UE::CoreUObject::Private::ImportFloatingNumber(Buffer, Value);
			// A number beyond the type's range is refused rather than read as infinity.
			if (Buffer && !(Value >= -static_cast<double>(std::numeric_limits<InTCppType>::max()) && Value <= static_cast<double>(std::numeric_limits<InTCppType>::max())))
			{
				// For a float property 1e39 ends here, as the largest float is about 3.4e38. NaN
				// does too: both comparisons with it are false, and the negation turns that into a
				// refusal. Writing the test as two separate "out of range" checks would let NaN
				// through.
				Buffer = nullptr;
			}
			// Tested again, because the range check may just have turned a good parse into a
			// refusal.
			if (Buffer)
			{
				*static_cast<InTCppType*>(Data) = static_cast<InTCppType>(Value);
			}
		}
		else if constexpr (std::is_signed_v<InTCppType>)
		{
			int64 Value = 0;
			Buffer = UE::CoreUObject::Private::ImportSignedNumber(Buffer, Value);
			if (Buffer)
			{
				*static_cast<InTCppType*>(Data) = static_cast<InTCppType>(Value);
			}
		}
		else
		{
			uint64 Value = 0;
			Buffer = UE::CoreUObject::Private::ImportUnsignedNumber(Buffer, Value);
			if (Buffer)
			{
				*static_cast<InTCppType*>(Data) = static_cast<InTCppType>(Value);
			}
		}
		// Either null or the position after the number, taken from the import function as it is.
		return Buffer;
	}
};

// Defines a complete number property class for one C++ type. The type's spelling becomes its
// GetCPPType text, so the argument must be written as it should appear: int32 gives "int32".
#define UE_DECLARE_NUMERIC_PROPERTY(TClass, TCpp, CastFlag)                            \
	class COREUOBJECT_API TClass : public TProperty_Numeric<TCpp>                      \
	{                                                                                  \
		DECLARE_FIELD(TClass, TProperty_Numeric<TCpp>, CastFlag)                       \
                                                                                       \
	public:                                                                            \
		using TProperty_Numeric<TCpp>::TProperty_Numeric;                              \
		FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override { return TEXT(#TCpp); } \
	};

// The one-byte unsigned type is not in this list, because FByteProperty is written out by hand to
// carry an enumeration.
UE_DECLARE_NUMERIC_PROPERTY(FInt8Property, int8, CASTCLASS_FInt8Property)
UE_DECLARE_NUMERIC_PROPERTY(FInt16Property, int16, CASTCLASS_FInt16Property)
UE_DECLARE_NUMERIC_PROPERTY(FIntProperty, int32, CASTCLASS_FIntProperty)
UE_DECLARE_NUMERIC_PROPERTY(FInt64Property, int64, CASTCLASS_FInt64Property)
UE_DECLARE_NUMERIC_PROPERTY(FUInt16Property, uint16, CASTCLASS_FUInt16Property)
UE_DECLARE_NUMERIC_PROPERTY(FUInt32Property, uint32, CASTCLASS_FUInt32Property)
UE_DECLARE_NUMERIC_PROPERTY(FUInt64Property, uint64, CASTCLASS_FUInt64Property)
UE_DECLARE_NUMERIC_PROPERTY(FFloatProperty, float, CASTCLASS_FFloatProperty)
UE_DECLARE_NUMERIC_PROPERTY(FDoubleProperty, double, CASTCLASS_FDoubleProperty)

// A byte, or the byte of a plain enumeration (TEnumAsByte) when Enum is set.
class COREUOBJECT_API FByteProperty : public TProperty_Numeric<uint8>
{
	DECLARE_FIELD(FByteProperty, TProperty_Numeric<uint8>, CASTCLASS_FByteProperty)

public:
	using TProperty_Numeric<uint8>::TProperty_Numeric;

	// Null for a plain number, in which case IsEnum, inherited from FNumericProperty, answers
	// false.
	UEnum* Enum = nullptr;

	UEnum* GetIntPropertyEnum() const override { return Enum; }
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
	void PostDuplicate(const FField& InField) override;
};

// A whole-byte bool, or one bit of a bit-field; ByteMask is what true writes, FieldMask what is read.
class COREUOBJECT_API FBoolProperty : public FProperty
{
	DECLARE_FIELD(FBoolProperty, FProperty, CASTCLASS_FBoolProperty)

public:
	typedef bool TCppType;

	FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);

	uint8 FieldSize = 1;
	// Index of the byte, counted from the value's address, that holds the bool. The getter and the
	// setter both add it before they apply a mask.
	uint8 ByteOffset = 0;
	uint8 ByteMask = 1;
	uint8 FieldMask = 0xff;

	// A full FieldMask means that the bool has the byte to itself. One bit of a bit-field has a
	// narrower mask, as its neighbours share the byte.
	bool IsNativeBool() const { return FieldMask == 0xff; }
	// The initial masks describe a whole-byte bool. For a bit-field this has to run before values
	// are read or written, or the setter would clear the neighbouring bits.
	void SetBoolSize(uint32 InSize, bool bIsNativeBool, uint32 InBitMask = 0);

	static bool GetDefaultPropertyValue() { return false; }
	// With the full mask any non-zero byte reads as true, not just 1.
	bool GetPropertyValue(const void* A) const { return !!(static_cast<const uint8*>(A)[ByteOffset] & FieldMask); }
	void SetPropertyValue(void* A, bool Value) const
	{
		uint8& Byte = static_cast<uint8*>(A)[ByteOffset];
		// Clears the bits of FieldMask, then adds ByteMask for true. With both masks 0x08, setting
		// true turns 0x15 into 0x1D and setting false turns it back into 0x15, so the other bits
		// survive. With a full FieldMask the byte becomes exactly ByteMask or 0.
		Byte = (Byte & ~FieldMask) | (Value ? ByteMask : 0);
	}
	bool GetPropertyValue_InContainer(const void* A, int32 ArrayIndex = 0) const { return GetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex)); }
	void SetPropertyValue_InContainer(void* A, bool Value, int32 ArrayIndex = 0) const { SetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex), Value); }

	// Goes through the getter and setter instead of copying the byte, because a byte copy would
	// also overwrite the neighbouring bit-field members in Dest.
	void CopySingleValue(void* Dest, const void* Src) const override { SetPropertyValue(Dest, GetPropertyValue(Src)); }
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

protected:
	void InitializeValueInternal(void* Dest) const override;
	void DestroyValueInternal(void* Dest) const override {}
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
	void PostDuplicate(const FField& InField) override;
};

// Unlike a number, a string owns memory, so CPF_NoDestructor stays unset and its values must be
// destroyed. Construction, copying and equality come from the templates; only the text forms are
// declared here.
class COREUOBJECT_API FStrProperty : public TProperty_WithEqualityAndSerializer<FString, FProperty>
{
	DECLARE_FIELD(FStrProperty, FProperty, CASTCLASS_FStrProperty)

public:
	using TProperty_WithEqualityAndSerializer<FString, FProperty>::TProperty_WithEqualityAndSerializer;

	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override { return TEXT("FString"); }

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
};

class COREUOBJECT_API FNameProperty : public TProperty_WithEqualityAndSerializer<FName, FProperty>
{
	DECLARE_FIELD(FNameProperty, FProperty, CASTCLASS_FNameProperty)

public:
	FNameProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
		: TProperty_WithEqualityAndSerializer<FName, FProperty>(InOwner, InName, InObjectFlags)
	{
		// An FName owns nothing and its zeroed form is a valid default, so it is marked as plain
		// data just as the numbers are.
		PropertyFlags |= CPF_IsPlainOldData | CPF_NoDestructor | CPF_ZeroConstructor | CPF_HasGetValueTypeHash;
	}

	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override { return TEXT("FName"); }

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
};

// Built on TProperty without the equality layer, so comparison is not taken from operator== and
// Identical has to be supplied by the class itself.
class COREUOBJECT_API FTextProperty : public TProperty<FText, FProperty>
{
	DECLARE_FIELD(FTextProperty, FProperty, CASTCLASS_FTextProperty)

public:
	using TProperty<FText, FProperty>::TProperty;

	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override { return TEXT("FText"); }

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
};

// References to objects: PropertyClass is the class they must be of.
class COREUOBJECT_API FObjectPropertyBase : public FProperty
{
	DECLARE_FIELD(FObjectPropertyBase, FProperty, CASTCLASS_FObjectPropertyBase)

public:
	using FProperty::FProperty;

	UClass* PropertyClass = nullptr;

	// The getter and setter hide how a reference is stored: the raw, weak and soft kinds each
	// convert to and from a UObject pointer. Null from a weak or soft value can also mean that its
	// object is gone or not in memory.
	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const = 0;
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const = 0;
	// ArrayIndex picks one reference of a static array; it is not checked against ArrayDim.
	UObject* GetObjectPropertyValue_InContainer(const void* ContainerAddress, int32 ArrayIndex = 0) const { return GetObjectPropertyValue(ContainerPtrToValuePtr<void>(ContainerAddress, ArrayIndex)); }
	void SetObjectPropertyValue_InContainer(void* ContainerAddress, UObject* Value, int32 ArrayIndex = 0) const { SetObjectPropertyValue(ContainerPtrToValuePtr<void>(ContainerAddress, ArrayIndex), Value); }

	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

	// `/Script/Engine.Texture2D'/Game/T.T'`, or None.
	static FString GetExportPath(const UObject* Object);
	// Finds the object a path names: `Class'Path'`, a plain path, or None (null, and true).
	static bool ParseObjectPropertyValue(const TCHAR*& Buffer, UClass* RequiredClass, UObject*& OutObject);

protected:
	// Whether the value may be set: the object must be of PropertyClass.
	virtual bool AllowObject(const UObject* Object) const;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
	void PostDuplicate(const FField& InField) override;
};

// Joins two layers: TProperty supplies size, construction and copying for the stored type, and
// FObjectPropertyBase the object interface. The getter and setter stay pure virtual, so a concrete
// kind must still say how its stored type becomes a UObject pointer.
template<typename InTCppType>
class TFObjectPropertyBase : public TProperty<InTCppType, FObjectPropertyBase>
{
public:
	typedef TProperty<InTCppType, FObjectPropertyBase> Super;
	using Super::Super;
};

// A raw UObject pointer or a TObjectPtr, which has the same layout.
class COREUOBJECT_API FObjectProperty : public TFObjectPropertyBase<UObject*>
{
	DECLARE_FIELD(FObjectProperty, FObjectPropertyBase, CASTCLASS_FObjectProperty)

public:
	FObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
		: TFObjectPropertyBase<UObject*>(InOwner, InName, InObjectFlags)
	{
		// Null is the default and the pointer owns nothing, so zeroed memory is a valid value and
		// no destructor has to run. Lifetime is the collector's matter, not the property's.
		PropertyFlags |= CPF_IsPlainOldData | CPF_NoDestructor | CPF_ZeroConstructor | CPF_HasGetValueTypeHash;
	}

	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override { return *static_cast<UObject* const*>(PropertyValueAddress); }
	// Stores the pointer without consulting AllowObject or PropertyClass, so a direct caller must
	// pass null or an object of a fitting class.
	void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override { *static_cast<UObject**>(PropertyValueAddress) = Value; }
	// This answer makes the reference a strong one. The weak and soft kinds do not override the
	// function and inherit false, so their values do not keep an object alive.
	bool ContainsObjectReference() const override { return true; }
	void CollectValueReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;
};

// A TSubclassOf or UClass pointer: the class must derive from MetaClass.
class COREUOBJECT_API FClassProperty : public FObjectProperty
{
	DECLARE_FIELD(FClassProperty, FObjectProperty, CASTCLASS_FClassProperty)

public:
	using FObjectProperty::FObjectProperty;

	// A second restriction beside PropertyClass: PropertyClass concerns the referenced object's
	// own class, whereas MetaClass concerns what the referenced class derives from. The
	// AllowObject override is the place for this narrower test.
	UClass* MetaClass = nullptr;
	void SetMetaClass(UClass* NewMetaClass) { MetaClass = NewMetaClass; }
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

protected:
	bool AllowObject(const UObject* Object) const override;
	void PostDuplicate(const FField& InField) override;
};

// Does not keep its object alive, and so has no CollectValueReferences of its own. Copying and
// construction use FWeakObjectPtr's own operators through TProperty.
class COREUOBJECT_API FWeakObjectProperty : public TFObjectPropertyBase<FWeakObjectPtr>
{
	DECLARE_FIELD(FWeakObjectProperty, FObjectPropertyBase, CASTCLASS_FWeakObjectProperty)

public:
	using TFObjectPropertyBase<FWeakObjectPtr>::TFObjectPropertyBase;

	// Answers null once the object is gone. The weak pointer is tied to the slot's serial number,
	// so a new object in a reused slot is not taken for the old one.
	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override { return static_cast<const FWeakObjectPtr*>(PropertyValueAddress)->Get(); }
	void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override { *static_cast<FWeakObjectPtr*>(PropertyValueAddress) = Value; }
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
};

// A TSoftObjectPtr: a path, resolved when the object is in memory.
class COREUOBJECT_API FSoftObjectProperty : public TFObjectPropertyBase<FSoftObjectPtr>
{
	DECLARE_FIELD(FSoftObjectProperty, FObjectPropertyBase, CASTCLASS_FSoftObjectProperty)

public:
	using TFObjectPropertyBase<FSoftObjectPtr>::TFObjectPropertyBase;

	// Null does not prove that the value is empty: the path may name an object that is not in
	// memory now.
	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override { return static_cast<const FSoftObjectPtr*>(PropertyValueAddress)->Get(); }
	void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override { *static_cast<FSoftObjectPtr*>(PropertyValueAddress) = Value; }
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	// The text forms are declared anew for soft values, because the path has to be available even
	// when there is no object in memory to take it from.
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
};

// The soft counterpart of FClassProperty: the path names a class, and MetaClass records the base
// that class is expected to have.
class COREUOBJECT_API FSoftClassProperty : public FSoftObjectProperty
{
	DECLARE_FIELD(FSoftClassProperty, FSoftObjectProperty, CASTCLASS_FSoftClassProperty)

public:
	using FSoftObjectProperty::FSoftObjectProperty;

	UClass* MetaClass = nullptr;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

protected:
	void PostDuplicate(const FField& InField) override;
};

// A structure held by value; its operations come from the structure.
class COREUOBJECT_API FStructProperty : public FProperty
{
	DECLARE_FIELD(FStructProperty, FProperty, CASTCLASS_FStructProperty)

public:
	// Struct is not known at this point. The property cannot describe a value until SetStruct has
	// given it the structure and its size.
	FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);

	UScriptStruct* Struct = nullptr;
	// Takes the size and flags of the structure; called once Struct is set.
	void SetStruct(UScriptStruct* InStruct);

	int32 GetMinAlignment() const override;
	void CopySingleValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool SameType(const FProperty* Other) const override;
	// Has no fixed answer as in FObjectProperty; it depends on what the members of the structure
	// hold.
	bool ContainsObjectReference() const override;
	void CollectValueReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;

protected:
	void InitializeValueInternal(void* Dest) const override;
	void DestroyValueInternal(void* Dest) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
	void PostDuplicate(const FField& InField) override;
};

// A TArray; Inner describes its elements.
class COREUOBJECT_API FArrayProperty : public FProperty
{
	DECLARE_FIELD(FArrayProperty, FProperty, CASTCLASS_FArrayProperty)

public:
	FArrayProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	~FArrayProperty() override;

	// Describes one element rather than a member at an offset: GetElement takes its ElementSize as
	// the stride and does not add its Offset_Internal. It must be set before GetElement is called.
	FProperty* Inner = nullptr;
	// Functions that work on the real array, whose element type is not known here. Num, GetElement
	// and Resize call through it without a null test, so SetArrayOps must come first;
	// GetMinAlignment alone among these inline methods copes with null, and answers 8.
	const FScriptArrayOps* ArrayOps = nullptr;
	void SetArrayOps(const FScriptArrayOps* InOps);

	int32 Num(const void* Array) const { return ArrayOps->Num(Array); }
	// For int32 elements, index 3 lies 12 bytes after the start of the data. The index is not
	// checked, so it must be below Num.
	uint8* GetElement(void* Array, int32 Index) const { return ArrayOps->GetData(Array) + Index * Inner->ElementSize; }
	// Can move the elements to other memory, so pointers obtained from GetElement must be fetched
	// again afterwards.
	void Resize(void* Array, int32 NewNum) const { ArrayOps->Resize(Array, NewNum); }

	int32 GetMinAlignment() const override { return ArrayOps ? static_cast<int32>(ArrayOps->Alignment) : 8; }
	void AddCppProperty(FProperty* Property) override;
	void CopySingleValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool SameType(const FProperty* Other) const override;
	bool ContainsObjectReference() const override;
	void CollectValueReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;

protected:
	void InitializeValueInternal(void* Dest) const override;
	void DestroyValueInternal(void* Dest) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
	void PostDuplicate(const FField& InField) override;
};

// A TMap; KeyProp and ValueProp describe its pairs.
class COREUOBJECT_API FMapProperty : public FProperty
{
	DECLARE_FIELD(FMapProperty, FProperty, CASTCLASS_FMapProperty)

public:
	FMapProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	~FMapProperty() override;

	FProperty* KeyProp = nullptr;
	FProperty* ValueProp = nullptr;
	// Plays the part that ArrayOps plays for arrays: the property knows its key and value kinds,
	// the table knows the real map. Until SetMapOps has run, GetMinAlignment falls back to 8.
	const FScriptMapOps* MapOps = nullptr;
	void SetMapOps(const FScriptMapOps* InOps);

	int32 GetMinAlignment() const override { return MapOps ? static_cast<int32>(MapOps->Alignment) : 8; }
	void AddCppProperty(FProperty* Property) override;
	void CopySingleValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool SameType(const FProperty* Other) const override;
	bool ContainsObjectReference() const override;
	void CollectValueReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;

protected:
	void InitializeValueInternal(void* Dest) const override;
	void DestroyValueInternal(void* Dest) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
	void PostDuplicate(const FField& InField) override;
};

// An enum class: a number of its underlying type, read and written by the enumerators' names.
class COREUOBJECT_API FEnumProperty : public FProperty
{
	DECLARE_FIELD(FEnumProperty, FProperty, CASTCLASS_FEnumProperty)

public:
	FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	~FEnumProperty() override;

	// Can be null until the number property has been handed to this one, so code that runs while
	// the property is being built should test it, as GetMinAlignment does.
	FNumericProperty* GetUnderlyingProperty() const { return UnderlyingProp; }
	UEnum* GetEnum() const { return Enum; }
	void SetEnum(UEnum* InEnum) { Enum = InEnum; }

	int32 GetMinAlignment() const override { return UnderlyingProp ? UnderlyingProp->GetMinAlignment() : 1; }
	void AddCppProperty(FProperty* Property) override;
	void CopySingleValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

protected:
	void InitializeValueInternal(void* Dest) const override;
	// The value is a bare number, so there is nothing to release.
	void DestroyValueInternal(void* Dest) const override {}
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
	void PostDuplicate(const FField& InField) override;

	// Carries the width and signedness of the stored number, whereas Enum carries the names.
	// Converting a value to or from a name needs both.
	FNumericProperty* UnderlyingProp = nullptr;
	UEnum* Enum = nullptr;
};

// A single binding held by value. TProperty constructs, copies and destroys it, but gives no
// equality, so Identical is declared here.
class COREUOBJECT_API FDelegateProperty : public TProperty<FScriptDelegate, FProperty>
{
	DECLARE_FIELD(FDelegateProperty, FProperty, CASTCLASS_FDelegateProperty)

public:
	using TProperty<FScriptDelegate, FProperty>::TProperty;

	// Describes the parameters a bound function must have. It is not the bound function, which is
	// recorded in each value.
	UFunction* SignatureFunction = nullptr;

	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
	void PostDuplicate(const FField& InField) override;
};

// The layer shared by multicast delegate kinds whatever their storage. It adds the signature and
// leaves the value operations pure virtual, so it serves as a base and cannot be created by
// itself.
class COREUOBJECT_API FMulticastDelegateProperty : public FProperty
{
	DECLARE_FIELD(FMulticastDelegateProperty, FProperty, CASTCLASS_FMulticastDelegateProperty)

public:
	using FProperty::FProperty;

	UFunction* SignatureFunction = nullptr;
};

// A dynamic multicast delegate held in the object (not a sparse one).
class COREUOBJECT_API FMulticastInlineDelegateProperty : public TProperty<FMulticastScriptDelegate, FMulticastDelegateProperty>
{
	DECLARE_FIELD(FMulticastInlineDelegateProperty, FMulticastDelegateProperty, CASTCLASS_FMulticastInlineDelegateProperty)

public:
	using TProperty<FMulticastScriptDelegate, FMulticastDelegateProperty>::TProperty;

	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
	void PostDuplicate(const FField& InField) override;
};

namespace EFieldIteratorFlags
{
	// Each choice is an enum type of its own, so passing the iterator's arguments in the wrong
	// order does not compile, as it would with plain bools.
	enum SuperClassFlags
	{
		ExcludeSuper = 0,
		IncludeSuper
	};
	enum DeprecatedPropertyFlags
	{
		ExcludeDeprecated = 0,
		IncludeDeprecated
	};
	enum InterfaceClassFlags
	{
		ExcludeInterfaces = 0,
		IncludeInterfaces
	};
}

// Walks the properties (FField kinds) or the functions (UField kinds) of a struct: its own in
// declaration order, then, unless excluded, those of its super struct.
template<class T>
class TFieldIterator
{
public:
	explicit TFieldIterator(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper,
		EFieldIteratorFlags::DeprecatedPropertyFlags InDeprecatedFieldFlags = EFieldIteratorFlags::IncludeDeprecated,
		EFieldIteratorFlags::InterfaceClassFlags InInterfaceFieldFlags = EFieldIteratorFlags::ExcludeInterfaces)
		: Struct(InStruct), bIncludeSuper(InSuperClassFlags == EFieldIteratorFlags::IncludeSuper), bIncludeDeprecated(InDeprecatedFieldFlags == EFieldIteratorFlags::IncludeDeprecated)
	{
		// A null struct is accepted: First answers null for it and the iterator starts at its end.
		Field = First(Struct);
		// The first field may be of another kind or filtered out, or the struct may have no fields
		// at all, so move to a real match before anyone dereferences the iterator.
		IterateToNext();
	}

	explicit operator bool() const { return Field != nullptr; }
	bool operator!() const { return Field == nullptr; }
	TFieldIterator& operator++()
	{
		// Needs an iterator that is not at its end, since Field is null there. Stepping comes
		// first, because IterateToNext stops at once on a field that matches and would stay on the
		// current one.
		Field = Field->Next;
		IterateToNext();
		return *this;
	}
	// The cast holds because IterateToNext leaves Field either null or on a field that Matches has
	// accepted as a T.
	T* operator*() const { return static_cast<T*>(Field); }
	T* operator->() const { return static_cast<T*>(Field); }
	// The struct that declares the current field, which can be a super of the one passed in. Null
	// once the walk has ended.
	const UStruct* GetStruct() const { return Struct; }

private:
	using FieldBase = std::conditional_t<std::is_base_of_v<FField, T>, FField, UField>;

	static FieldBase* First(const UStruct* InStruct);
	static const UStruct* SuperOf(const UStruct* InStruct);

	void IterateToNext()
	{
		// For a struct with properties X and Y whose super has Z, the stops are X, Y, Z, then the
		// end. A struct without a matching field is passed over by going round this loop again.
		while (Struct)
		{
			while (Field)
			{
				if (Matches(Field))
				{
					return;
				}
				Field = Field->Next;
			}
			if (!bIncludeSuper)
			{
				// Field is already null after the inner loop; clearing Struct as well gives the
				// same end state as running out of super structs.
				Struct = nullptr;
				return;
			}
			// Above the topmost struct this is null, First then answers null too, and the outer
			// loop ends.
			Struct = SuperOf(Struct);
			Field = First(Struct);
		}
	}

	bool Matches(FieldBase* Candidate) const
	{
		if constexpr (std::is_base_of_v<FField, T>)
		{
			if (!Candidate->template IsA<T>())
			{
				return false;
			}
			// Property flags exist from FProperty on, so this test is compiled for property kinds
			// only. A walk over plain FField does not filter deprecated members.
			if constexpr (std::is_base_of_v<FProperty, T>)
			{
				if (!bIncludeDeprecated && static_cast<FProperty*>(Candidate)->HasAnyPropertyFlags(CPF_Deprecated))
				{
					return false;
				}
			}
			return true;
		}
		else
		{
			// Functions are matched by kind alone; bIncludeDeprecated has no effect on them.
			return Candidate->template IsA<T>();
		}
	}

	// Between calls, Struct and Field are either both set or both null. A null Field with a struct
	// still set occurs only while IterateToNext is searching.
	const UStruct* Struct;
	FieldBase* Field = nullptr;
	bool bIncludeSuper;
	bool bIncludeDeprecated;
};

// Makes the iterator usable in a range-based for. The constructor passes on only the choice about
// super structs, so deprecated properties are included.
template<class T>
struct TFieldRange
{
	explicit TFieldRange(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper)
		: Begin(InStruct, InSuperClassFlags)
	{
	}

	// An empty marker type. The iterator knows by itself when it has run out, so there is no end
	// position to store.
	struct FEnd
	{
	};
	struct FIterator
	{
		TFieldIterator<T> It;
		T* operator*() const { return *It; }
		FIterator& operator++()
		{
			++It;
			return *this;
		}
		// Looks at the iterator's own state and ignores the argument. This form of loop needs
		// C++17, where begin and end may have different types.
		bool operator!=(const FEnd&) const { return static_cast<bool>(It); }
	};
	// Hands out a copy, so Begin stays at the first match and the range can be looped over again.
	FIterator begin() const { return FIterator{Begin}; }
	FEnd end() const { return FEnd(); }

	TFieldIterator<T> Begin;
};

// The property of that name in Owner or its super structs.
template<typename T = FProperty>
T* FindFProperty(const UStruct* Owner, FName FieldName)
{
	// Walks the chain linearly with the struct's own properties first, so a property that repeats
	// a name from a super struct is found ahead of it. A null Owner finds nothing.
	for (TFieldIterator<T> It(Owner); It; ++It)
	{
		if (It->GetFName() == FieldName)
		{
			return *It;
		}
	}
	return nullptr;
}

template<class T>
typename TFieldIterator<T>::FieldBase* TFieldIterator<T>::First(const UStruct* InStruct)
{
	// Reached when the walk goes past the topmost struct, and when the iterator was made from a
	// null struct.
	if (!InStruct)
	{
		return nullptr;
	}
	// A struct keeps its properties and its functions in separate lists, so T decides which one is
	// walked.
	if constexpr (std::is_base_of_v<FField, T>)
	{
		return InStruct->ChildProperties;
	}
	else
	{
		return InStruct->Children;
	}
}

template<class T>
const UStruct* TFieldIterator<T>::SuperOf(const UStruct* InStruct)
{
	// InStruct is not tested here, because IterateToNext calls this only while Struct is not null.
	return InStruct->GetSuperStruct();
}
