/*
 * The shared base of the reflected property types: whole-value copies, access to a value inside
 * its container, and the entry points for text. The container forms turn a struct address and
 * array index into a value address and pass it to the virtual methods that each property type
 * supplies.
 */
#include "PropertyText.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

using namespace UE::CoreUObject::Private;

IMPLEMENT_ABSTRACT_FIELD(FProperty)
IMPLEMENT_ABSTRACT_FIELD(FNumericProperty)
IMPLEMENT_FIELD(FInt8Property)
IMPLEMENT_FIELD(FInt16Property)
IMPLEMENT_FIELD(FIntProperty)
IMPLEMENT_FIELD(FInt64Property)
IMPLEMENT_FIELD(FUInt16Property)
IMPLEMENT_FIELD(FUInt32Property)
IMPLEMENT_FIELD(FUInt64Property)
IMPLEMENT_FIELD(FFloatProperty)
IMPLEMENT_FIELD(FDoubleProperty)

FProperty::FProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FField(InOwner, InName, InObjectFlags)
{
}

bool FProperty::IsInContainer(const UStruct* ContainerClass) const
{
	return ContainerClass && IsInContainer(ContainerClass->GetPropertiesSize());
}

void FProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	if (Dest == Src)
	{
		return;
	}
	// Element i lies at i * ElementSize: with ArrayDim 3 and ElementSize 4 the copies start at
	// bytes 0, 4 and 8.
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CopySingleValue(static_cast<uint8*>(Dest) + Index * ElementSize, static_cast<const uint8*>(Src) + Index * ElementSize);
	}
}

bool FProperty::Identical_InContainer(const void* A, const void* B, int32 ArrayIndex, uint32 PortFlags) const
{
	// A null B stays null instead of being offset, because Identical overrides read null as the
	// default value.
	return Identical(ContainerPtrToValuePtr<void>(A, ArrayIndex), B ? ContainerPtrToValuePtr<void>(B, ArrayIndex) : nullptr, PortFlags);
}

bool FProperty::ExportText_InContainer(int32 Index, FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	if (!Data)
	{
		return false;
	}
	ExportTextItem_Direct(ValueStr, ContainerPtrToValuePtr<void>(Data, Index), Delta ? ContainerPtrToValuePtr<void>(Delta, Index) : nullptr, Parent, PortFlags, ExportRootScope);
	return true;
}

// Returns the position after the consumed text, or null on failure. Overrides of
// ImportText_Internal rely on both pointers having been checked here.
const TCHAR* FProperty::ImportText_Direct(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	if (!Buffer || !PropertyPtr)
	{
		return nullptr;
	}
	return ImportText_Internal(Buffer, PropertyPtr, OwnerObject, PortFlags, ErrorText);
}

void FProperty::PostDuplicate(const FField& InField)
{
	// The cast is unchecked, so InField must be a property. Overrides call this first and then
	// copy their own fields.
	const FProperty& Source = static_cast<const FProperty&>(InField);
	ArrayDim = Source.ArrayDim;
	ElementSize = Source.ElementSize;
	PropertyFlags = Source.PropertyFlags;
	RepIndex = Source.RepIndex;
	RepNotifyFunc = Source.RepNotifyFunc;
	Offset_Internal = Source.Offset_Internal;
}

void FNumericProperty::SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const
{
	// A null Value or Data changes nothing, as ImportText_Direct rejects both.
	ImportText_Direct(Value, Data, nullptr, PPF_None);
}

FString FNumericProperty::GetNumericPropertyValueToString(const void* Data) const
{
	FString Result;
	ExportTextItem_Direct(Result, Data, nullptr, nullptr, PPF_None);
	return Result;
}
