/*
 * Array and map properties, working on containers whose element types are known only at run time.
 * The raw container work goes through a table of operations (ArrayOps or MapOps), while the
 * meaning of the elements comes from the inner properties. Both the table and the inner properties
 * must be set before a value is handled. Text uses brackets and commas, with each map entry as a
 * bracketed pair, and import clears the container before filling it.
 */
#include "PropertyText.h"
#include "UObject/Class.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UnrealType.h"

#include <cstdlib>
#include <cstring>

using namespace UE::CoreUObject::Private;

IMPLEMENT_FIELD(FArrayProperty)
IMPLEMENT_FIELD(FMapProperty)

namespace
{
	// A value of a property in memory of its own, for map keys being imported or looked up.
	class FScratchValue
	{
	public:
		explicit FScratchValue(const FProperty* InProperty)
			: Property(InProperty)
		{
			const SIZE_T Alignment = FMath::Max<SIZE_T>(16, static_cast<SIZE_T>(Property->GetMinAlignment()));
			// aligned_alloc wants a size that is a multiple of the alignment, so 20 bytes at
			// alignment 16 become 32. The minimum of 1 keeps a property of size zero from asking
			// for no memory.
			Memory = std::aligned_alloc(Alignment, Align(static_cast<SIZE_T>(FMath::Max(Property->GetSize(), 1)), Alignment));
			std::memset(Memory, 0, Property->GetSize());
			Property->InitializeValue(Memory);
		}
		~FScratchValue()
		{
			// The value must be destroyed before its memory goes, since it may own allocations of
			// its own, as a string key does.
			Property->DestroyValue(Memory);
			std::free(Memory);
		}
		// A copy would hold the same Memory and free it a second time.
		FScratchValue(const FScratchValue&) = delete;
		FScratchValue& operator=(const FScratchValue&) = delete;

		void* Get() const { return Memory; }

	private:
		const FProperty* Property;
		void* Memory;
	};

	// Construct or Destruct of a container's operations, for each element of a fixed array of containers.
	void ForEachContainer(void* Dest, int32 ArrayDim, int32 ElementSize, void (*Operation)(void*))
	{
		for (int32 Index = 0; Index < ArrayDim; ++Index)
		{
			Operation(static_cast<uint8*>(Dest) + Index * ElementSize);
		}
	}

	// Skips leading whitespace and steps over one expected character. Returns null when something
	// else is there, which callers pass on as a parse failure.
	const TCHAR* ExpectCharacter(const TCHAR* Buffer, TCHAR Character)
	{
		Buffer = SkipWhitespace(Buffer);
		return Buffer && *Buffer == Character ? Buffer + 1 : nullptr;
	}
}

FArrayProperty::FArrayProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
}

FArrayProperty::~FArrayProperty()
{
	// Inner is owned here; PostDuplicate gives each duplicate an Inner of its own, so no two
	// properties delete the same one.
	delete Inner;
}

void FArrayProperty::SetArrayOps(const FScriptArrayOps* InOps)
{
	ArrayOps = InOps;
	// This is the size of the container object itself, not of the elements it holds. The table is
	// kept by pointer and must outlive the property.
	ElementSize = static_cast<int32>(InOps->Size);
}

// Takes ownership of Property. A second call trips the check instead of leaking the first one.
void FArrayProperty::AddCppProperty(FProperty* Property)
{
	check(!Inner);
	Inner = Property;
}

void FArrayProperty::InitializeValueInternal(void* Dest) const
{
	ForEachContainer(Dest, ArrayDim, ElementSize, ArrayOps->Construct);
}

void FArrayProperty::DestroyValueInternal(void* Dest) const
{
	ForEachContainer(Dest, ArrayDim, ElementSize, ArrayOps->Destruct);
}

void FArrayProperty::CopySingleValue(void* Dest, const void* Src) const
{
	if (Dest != Src)
	{
		ArrayOps->Copy(Dest, Src);
	}
}

bool FArrayProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	void* MutableA = const_cast<void*>(A);
	const int32 NumA = Num(A);
	// A null B stands for the default, an empty array.
	if (!B)
	{
		return NumA == 0;
	}
	void* MutableB = const_cast<void*>(B);
	// Equal lengths are settled first, so every index in the loop is valid for both arrays.
	if (NumA != Num(B))
	{
		return false;
	}
	for (int32 Index = 0; Index < NumA; ++Index)
	{
		if (!Inner->Identical(GetElement(MutableA, Index), GetElement(MutableB, Index), PortFlags))
		{
			return false;
		}
	}
	return true;
}

void FArrayProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	void* Array = const_cast<void*>(PropertyValue);
	const int32 Count = Num(Array);
	ValueStr += TEXT("(");
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (Index > 0)
		{
			ValueStr += TEXT(",");
		}
		// Three integers come out as "(1,2,3)" and an empty array as "()". PPF_Delimited tells the
		// element that separators surround its text, so that it can quote itself where needed.
		Inner->ExportTextItem_Direct(ValueStr, GetElement(Array, Index), nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
	}
	ValueStr += TEXT(")");
}

const TCHAR* FArrayProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	Buffer = ExpectCharacter(Buffer, TEXT('('));
	if (!Buffer)
	{
		return nullptr;
	}
	// Reached only after the opening bracket matched, so other text leaves the array as it was. A
	// failure further on does not restore the old content: the elements read so far remain.
	Resize(Data, 0);
	return ReadListItems(Buffer, [this, Data, OwnerObject, PortFlags, ErrorText](const TCHAR* Item) {
		const int32 Index = Num(Data);
		// The array grows first because the item is parsed straight into its slot. The element
		// address is taken after Resize, as growing can move the storage.
		Resize(Data, Index + 1);
		return Inner->ImportText_Direct(Item, GetElement(Data, Index), OwnerObject, PortFlags | PPF_Delimited, ErrorText);
	});
}

FString FArrayProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return FString(TEXT("TArray<")) + (Inner ? Inner->GetCPPType() : FString()) + TEXT(">");
}

bool FArrayProperty::SameType(const FProperty* Other) const
{
	// The order of the tests matters: Other is treated as an array property only after the base
	// comparison has succeeded.
	return FProperty::SameType(Other) && Inner && Inner->SameType(static_cast<const FArrayProperty*>(Other)->Inner);
}

bool FArrayProperty::ContainsObjectReference() const
{
	return Inner && Inner->ContainsObjectReference();
}

void FArrayProperty::CollectValueReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
	const int32 Count = Num(Value);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// Elements are passed by their address in the array, so a reference cleared by the
		// collector is cleared in the array itself.
		Inner->CollectValueReferences(GetElement(Value, Index), Collector, Referencer);
	}
}

void FArrayProperty::PostDuplicate(const FField& InField)
{
	FProperty::PostDuplicate(InField);
	const FArrayProperty& Source = static_cast<const FArrayProperty&>(InField);
	ArrayOps = Source.ArrayOps;
	// The operations table is shared, but Inner is cloned with this property as owner, because the
	// destructor deletes it.
	Inner = static_cast<FProperty*>(FField::Duplicate(Source.Inner, this));
}

FMapProperty::FMapProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
}

FMapProperty::~FMapProperty()
{
	delete KeyProp;
	delete ValueProp;
}

void FMapProperty::SetMapOps(const FScriptMapOps* InOps)
{
	MapOps = InOps;
	ElementSize = static_cast<int32>(InOps->Size);
}

void FMapProperty::AddCppProperty(FProperty* Property)
{
	// The order of calls decides the roles: the first property becomes the key, the second the
	// value, and a third trips the check. Both are owned from then on.
	if (!KeyProp)
	{
		KeyProp = Property;
	}
	else
	{
		check(!ValueProp);
		ValueProp = Property;
	}
}

void FMapProperty::InitializeValueInternal(void* Dest) const
{
	ForEachContainer(Dest, ArrayDim, ElementSize, MapOps->Construct);
}

void FMapProperty::DestroyValueInternal(void* Dest) const
{
	ForEachContainer(Dest, ArrayDim, ElementSize, MapOps->Destruct);
}

void FMapProperty::CopySingleValue(void* Dest, const void* Src) const
{
	if (Dest != Src)
	{
		MapOps->Copy(Dest, Src);
	}
}

bool FMapProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	void* MapA = const_cast<void*>(A);
	if (!B)
	{
		// A null B stands for an empty map.
		return MapOps->Num(MapA) == 0;
	}
	void* MapB = const_cast<void*>(B);
	if (MapOps->Num(MapA) != MapOps->Num(MapB))
	{
		return false;
	}
	// The callback captures nothing, so its inputs and its result travel through this struct
	// behind the raw pointer.
	struct FContext
	{
		const FMapProperty* Property;
		void* Other;
		uint32 PortFlags;
		bool bIdentical;
	} Context{this, MapB, PortFlags, true};
	// With equal counts and unique keys, finding every key of A in B with an equal value is
	// enough, whatever the order. {1:5, 2:6} equals {2:6, 1:5}, while against {1:5, 3:6} the
	// lookup of key 2 fails.
	MapOps->ForEach(MapA, [](void* Raw, const void* Key, void* Value) {
		FContext& C = *static_cast<FContext*>(Raw);
		// The callback cannot stop the iteration, so after the first difference the remaining
		// calls return at once.
		if (!C.bIdentical)
		{
			return;
		}
		void* OtherValue = C.Property->MapOps->Find(C.Other, Key);
		C.bIdentical = OtherValue && C.Property->ValueProp->Identical(Value, OtherValue, C.PortFlags);
	}, &Context);
	return Context.bIdentical;
}

void FMapProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	struct FContext
	{
		const FMapProperty* Property;
		FString* Text;
		UObject* Parent;
		int32 PortFlags;
		bool bFirst;
	} Context{this, &ValueStr, Parent, static_cast<int32>(PortFlags | PPF_Delimited), true};
	ValueStr += TEXT("(");
	// A map {1:2, 3:4} comes out as "((1,2),(3,4))", with the pairs in iteration order. bFirst
	// keeps the comma away from the first pair.
	MapOps->ForEach(const_cast<void*>(PropertyValue), [](void* Raw, const void* Key, void* Value) {
		FContext& C = *static_cast<FContext*>(Raw);
		*C.Text += C.bFirst ? TEXT("(") : TEXT(",(");
		C.bFirst = false;
		C.Property->KeyProp->ExportTextItem_Direct(*C.Text, Key, nullptr, C.Parent, C.PortFlags);
		*C.Text += TEXT(",");
		C.Property->ValueProp->ExportTextItem_Direct(*C.Text, Value, nullptr, C.Parent, C.PortFlags);
		*C.Text += TEXT(")");
	}, &Context);
	ValueStr += TEXT(")");
}

const TCHAR* FMapProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	Buffer = ExpectCharacter(Buffer, TEXT('('));
	if (!Buffer)
	{
		return nullptr;
	}
	// As with arrays, the old entries go once the opening bracket has matched, and a later failure
	// does not bring them back.
	MapOps->Empty(Data);
	const int32 ElementFlags = PortFlags | PPF_Delimited;
	return ReadListItems(Buffer, [this, Data, OwnerObject, ElementFlags, ErrorText](const TCHAR* Item) -> const TCHAR* {
		Item = ExpectCharacter(Item, TEXT('('));
		if (!Item)
		{
			return nullptr;
		}
		// The key is read in full before the map is touched, since its hash decides where the
		// entry goes. A bad key or a missing comma therefore adds no entry, and the scratch value
		// is released on every return.
		FScratchValue Key(KeyProp);
		Item = KeyProp->ImportText_Direct(Item, Key.Get(), OwnerObject, ElementFlags, ErrorText);
		Item = Item ? ExpectCharacter(Item, TEXT(',')) : nullptr;
		if (!Item)
		{
			return nullptr;
		}
		// A repeated key lands on the same entry and its value is overwritten: "((1,5),(1,7))"
		// leaves 1 with 7. If the value fails to parse, the key stays in the map.
		void* Value = MapOps->FindOrAdd(Data, Key.Get());
		Item = ValueProp->ImportText_Direct(Item, Value, OwnerObject, ElementFlags, ErrorText);
		return Item ? ExpectCharacter(Item, TEXT(')')) : nullptr;
	});
}

FString FMapProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return FString(TEXT("TMap<")) + (KeyProp ? KeyProp->GetCPPType() : FString()) + TEXT(", ") + (ValueProp ? ValueProp->GetCPPType() : FString()) + TEXT(">");
}

bool FMapProperty::SameType(const FProperty* Other) const
{
	const FMapProperty* OtherMap = static_cast<const FMapProperty*>(Other);
	// OtherMap is not read until the base comparison has succeeded, so the early cast is harmless
	// for other property types.
	return FProperty::SameType(Other) && KeyProp && ValueProp && KeyProp->SameType(OtherMap->KeyProp) && ValueProp->SameType(OtherMap->ValueProp);
}

bool FMapProperty::ContainsObjectReference() const
{
	// One side is enough: a map with plain keys and object values still has to be visited.
	return (KeyProp && KeyProp->ContainsObjectReference()) || (ValueProp && ValueProp->ContainsObjectReference());
}

void FMapProperty::CollectValueReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
	struct FContext
	{
		const FMapProperty* Property;
		FReferenceCollector* Collector;
		const UObject* Referencer;
	} Context{this, &Collector, Referencer};
	MapOps->ForEach(Value, [](void* Raw, const void* Key, void* MapValue) {
		FContext& C = *static_cast<FContext*>(Raw);
		// Tested first so that no scratch memory is allocated for keys without object references.
		if (C.Property->KeyProp->ContainsObjectReference())
		{
			// Keys are reported through a copy: clearing one in place would break the map's hashing.
			FScratchValue KeyCopy(C.Property->KeyProp);
			C.Property->KeyProp->CopySingleValue(KeyCopy.Get(), Key);
			C.Property->KeyProp->CollectValueReferences(KeyCopy.Get(), *C.Collector, C.Referencer);
		}
		// Values take no part in hashing, so they are reported in place and the collector can
		// clear them in the map.
		C.Property->ValueProp->CollectValueReferences(MapValue, *C.Collector, C.Referencer);
	}, &Context);
}

void FMapProperty::PostDuplicate(const FField& InField)
{
	FProperty::PostDuplicate(InField);
	const FMapProperty& Source = static_cast<const FMapProperty&>(InField);
	MapOps = Source.MapOps;
	// Key and value properties are cloned for this owner, since the destructor deletes both; only
	// the operations table is shared.
	KeyProp = static_cast<FProperty*>(FField::Duplicate(Source.KeyProp, this));
	ValueProp = static_cast<FProperty*>(FField::Duplicate(Source.ValueProp, this));
}
