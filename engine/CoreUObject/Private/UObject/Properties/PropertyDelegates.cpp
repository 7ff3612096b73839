/*
 * Gives single and multicast script delegates their comparison and text form. Both kinds share one
 * pair of helpers that write and read a binding as an object path, a dot and a function name. A
 * multicast delegate puts its bindings in a bracketed list separated by commas. Import resolves
 * the object and the function at once, so text naming either one that cannot be found is refused.
 */
#include "PropertyText.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

using namespace UE::CoreUObject::Private;

IMPLEMENT_FIELD(FDelegateProperty)
IMPLEMENT_ABSTRACT_FIELD(FMulticastDelegateProperty)
IMPLEMENT_FIELD(FMulticastInlineDelegateProperty)

namespace
{
	// "/Path/To.Object.Function"
	void ExportBinding(FString& ValueStr, const FScriptDelegate& Delegate)
	{
		UObject* Object = Delegate.GetUObject();
		// A binding whose object is gone is written the same way as one that was never made.
		if (!Object || Delegate.GetFunctionName().IsNone())
		{
			ValueStr += TEXT("None");
			return;
		}
		ValueStr += Object->GetPathName() + TEXT(".") + Delegate.GetFunctionName().ToString();
	}

	// Returns the position after the binding. On failure it returns null and leaves OutDelegate as
	// it was; "None" is a success that unbinds it.
	const TCHAR* ImportBinding(const TCHAR* Buffer, FScriptDelegate& OutDelegate)
	{
		FString Token;
		const TCHAR* End = ReadToken(Buffer, Token);
		if (!End)
		{
			return nullptr;
		}
		if (Token.Equals(TEXT("None"), ESearchCase::IgnoreCase))
		{
			OutDelegate.Unbind();
			return End;
		}
		int32 Dot = INDEX_NONE;
		// The last dot is the separator, as object paths contain dots themselves:
		// "/Game/Map.Door.OnOpen" splits into "/Game/Map.Door" and "OnOpen".
		if (!Token.FindLastChar(TEXT('.'), Dot))
		{
			return nullptr;
		}
		UObject* Object = StaticFindObject(nullptr, nullptr, *Token.Left(Dot));
		const FName FunctionName(*Token.RightChop(Dot + 1));
		// The function is checked before binding, so a misspelt name fails here and not when the
		// delegate is called.
		if (!Object || !Object->FindFunction(FunctionName))
		{
			return nullptr;
		}
		OutDelegate.BindUFunction(Object, FunctionName);
		return End;
	}
}

bool FDelegateProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const FScriptDelegate& DelegateA = *static_cast<const FScriptDelegate*>(A);
	// A null B stands for the default, so only an unbound delegate equals it.
	return B ? DelegateA == *static_cast<const FScriptDelegate*>(B) : !DelegateA.IsBound();
}

void FDelegateProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ExportBinding(ValueStr, *static_cast<const FScriptDelegate*>(PropertyValue));
}

const TCHAR* FDelegateProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	return ImportBinding(Buffer, *static_cast<FScriptDelegate*>(Data));
}

FString FDelegateProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return TEXT("FScriptDelegate");
}

void FDelegateProperty::PostDuplicate(const FField& InField)
{
	FProperty::PostDuplicate(InField);
	// The duplicate points at the same signature function; it is not cloned as inner properties
	// are.
	SignatureFunction = static_cast<const FDelegateProperty&>(InField).SignatureFunction;
}

bool FMulticastInlineDelegateProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const FMulticastScriptDelegate& DelegateA = *static_cast<const FMulticastScriptDelegate*>(A);
	return B ? DelegateA == *static_cast<const FMulticastScriptDelegate*>(B) : !DelegateA.IsBound();
}

void FMulticastInlineDelegateProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const FMulticastScriptDelegate& Delegate = *static_cast<const FMulticastScriptDelegate*>(PropertyValue);
	ValueStr += TEXT("(");
	bool bFirst = true;
	for (const FScriptDelegate& Entry : Delegate.GetInvocationList())
	{
		// Bindings to objects that are gone are left out altogether. This is why the comma depends
		// on bFirst and not on the position: if the first of two entries is dead, the text still
		// starts with the second and no comma.
		if (!Entry.GetUObject())
		{
			continue;
		}
		if (!bFirst)
		{
			ValueStr += TEXT(",");
		}
		bFirst = false;
		ExportBinding(ValueStr, Entry);
	}
	ValueStr += TEXT(")");
}

const TCHAR* FMulticastInlineDelegateProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	FMulticastScriptDelegate& Delegate = *static_cast<FMulticastScriptDelegate*>(Data);
	Buffer = SkipWhitespace(Buffer);
	if (*Buffer != TEXT('('))
	{
		return nullptr;
	}
	// Existing bindings survive only if the opening bracket is missing. After this point a bad
	// entry returns null with the earlier entries already added.
	Delegate.Clear();
	Buffer = SkipWhitespace(Buffer + 1);
	// "()" is a valid empty list and must be caught here, because the loop below expects at least
	// one binding.
	if (*Buffer == TEXT(')'))
	{
		return Buffer + 1;
	}
	while (true)
	{
		FScriptDelegate Entry;
		Buffer = ImportBinding(Buffer, Entry);
		if (!Buffer)
		{
			return nullptr;
		}
		Delegate.Add(Entry);
		Buffer = SkipWhitespace(Buffer);
		if (*Buffer == TEXT(','))
		{
			++Buffer;
			continue;
		}
		// After a binding only a comma or the closing bracket will do, so text that ends early is
		// a failure.
		return *Buffer == TEXT(')') ? Buffer + 1 : nullptr;
	}
}

FString FMulticastInlineDelegateProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return TEXT("FMulticastScriptDelegate");
}

void FMulticastInlineDelegateProperty::PostDuplicate(const FField& InField)
{
	FProperty::PostDuplicate(InField);
	SignatureFunction = static_cast<const FMulticastInlineDelegateProperty&>(InField).SignatureFunction;
}
