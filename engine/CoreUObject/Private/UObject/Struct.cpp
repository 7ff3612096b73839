/*
 * Implements reflected structures: their inheritance, the layout of their properties, and the
 * operations on raw structure memory, from initialising to text import. Properties are first added
 * to ChildProperties; Link then sets offsets and builds the lists that initialising, destroying,
 * copying and comparing walk, so it has to run before them. A super structure must be linked
 * before those derived from it, because their lists run on into its own. UScriptStruct puts
 * optional native operations in front: where CppStructOps can do a job it does, otherwise the walk
 * over the properties takes over.
 */
#include "Properties/PropertyText.h"
#include "UObject/Class.h"
#include "UObject/GarbageCollection.h"
#include "UObject/PropertyLayout.h"
#include "UObject/UnrealType.h"

#include <cstring>

using namespace UE::CoreUObject::Private;

UField::UField(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

UField::UField(EStaticConstructor, EObjectFlags InFlags)
	: UObject(EC_StaticConstructor, InFlags)
{
}

// The search starts with this object, so a class gives itself; any other field climbs its outers
// to the nearest class.
UClass* UField::GetOwnerClass() const
{
	for (const UObject* Object = this; Object; Object = Object->GetOuter())
	{
		if (Object->IsA(UClass::StaticClass()))
		{
			return const_cast<UClass*>(static_cast<const UClass*>(Object));
		}
	}
	return nullptr;
}

UStruct* UField::GetOwnerStruct() const
{
	for (const UObject* Object = this; Object; Object = Object->GetOuter())
	{
		if (Object->IsA(UStruct::StaticClass()))
		{
			return const_cast<UStruct*>(static_cast<const UStruct*>(Object));
		}
	}
	return nullptr;
}

UStruct::UStruct(const FObjectInitializer& ObjectInitializer)
	: UField(ObjectInitializer)
{
}

UStruct::UStruct(const FObjectInitializer& ObjectInitializer, UStruct* InSuperStruct, SIZE_T ParamsSize, SIZE_T Alignment)
	: UField(ObjectInitializer), PropertiesSize(static_cast<int32>(ParamsSize)), MinAlignment(static_cast<int16>(Alignment ? Alignment : 1)), SuperStruct(InSuperStruct)
{
}

UStruct::UStruct(EStaticConstructor, int32 InSize, int32 InAlignment, EObjectFlags InFlags)
	: UField(EC_StaticConstructor, InFlags), PropertiesSize(InSize), MinAlignment(static_cast<int16>(InAlignment))
{
}

UStruct::~UStruct()
{
	FField* Field = ChildProperties;
	while (Field)
	{
		// The structure owns its properties. Next is read before the delete because it lives in
		// the deleted field.
		FField* Next = Field->Next;
		delete Field;
		Field = Next;
	}
	ChildProperties = nullptr;
}

// Only the pointer changes; offsets and lists stay as they were until Link runs again.
void UStruct::SetSuperStruct(UStruct* NewSuperStruct)
{
	SuperStruct = NewSuperStruct;
}

bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	if (!SomeBase)
	{
		return false;
	}
	for (const UStruct* Test = this; Test; Test = Test->GetSuperStruct())
	{
		if (Test == SomeBase)
		{
			return true;
		}
	}
	return false;
}

// Adds at the head, so the properties end up in the reverse order of the calls. To get declaration
// order, add the last one first or use AddProperty.
void UStruct::AddCppProperty(FProperty* Property)
{
	Property->Next = ChildProperties;
	ChildProperties = Property;
}

void UStruct::AddProperty(FProperty* Property)
{
	// Tail points at the link to fill, which is the head itself for an empty list, so that case
	// needs no branch.
	FField** Tail = &ChildProperties;
	while (*Tail)
	{
		Tail = &(*Tail)->Next;
	}
	Property->Next = nullptr;
	*Tail = Property;
}

FProperty* UStruct::FindPropertyByName(FName InName) const
{
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		if (It->GetFName() == InName)
		{
			return *It;
		}
	}
	return nullptr;
}

// A byte, an int32 and a byte starting at 0 get offsets 0, 4 and 8: the first ends at 1, which is
// aligned up to 4. The chain ends at 9 with alignment 4; the end is not rounded up to 12.
void UE::CoreUObject::Private::LayOutProperties(FField* First, int32& InOutOffset, int32& InOutAlignment)
{
	for (FField* Field = First; Field; Field = Field->Next)
	{
		FProperty* Property = static_cast<FProperty*>(Field);
		const int32 PropertyAlignment = FMath::Max(Property->GetMinAlignment(), 1);
		InOutOffset = static_cast<int32>(Align(InOutOffset, PropertyAlignment));
		Property->Offset_Internal = InOutOffset;
		InOutOffset += Property->GetSize();
		InOutAlignment = FMath::Max(InOutAlignment, PropertyAlignment);
	}
}

// With bRelinkExistingProperties the structure's own properties are laid out after those of the
// super structure; without it, offsets and size already set are kept. The lists are rebuilt either
// way.
void UStruct::Link(bool bRelinkExistingProperties)
{
	UStruct* Inheritance = GetInheritanceSuper();
	if (bRelinkExistingProperties)
	{
		int32 Offset = Inheritance ? Inheritance->GetPropertiesSize() : 0;
		int32 Alignment = Inheritance ? Inheritance->GetMinAlignment() : 1;
		LayOutProperties(ChildProperties, Offset, Alignment);
		PropertiesSize = Offset;
		MinAlignment = static_cast<int16>(Alignment);
	}

	// Each tail points at the link to fill next, beginning with the head of its list. After the
	// loop the last link is joined to the super structure's list, so own properties come first and
	// the inherited nodes are shared, not copied. With no own property in a list, its head points
	// straight at the inherited one.
	FProperty** PropertyTail = &PropertyLink;
	FProperty** RefTail = &RefLink;
	FProperty** DestructorTail = &DestructorLink;
	FProperty** PostConstructTail = &PostConstructLink;
	for (FField* Field = ChildProperties; Field; Field = Field->Next)
	{
		FProperty* Property = static_cast<FProperty*>(Field);
		*PropertyTail = Property;
		PropertyTail = &Property->PropertyLinkNext;
		if (Property->ContainsObjectReference())
		{
			*RefTail = Property;
			RefTail = &Property->NextRef;
		}
		if (Property->NeedsDestruction())
		{
			*DestructorTail = Property;
			DestructorTail = &Property->DestructorLinkNext;
		}
		*PostConstructTail = Property;
		PostConstructTail = &Property->PostConstructLinkNext;
	}
	*PropertyTail = Inheritance ? Inheritance->PropertyLink : nullptr;
	*RefTail = Inheritance ? Inheritance->RefLink : nullptr;
	*DestructorTail = Inheritance ? Inheritance->DestructorLink : nullptr;
	*PostConstructTail = Inheritance ? Inheritance->PostConstructLink : nullptr;
}

void UStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* Element = static_cast<uint8*>(Dest) + Index * Stride;
		// Cleared first so that padding and bytes no property describes are defined as well.
		std::memset(Element, 0, static_cast<SIZE_T>(Stride));
		for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			Property->InitializeValue_InContainer(Element);
		}
	}
}

void UStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* Element = static_cast<uint8*>(Dest) + Index * Stride;
		// Holds only the properties that asked for destruction when Link ran, inherited ones
		// included.
		for (FProperty* Property = DestructorLink; Property; Property = Property->DestructorLinkNext)
		{
			Property->DestroyValue_InContainer(Element);
		}
	}
}

void UStruct::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UStruct* This = static_cast<UStruct*>(InThis);
	Collector.AddReferencedObject(This->SuperStruct, This);
	for (UField* Child = This->Children; Child; Child = Child->Next)
	{
		// The collector is given a local copy, so the link in the Children list stays as it is
		// whatever happens to the variable.
		UObject* ChildObject = Child;
		Collector.AddReferencedObject(ChildObject, This);
	}
	Collector.AddReferencedObjects(This->ScriptAndPropertyObjectReferences, This);
	UField::AddReferencedObjects(InThis, Collector);
}

UScriptStruct::UScriptStruct(const FObjectInitializer& ObjectInitializer)
	: UStruct(ObjectInitializer)
{
}

// With native operations their size and alignment win, and the explicit ones are ignored. The
// structure takes ownership of the operations and deletes them in its destructor.
UScriptStruct::UScriptStruct(const FObjectInitializer& ObjectInitializer, UScriptStruct* InSuperStruct, ICppStructOps* InCppStructOps, EStructFlags InStructFlags, SIZE_T ExplicitSize, SIZE_T ExplicitAlignment)
	: UStruct(ObjectInitializer, InSuperStruct, InCppStructOps ? InCppStructOps->GetSize() : ExplicitSize, InCppStructOps ? InCppStructOps->GetAlignment() : ExplicitAlignment), StructFlags(InStructFlags)
{
	SetCppStructOps(InCppStructOps);
}

UScriptStruct::~UScriptStruct()
{
	delete CppStructOps;
}

// Mirrors what the native operations report into StructFlags. Bits are only added, so the flags
// given to the constructor remain, and null operations change none.
void UScriptStruct::SetCppStructOps(ICppStructOps* InCppStructOps)
{
	CppStructOps = InCppStructOps;
	if (!CppStructOps)
	{
		return;
	}
	StructFlags |= STRUCT_Native;
	if (CppStructOps->HasZeroConstructor())
	{
		StructFlags |= STRUCT_ZeroConstructor;
	}
	if (!CppStructOps->HasDestructor())
	{
		StructFlags |= STRUCT_NoDestructor;
	}
	if (CppStructOps->IsPlainOldData())
	{
		StructFlags |= STRUCT_IsPlainOldData;
	}
	if (CppStructOps->HasCopy())
	{
		StructFlags |= STRUCT_CopyNative;
	}
	if (CppStructOps->HasIdentical())
	{
		StructFlags |= STRUCT_IdenticalNative;
	}
	if (CppStructOps->HasExportTextItem())
	{
		StructFlags |= STRUCT_ExportTextItemNative;
	}
	if (CppStructOps->HasImportTextItem())
	{
		StructFlags |= STRUCT_ImportTextItemNative;
	}
	if (CppStructOps->HasAddStructReferencedObjects())
	{
		StructFlags |= STRUCT_AddStructReferencedObjects;
	}
}

void UScriptStruct::Link(bool bRelinkExistingProperties)
{
	// The C++ type already fixes the layout of a native structure, so its offsets must not be
	// computed anew; only the lists are built.
	UStruct::Link(bRelinkExistingProperties && !CppStructOps);
}

void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	if (!CppStructOps)
	{
		UStruct::InitializeStruct(Dest, ArrayDim);
		return;
	}
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* Element = static_cast<uint8*>(Dest) + Index * Stride;
		// A type whose constructor yields all zeros is cleared directly, without the call.
		if (CppStructOps->HasZeroConstructor())
		{
			std::memset(Element, 0, static_cast<SIZE_T>(Stride));
		}
		else
		{
			CppStructOps->Construct(Element);
		}
	}
}

void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	if (!CppStructOps)
	{
		UStruct::DestroyStruct(Dest, ArrayDim);
		return;
	}
	if (!CppStructOps->HasDestructor())
	{
		return;
	}
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CppStructOps->Destruct(static_cast<uint8*>(Dest) + Index * Stride);
	}
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	if (Dest == Src)
	{
		return;
	}
	// If Copy returns false, the properties are copied one by one instead. That path carries over
	// only members that a property describes.
	if (CppStructOps && CppStructOps->HasCopy() && CppStructOps->Copy(Dest, Src, ArrayDim))
	{
		return;
	}
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			Property->CopyCompleteValue_InContainer(static_cast<uint8*>(Dest) + Index * Stride, static_cast<const uint8*>(Src) + Index * Stride);
		}
	}
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const
{
	// Holds the answer only if Identical returns true; otherwise the properties decide, and a
	// structure without any compares equal.
	bool bResult = false;
	if (CppStructOps && CppStructOps->HasIdentical() && CppStructOps->Identical(A, B, PortFlags, bResult))
	{
		return bResult;
	}
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			if (!Property->Identical_InContainer(A, B, Index, PortFlags))
			{
				return false;
			}
		}
	}
	return true;
}

// Dest must already hold an initialised structure, since its values are destroyed before new ones
// are built in the same memory.
void UScriptStruct::ClearScriptStruct(void* Dest, int32 ArrayDim) const
{
	DestroyStruct(Dest, ArrayDim);
	InitializeStruct(Dest, ArrayDim);
}

// Members equal to their default are left out, so a value that matches Defaults throughout gives
// "()", while null Defaults writes them all. Array elements are compared one at a time: if only
// element 1 of Tags differs, the result is like "(Tags[1]=5)".
void UScriptStruct::ExportText(FString& ValueStr, const void* Value, const void* Defaults, UObject* OwnerObject, int32 PortFlags, UObject* ExportRootScope, bool bAllowNativeOverride) const
{
	if (bAllowNativeOverride && CppStructOps && CppStructOps->HasExportTextItem() && CppStructOps->ExportTextItem(ValueStr, Value, Defaults, OwnerObject, PortFlags, ExportRootScope))
	{
		return;
	}
	ValueStr += TEXT("(");
	bool bFirst = true;
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		FProperty* Property = *It;
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			if (Defaults && Property->Identical_InContainer(Value, Defaults, Index, PortFlags))
			{
				continue;
			}
			if (!bFirst)
			{
				ValueStr += TEXT(",");
			}
			bFirst = false;
			ValueStr += Property->GetName();
			if (Property->ArrayDim > 1)
			{
				ValueStr += TEXT("[");
				ExportNumber(ValueStr, static_cast<int64>(Index));
				ValueStr += TEXT("]");
			}
			ValueStr += TEXT("=");
			// Member values are always written delimited, whatever the caller asked for, so that
			// ImportText can tell where each one ends.
			Property->ExportText_InContainer(Index, ValueStr, Value, Defaults, OwnerObject, PortFlags | PPF_Delimited, ExportRootScope);
		}
	}
	ValueStr += TEXT(")");
}

// Each member is written straight into Value as it is read. Members the text does not name keep
// their values, and those read before an error keep their new ones.
const TCHAR* UScriptStruct::ImportText(const TCHAR* Buffer, void* Value, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText, const FString& StructName, bool bAllowNativeOverride) const
{
	if (bAllowNativeOverride && CppStructOps && CppStructOps->HasImportTextItem())
	{
		// A copy, so that the general form is still read from the start of the text if the native
		// reader declines.
		const TCHAR* Cursor = Buffer;
		if (CppStructOps->ImportTextItem(Cursor, Value, PortFlags, OwnerObject, ErrorText))
		{
			return Cursor;
		}
	}
	Buffer = SkipWhitespace(Buffer);
	if (*Buffer != TEXT('('))
	{
		return nullptr;
	}
	Buffer = SkipWhitespace(Buffer + 1);
	if (*Buffer == TEXT(')'))
	{
		return Buffer + 1;
	}
	while (true)
	{
		FString Name;
		const TCHAR* Cursor = ReadToken(Buffer, Name);
		if (!Cursor)
		{
			return nullptr;
		}
		int32 Index = 0;
		int32 Bracket = INDEX_NONE;
		// Square brackets do not end a bare token, so the index arrives as part of the name. For
		// "Tags[2]" Bracket is 4, the number is read from "2]" and stops at the bracket, and Name
		// is cut to "Tags".
		if (Name.FindChar(TEXT('['), Bracket) && Name.EndsWith(TEXT("]")))
		{
			int64 ParsedIndex = 0;
			if (!ImportSignedNumber(*Name.Mid(Bracket + 1), ParsedIndex))
			{
				return nullptr;
			}
			Index = static_cast<int32>(ParsedIndex);
			Name.LeftInline(Bracket);
		}
		Cursor = SkipWhitespace(Cursor);
		if (*Cursor != TEXT('='))
		{
			return nullptr;
		}
		Cursor = SkipWhitespace(Cursor + 1);
		// FNAME_Find looks the name up without adding it to the name table, so unknown members in
		// the text do not make it grow.
		FProperty* Property = FindPropertyByName(FName(*Name, FNAME_Find));
		if (Property && Index >= 0 && Index < Property->ArrayDim)
		{
			Cursor = Property->ImportText_Direct(Cursor, Property->ContainerPtrToValuePtr<void>(Value, Index), OwnerObject, PortFlags | PPF_Delimited, ErrorText);
		}
		else
		{
			// A member this structure does not have: its value is passed over, the rest is read.
			Cursor = SkipValue(Cursor);
		}
		if (!Cursor)
		{
			return nullptr;
		}
		Buffer = SkipWhitespace(Cursor);
		if (*Buffer == TEXT(','))
		{
			// Another member must follow: in "(A=1,)" ReadToken finds nothing before the bracket,
			// and the import fails.
			Buffer = SkipWhitespace(Buffer + 1);
			continue;
		}
		if (*Buffer == TEXT(')'))
		{
			return Buffer + 1;
		}
		return nullptr;
	}
}
