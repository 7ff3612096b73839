/*
 * Helpers that let casts, class checks and calls by function name take a null object, followed by
 * the parsing of function names from macro text and the core of weak object pointers. A weak
 * pointer holds no address: it keeps a slot index and a serial number, and looks the object up in
 * GUObjectArray on each access. Assignment records the pair, and the getters compare the stored
 * serial number with the slot's current one, so the pointer resolves only while the same object
 * occupies the slot.
 */
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "UObject/DynamicDelegates.h"
#include "UObject/Object.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtr.h"

DEFINE_LOG_CATEGORY(LogDelegates);

namespace UE::CoreUObject::Private
{
	bool ObjectIsA(const UObject* Object, const UClass* Class)
	{
		return Object && Object->IsA(Class);
	}

	UClass* GetObjectClass(const UObject* Object)
	{
		return Object ? Object->GetClass() : nullptr;
	}

	void ReportFailedCast(const UObject* Object, const UClass* Target)
	{
		checkf(false, TEXT("Cast of %s to %s failed"), Object ? *Object->GetFullName() : TEXT("nullptr"), Target ? *Target->GetName() : TEXT("?"));
	}

	UObject* GetClassDefaultObject(UClass* Class)
	{
		return Class ? Class->GetDefaultObject() : nullptr;
	}

	// A null BaseClass accepts any class; an object that is not itself a UClass gives null.
	UClass* AsClassDerivedFrom(UObject* Object, const UClass* BaseClass)
	{
		if (!Object || !Object->IsA(UClass::StaticClass()))
		{
			return nullptr;
		}
		UClass* Class = static_cast<UClass*>(Object);
		return !BaseClass || Class->IsChildOf(BaseClass) ? Class : nullptr;
	}

	bool ObjectHasFunction(const UObject* Object, FName FunctionName)
	{
		return Object && Object->FindFunction(FunctionName) != nullptr;
	}

	// Returns false without touching Parameters when the object is null or has no such function.
	bool ProcessEventByName(UObject* Object, FName FunctionName, void* Parameters)
	{
		UFunction* Function = Object ? Object->FindFunction(FunctionName) : nullptr;
		if (!Function)
		{
			return false;
		}
		Object->ProcessEvent(Function, Parameters);
		return true;
	}
}

FName UE::Delegates::Private::GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName)
{
	const TCHAR* Name = InMacroFunctionName;
	for (const TCHAR* Cursor = InMacroFunctionName; *Cursor; ++Cursor)
	{
		if (Cursor[0] == TEXT(':') && Cursor[1] == TEXT(':'))
		{
			// The last "::" wins, so "&AFoo::OnHit" gives "OnHit". The loop below matters for text
			// without a scope, such as "&OnHit".
			Name = Cursor + 2;
		}
	}
	while (*Name == TEXT('&'))
	{
		++Name;
	}
	return FName(Name);
}

void FWeakObjectPtr::operator=(const UObject* Object)
{
	if (Object && GUObjectArray.IsValidIndex(Object))
	{
		ObjectIndex = GUObjectArray.ObjectToIndex(Object);
		ObjectSerialNumber = GUObjectArray.GetSerialNumber(ObjectIndex);
	}
	else
	{
		Reset();
	}
}

UObject* FWeakObjectPtr::Get(bool bEvenIfGarbage) const
{
	if (ObjectIndex == INDEX_NONE || ObjectSerialNumber == 0)
	{
		return nullptr;
	}
	const FUObjectItem* Item = GUObjectArray.IndexToObjectItem(ObjectIndex);
	// A reused slot carries another serial number, so a pointer to its former object yields null.
	// Unreachable objects count as gone even when bEvenIfGarbage is set.
	if (!Item || !Item->Object || Item->SerialNumber != ObjectSerialNumber || Item->IsUnreachable())
	{
		return nullptr;
	}
	if (!bEvenIfGarbage && Item->IsGarbage())
	{
		return nullptr;
	}
	return static_cast<UObject*>(Item->Object);
}

UObject* FWeakObjectPtr::GetEvenIfUnreachable() const
{
	if (ObjectIndex == INDEX_NONE || ObjectSerialNumber == 0)
	{
		return nullptr;
	}
	const FUObjectItem* Item = GUObjectArray.IndexToObjectItem(ObjectIndex);
	return Item && Item->Object && Item->SerialNumber == ObjectSerialNumber ? static_cast<UObject*>(Item->Object) : nullptr;
}

bool FWeakObjectPtr::IsStale(bool bIncludingGarbage, bool bThreadsafeTest) const
{
	if (ObjectSerialNumber == 0)
	{
		return false;
	}
	// The flag is inverted: with bIncludingGarbage set, Get(false) hides garbage objects, so they
	// count as stale. A pointer that was never set is not stale.
	return Get(!bIncludingGarbage) == nullptr;
}

bool FWeakObjectPtr::operator==(const FWeakObjectPtr& Other) const
{
	// Two pointers to objects that are gone are equal, as are two that were never set.
	const bool bThisValid = Get(true) != nullptr;
	const bool bOtherValid = Other.Get(true) != nullptr;
	return bThisValid == bOtherValid && (!bThisValid || HasSameIndexAndSerialNumber(Other));
}
