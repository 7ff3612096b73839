/*
 * Text conversion, comparison and layout for byte properties, which may carry an enum, and for
 * bool properties, which may be a whole byte or one bit of it. Import returns the position after
 * the text it used, or null when the text does not fit, and writes the value only once it has been
 * accepted. Bool values are read and written through GetPropertyValue and SetPropertyValue, so the
 * masks chosen in SetBoolSize must be in place first.
 */
#include "PropertyText.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

using namespace UE::CoreUObject::Private;

IMPLEMENT_FIELD(FByteProperty)
IMPLEMENT_FIELD(FBoolProperty)

FString FByteProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return Enum ? FString(TEXT("TEnumAsByte<")) + Enum->CppType + TEXT(">") : FString(TEXT("uint8"));
}

void FByteProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const uint8 Value = *static_cast<const uint8*>(PropertyValue);
	// A value the enum does not know falls through and is written as a number, so nothing is lost
	// in the text.
	if (Enum && Enum->IsValidEnumValue(Value))
	{
		ValueStr += Enum->GetNameStringByValue(Value);
		return;
	}
	ExportNumber(ValueStr, static_cast<uint64>(Value));
}

const TCHAR* FByteProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	// Names are tried first. If the token is no known name, the number parser starts again from
	// the original Buffer.
	if (Enum)
	{
		FString Token;
		const TCHAR* End = ReadToken(Buffer, Token);
		if (End)
		{
			const int64 Value = Enum->GetValueByNameString(Token);
			if (Value != INDEX_NONE)
			{
				*static_cast<uint8*>(Data) = static_cast<uint8>(Value);
				return End;
			}
		}
	}
	uint64 Value = 0;
	const TCHAR* End = ImportUnsignedNumber(Buffer, Value);
	// The range is checked before narrowing: 300 would otherwise be stored as 44. With an enum
	// set, a number must also be one of its values.
	if (!End || Value > 0xff || (Enum && !Enum->IsValidEnumValue(static_cast<int64>(Value))))
	{
		return nullptr;
	}
	*static_cast<uint8*>(Data) = static_cast<uint8>(Value);
	return End;
}

void FByteProperty::PostDuplicate(const FField& InField)
{
	Super::PostDuplicate(InField);
	Enum = static_cast<const FByteProperty&>(InField).Enum;
}

FBoolProperty::FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
	SetBoolSize(sizeof(bool), true);
}

void FBoolProperty::SetBoolSize(uint32 InSize, bool bIsNativeBool, uint32 InBitMask)
{
	FieldSize = 1;
	ElementSize = 1;
	ByteOffset = 0;
	if (bIsNativeBool)
	{
		// A native bool stores 1 and owns the whole byte, hence the full field mask. In the other
		// branch both masks are the given bit, for example 0x04 for the third bit.
		ByteMask = 1;
		FieldMask = 0xff;
		PropertyFlags |= CPF_IsPlainOldData | CPF_NoDestructor | CPF_ZeroConstructor | CPF_HasGetValueTypeHash;
	}
	else
	{
		ByteMask = static_cast<uint8>(InBitMask);
		FieldMask = static_cast<uint8>(InBitMask);
		PropertyFlags |= CPF_NoDestructor | CPF_HasGetValueTypeHash;
	}
}

bool FBoolProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// A null B stands for the default, false.
	return GetPropertyValue(A) == (B ? GetPropertyValue(B) : false);
}

void FBoolProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ValueStr += GetPropertyValue(PropertyValue) ? TEXT("True") : TEXT("False");
}

FString FBoolProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return IsNativeBool() ? FString(TEXT("bool")) : FString(TEXT("uint8"));
}

void FBoolProperty::InitializeValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		// Set through the property rather than with a memset, which for a bitfield would also
		// clear neighbouring bits in the byte.
		SetPropertyValue(static_cast<uint8*>(Dest) + Index * ElementSize, false);
	}
}

const TCHAR* FBoolProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	FString Token;
	const TCHAR* End = ReadToken(Buffer, Token);
	if (!End)
	{
		return nullptr;
	}
	// The whole token must match, in any case: "on" gives true, while "2" matches neither list and
	// leaves Data unchanged. The words written by export are in these lists.
	static const TCHAR* const TrueWords[] = {TEXT("True"), TEXT("Yes"), TEXT("On"), TEXT("1")};
	static const TCHAR* const FalseWords[] = {TEXT("False"), TEXT("No"), TEXT("Off"), TEXT("0")};
	for (const TCHAR* Word : TrueWords)
	{
		if (Token.Equals(Word, ESearchCase::IgnoreCase))
		{
			SetPropertyValue(Data, true);
			return End;
		}
	}
	for (const TCHAR* Word : FalseWords)
	{
		if (Token.Equals(Word, ESearchCase::IgnoreCase))
		{
			SetPropertyValue(Data, false);
			return End;
		}
	}
	return nullptr;
}

void FBoolProperty::PostDuplicate(const FField& InField)
{
	FProperty::PostDuplicate(InField);
	const FBoolProperty& Source = static_cast<const FBoolProperty&>(InField);
	FieldSize = Source.FieldSize;
	ByteOffset = Source.ByteOffset;
	ByteMask = Source.ByteMask;
	FieldMask = Source.FieldMask;
}
