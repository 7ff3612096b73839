/*
 * Enum properties, which keep the enum for its names and a numeric property for the storage. Reads
 * and writes of the number go through UnderlyingProp, so AddCppProperty must have run before a
 * value is compared or converted to or from text.
 */
#include "PropertyText.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <cstring>

using namespace UE::CoreUObject::Private;

IMPLEMENT_FIELD(FEnumProperty)

FEnumProperty::FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
	PropertyFlags |= CPF_IsPlainOldData | CPF_NoDestructor | CPF_ZeroConstructor | CPF_HasGetValueTypeHash;
}

FEnumProperty::~FEnumProperty()
{
	delete UnderlyingProp;
}

void FEnumProperty::AddCppProperty(FProperty* Property)
{
	check(!UnderlyingProp);
	// Only a numeric property is accepted, and it is owned from here on. Its width becomes the
	// element size: an int32 underlying type makes it 4.
	UnderlyingProp = CastFieldChecked<FNumericProperty>(Property);
	ElementSize = UnderlyingProp->ElementSize;
}

void FEnumProperty::InitializeValueInternal(void* Dest) const
{
	// GetSize spans the whole fixed array, whereas CopySingleValue uses ElementSize for one
	// element.
	std::memset(Dest, 0, static_cast<SIZE_T>(GetSize()));
}

void FEnumProperty::CopySingleValue(void* Dest, const void* Src) const
{
	if (Dest != Src)
	{
		std::memcpy(Dest, Src, static_cast<SIZE_T>(ElementSize));
	}
}

bool FEnumProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const int64 ValueA = UnderlyingProp->GetSignedIntPropertyValue(A);
	// A null B stands for zero, the value that InitializeValueInternal writes.
	return ValueA == (B ? UnderlyingProp->GetSignedIntPropertyValue(B) : 0);
}

void FEnumProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const int64 Value = UnderlyingProp->GetSignedIntPropertyValue(PropertyValue);
	// Values without a name are written as numbers.
	if (Enum && Enum->IsValidEnumValue(Value))
	{
		ValueStr += Enum->GetNameStringByValue(Value);
		return;
	}
	ExportNumber(ValueStr, Value);
}

const TCHAR* FEnumProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	FString Token;
	const TCHAR* End = ReadToken(Buffer, Token);
	if (End && Enum)
	{
		const int64 Value = Enum->GetValueByNameString(Token);
		if (Value != INDEX_NONE)
		{
			UnderlyingProp->SetIntPropertyValue(Data, Value);
			return End;
		}
	}
	int64 Number = 0;
	// Parsing restarts from Buffer, not End, since the token was no known name. With an enum set
	// the number must be one of its values; without one, any parsed number goes to the underlying
	// property.
	End = ImportSignedNumber(Buffer, Number);
	if (!End || (Enum && !Enum->IsValidEnumValue(Number)))
	{
		return nullptr;
	}
	UnderlyingProp->SetIntPropertyValue(Data, Number);
	return End;
}

FString FEnumProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return Enum ? Enum->CppType : FString(TEXT("uint8"));
}

void FEnumProperty::PostDuplicate(const FField& InField)
{
	FProperty::PostDuplicate(InField);
	const FEnumProperty& Source = static_cast<const FEnumProperty&>(InField);
	Enum = Source.Enum;
	// Enum is shared, while the underlying property is cloned because the destructor deletes it.
	UnderlyingProp = static_cast<FNumericProperty*>(FField::Duplicate(Source.UnderlyingProp, this));
}
