/*
 * Implements the property whose value is a nested structure by handing nearly all the work to its
 * UScriptStruct. SetStruct takes over the structure's size and traits, so the structure must have
 * its final size by then. The queries for alignment, C++ type name and object references cope with
 * an unset Struct; the operations on values dereference it and need it set.
 */
#include "PropertyText.h"
#include "UObject/Class.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UnrealType.h"

#include <cstdlib>
#include <cstring>

using namespace UE::CoreUObject::Private;

IMPLEMENT_FIELD(FStructProperty)

FStructProperty::FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
}

void FStructProperty::SetStruct(UScriptStruct* InStruct)
{
	Struct = InStruct;
	if (!Struct)
	{
		return;
	}
	ElementSize = Struct->GetStructureSize();
	if (UScriptStruct::ICppStructOps* Ops = Struct->GetCppStructOps())
	{
		if (Ops->HasZeroConstructor())
		{
			PropertyFlags |= CPF_ZeroConstructor;
		}
		if (!Ops->HasDestructor())
		{
			PropertyFlags |= CPF_NoDestructor;
		}
		if (Ops->IsPlainOldData())
		{
			PropertyFlags |= CPF_IsPlainOldData;
		}
	}
}

int32 FStructProperty::GetMinAlignment() const
{
	return Struct ? Struct->GetMinAlignment() : 1;
}

void FStructProperty::CopySingleValue(void* Dest, const void* Src) const
{
	if (Dest != Src)
	{
		Struct->CopyScriptStruct(Dest, Src, 1);
	}
}

bool FStructProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	if (B)
	{
		return Struct->CompareScriptStruct(A, B, PortFlags);
	}
	// Compared with the structure's default state.
	const SIZE_T Alignment = FMath::Max<SIZE_T>(16, static_cast<SIZE_T>(Struct->GetMinAlignment()));
	// aligned_alloc wants a size that is a multiple of the alignment: 20 bytes at alignment 16 are
	// rounded up to 32, and an ElementSize of 0 still gives 16.
	void* Default = std::aligned_alloc(Alignment, Align(static_cast<SIZE_T>(FMath::Max(ElementSize, 1)), Alignment));
	// Zeroed first so that members a native constructor leaves unset hold zero, not leftover heap
	// bytes, when they are compared.
	std::memset(Default, 0, ElementSize);
	Struct->InitializeStruct(Default);
	const bool bResult = Struct->CompareScriptStruct(A, Default, PortFlags);
	Struct->DestroyStruct(Default);
	std::free(Default);
	return bResult;
}

void FStructProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	Struct->ExportText(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, ExportRootScope);
}

const TCHAR* FStructProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	return Struct->ImportText(Buffer, Data, OwnerObject, PortFlags, ErrorText, GetName());
}

FString FStructProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return Struct ? Struct->GetStructCPPName() : FString(TEXT("FStruct"));
}

bool FStructProperty::SameType(const FProperty* Other) const
{
	// The cast relies on the base check having passed first.
	return FProperty::SameType(Other) && static_cast<const FStructProperty*>(Other)->Struct == Struct;
}

bool FStructProperty::ContainsObjectReference() const
{
	if (!Struct)
	{
		return false;
	}
	UScriptStruct::ICppStructOps* Ops = Struct->GetCppStructOps();
	// RefLink is filled by the structure's own Link, so a nested structure has to be linked before
	// the one that contains it. A native structure can also report references that no property
	// describes.
	return Struct->RefLink != nullptr || (Ops && Ops->HasAddStructReferencedObjects());
}

void FStructProperty::CollectValueReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
	Collector.AddReferencedObjects(Struct, Value, Referencer, this);
}

void FStructProperty::InitializeValueInternal(void* Dest) const
{
	// Covers all ArrayDim elements in one call, unlike CopySingleValue, which handles one.
	Struct->InitializeStruct(Dest, ArrayDim);
}

void FStructProperty::DestroyValueInternal(void* Dest) const
{
	Struct->DestroyStruct(Dest, ArrayDim);
}

void FStructProperty::PostDuplicate(const FField& InField)
{
	FProperty::PostDuplicate(InField);
	Struct = static_cast<const FStructProperty&>(InField).Struct;
}
