/*
 * Properties that refer to objects: direct pointers, classes, weak pointers and soft pointers. The
 * base class compares, exports and imports through GetObjectPropertyValue and
 * SetObjectPropertyValue, and asks the virtual AllowObject whether a found object fits. Soft
 * pointers replace the text handling, because they store a path and can name an object that is not
 * in memory.
 */
#include "PropertyText.h"
#include "UObject/Class.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UnrealType.h"

using namespace UE::CoreUObject::Private;

IMPLEMENT_ABSTRACT_FIELD(FObjectPropertyBase)
IMPLEMENT_FIELD(FObjectProperty)
IMPLEMENT_FIELD(FClassProperty)
IMPLEMENT_FIELD(FWeakObjectProperty)
IMPLEMENT_FIELD(FSoftObjectProperty)
IMPLEMENT_FIELD(FSoftClassProperty)

bool FObjectPropertyBase::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	return GetObjectPropertyValue(A) == (B ? GetObjectPropertyValue(B) : nullptr);
}

FString FObjectPropertyBase::GetExportPath(const UObject* Object)
{
	if (!Object)
	{
		return TEXT("None");
	}
	// The form is the class path followed by the object path in single quotes, so class C and
	// object O give C'O'.
	return Object->GetClass()->GetPathName() + TEXT("'") + Object->GetPathName() + TEXT("'");
}

void FObjectPropertyBase::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ValueStr += GetExportPath(GetObjectPropertyValue(PropertyValue));
}

FString FObjectPropertyBase::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	// With AActor as PropertyClass this gives "AActor*", the prefix being kept apart from the
	// class name.
	return (PropertyClass ? PropertyClass->GetPrefixCPP() + PropertyClass->GetName() : FString(TEXT("UObject"))) + TEXT("*");
}

bool FObjectPropertyBase::ParseObjectPropertyValue(const TCHAR*& Buffer, UClass* RequiredClass, UObject*& OutObject)
{
	FString Token;
	const TCHAR* End = ReadToken(Buffer, Token);
	if (!End)
	{
		return false;
	}
	// Buffer moves past the token even if the lookup below fails. OutObject is written only on
	// success, and "None" succeeds with null.
	Buffer = End;
	if (Token.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		OutObject = nullptr;
		return true;
	}
	// This finds objects already in memory and loads nothing, so the path of an unloaded object is
	// refused.
	UObject* Found = StaticFindObject(nullptr, nullptr, *Token);
	if (!Found || (RequiredClass && !Found->IsA(RequiredClass)))
	{
		return false;
	}
	OutObject = Found;
	return true;
}

bool FObjectPropertyBase::AllowObject(const UObject* Object) const
{
	// Null is allowed, and without a PropertyClass so is any object.
	return !Object || !PropertyClass || Object->IsA(PropertyClass);
}

const TCHAR* FObjectPropertyBase::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	UObject* Object = nullptr;
	// No class is passed to the parser, because the type rule belongs to AllowObject, which
	// FClassProperty overrides. Data is written only after both steps have passed, and Buffer has
	// by then moved past the token.
	if (!ParseObjectPropertyValue(Buffer, nullptr, Object) || !AllowObject(Object))
	{
		return nullptr;
	}
	SetObjectPropertyValue(Data, Object);
	return Buffer;
}

void FObjectPropertyBase::PostDuplicate(const FField& InField)
{
	FProperty::PostDuplicate(InField);
	PropertyClass = static_cast<const FObjectPropertyBase&>(InField).PropertyClass;
}

void FObjectProperty::CollectValueReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
	// The stored pointer is passed by its place in memory, so the collector can clear it there.
	Collector.AddReferencedObject(*static_cast<UObject**>(Value), Referencer, this);
}

FString FClassProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return FString(TEXT("TSubclassOf<")) + (MetaClass ? MetaClass->GetPrefixCPP() + MetaClass->GetName() : FString(TEXT("UObject"))) + TEXT(">");
}

bool FClassProperty::AllowObject(const UObject* Object) const
{
	if (!Object)
	{
		return true;
	}
	// The value must itself be a class before the cast below is valid. With AActor as MetaClass,
	// the class APawn is allowed but an actor instance is not.
	if (!Object->IsA(UClass::StaticClass()))
	{
		return false;
	}
	return !MetaClass || static_cast<const UClass*>(Object)->IsChildOf(MetaClass);
}

void FClassProperty::PostDuplicate(const FField& InField)
{
	FObjectProperty::PostDuplicate(InField);
	MetaClass = static_cast<const FClassProperty&>(InField).MetaClass;
}

bool FWeakObjectProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const FWeakObjectPtr& WeakA = *static_cast<const FWeakObjectPtr*>(A);
	// Against a null B, a pointer whose object is gone equals the default just as an unset one
	// does.
	return B ? WeakA == *static_cast<const FWeakObjectPtr*>(B) : !WeakA.Get();
}

FString FWeakObjectProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return FString(TEXT("TWeakObjectPtr<")) + (PropertyClass ? PropertyClass->GetPrefixCPP() + PropertyClass->GetName() : FString(TEXT("UObject"))) + TEXT(">");
}

bool FSoftObjectProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const FSoftObjectPtr& SoftA = *static_cast<const FSoftObjectPtr*>(A);
	// IsNull asks whether there is a path, not whether the object is loaded, so a reference to an
	// unloaded object still differs from the default.
	return B ? SoftA == *static_cast<const FSoftObjectPtr*>(B) : SoftA.IsNull();
}

void FSoftObjectProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const FSoftObjectPtr& Value = *static_cast<const FSoftObjectPtr*>(PropertyValue);
	if (Value.IsNull())
	{
		ValueStr += TEXT("None");
		return;
	}
	const FString Path = Value.ToString();
	// A path the bare reader would cut short is quoted in either form.
	if ((PortFlags & PPF_Delimited) || NeedsQuotes(Path))
	{
		// Inside a list the path is quoted so that its own characters cannot be taken for
		// separators.
		AppendQuoted(ValueStr, Path);
	}
	else
	{
		ValueStr += Path;
	}
}

FString FSoftObjectProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return FString(TEXT("TSoftObjectPtr<")) + (PropertyClass ? PropertyClass->GetPrefixCPP() + PropertyClass->GetName() : FString(TEXT("UObject"))) + TEXT(">");
}

const TCHAR* FSoftObjectProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	FSoftObjectPtr& Value = *static_cast<FSoftObjectPtr*>(Data);
	const TCHAR* Start = SkipWhitespace(Buffer);
	// An empty item means no reference. Start is returned without stepping over the comma or
	// bracket, which the surrounding list reader still needs to see.
	if (*Start == TEXT(',') || *Start == TEXT(')') || *Start == 0)
	{
		Value.Reset();
		return Start;
	}
	FString Token;
	const TCHAR* End = ReadToken(Start, Token);
	if (!End)
	{
		return nullptr;
	}
	// Unlike in the base class, the token is stored as a path with no lookup or class check, so
	// its target need not be loaded.
	Value = FSoftObjectPath(Token);
	return End;
}

FString FSoftClassProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return FString(TEXT("TSoftClassPtr<")) + (MetaClass ? MetaClass->GetPrefixCPP() + MetaClass->GetName() : FString(TEXT("UObject"))) + TEXT(">");
}

void FSoftClassProperty::PostDuplicate(const FField& InField)
{
	// The parent step brings PropertyClass along as well; MetaClass is then shared by pointer.
	FSoftObjectProperty::PostDuplicate(InField);
	MetaClass = static_cast<const FSoftClassProperty&>(InField).MetaClass;
}
