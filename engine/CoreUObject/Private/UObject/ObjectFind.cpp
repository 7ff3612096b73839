/*
 * Finds objects by name, path or class, and creates packages. Lookups start from the hash table,
 * which maps a name to the objects bearing it, and then filter by outer, class and flags.
 * StaticFindObject resolves a path by repeating that lookup, each object found becoming the outer
 * for the next segment. The loading functions build on it and add warnings and type checks. Path
 * and short-name searches first process newly loaded types, which StaticFindObjectFast does not do
 * by itself.
 */
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectHashTables.h"

namespace
{
	bool Matches(UObjectBase* Candidate, UClass* Class, UObject* Outer, bool bExactClass, EObjectFlags ExclusiveFlags, EInternalObjectFlags ExclusiveInternalFlags)
	{
		UObject* Object = static_cast<UObject*>(Candidate);
		// Outer is compared exactly, so null means an object without an outer rather than one in
		// any outer. Unreachable objects are refused whatever the caller passes.
		if (Object->GetOuter() != Outer || Object->HasAnyFlags(ExclusiveFlags) || Object->HasAnyInternalFlags(ExclusiveInternalFlags | EInternalObjectFlags::Unreachable))
		{
			return false;
		}
		return !Class || (bExactClass ? Object->GetClass() == Class : Object->IsA(Class));
	}

	bool IsPathDelimiter(TCHAR Character)
	{
		return Character == TEXT('.') || Character == TEXT(':');
	}

	// "Class'Path'" -> "Path".
	FString StripClassPrefix(const FString& Name)
	{
		int32 Quote = INDEX_NONE;
		// For Class'/A.B' the length is 11 and the first quote is at 5, so Mid(6, 4) gives /A.B.
		// If the only quote is the closing one, the text is returned unchanged.
		if (Name.Len() >= 2 && Name[Name.Len() - 1] == TEXT('\'') && Name.FindChar(TEXT('\''), Quote) && Quote < Name.Len() - 1)
		{
			return Name.Mid(Quote + 1, Name.Len() - Quote - 2);
		}
		return Name;
	}
}

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass, EObjectFlags ExclusiveFlags, EInternalObjectFlags ExclusiveInternalFlags)
{
	if (InName.IsNone())
	{
		return nullptr;
	}
	const TArray<UObjectBase*>* Candidates = FUObjectHashTables::Get().Find(InName);
	if (!Candidates)
	{
		return nullptr;
	}
	for (UObjectBase* Candidate : *Candidates)
	{
		if (Matches(Candidate, Class, InOuter, ExactClass, ExclusiveFlags, ExclusiveInternalFlags))
		{
			return static_cast<UObject*>(Candidate);
		}
	}
	return nullptr;
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* InName, bool ExactClass)
{
	ProcessNewlyLoadedUObjects();
	if (!InName || !*InName)
	{
		return nullptr;
	}
	const FString Path = StripClassPrefix(FString(InName).TrimStartAndEnd());
	if (Path.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		return nullptr;
	}

	// Split at '.' and ':' (package names hold '/', never a '.').
	TArray<FString> Segments;
	// For /Script/Pkg.Class:Func the segments are /Script/Pkg, Class and Func.
	int32 Start = 0;
	// Index runs one past the last character so that the final segment is added by the same
	// branch.
	for (int32 Index = 0; Index <= Path.Len(); ++Index)
	{
		if (Index == Path.Len() || IsPathDelimiter(Path[Index]))
		{
			// An empty segment makes the whole path invalid, as in A..B, a leading dot or a
			// trailing one. Empty text fails here too, so at least one segment exists after the
			// loop.
			if (Index == Start)
			{
				return nullptr;
			}
			Segments.Add(Path.Mid(Start, Index - Start));
			Start = Index + 1;
		}
	}

	UObject* Outer = InOuter;
	for (int32 Index = 0; Index < Segments.Num(); ++Index)
	{
		// FNAME_Find does not add names to the name table. A name that is not there yet cannot
		// belong to an object, so the search ends.
		const FName SegmentName(*Segments[Index], FNAME_Find);
		if (SegmentName.IsNone())
		{
			return nullptr;
		}
		const bool bLast = Index + 1 == Segments.Num();
		// The class filter applies to the last segment alone; the containers on the way may be of
		// any class.
		UObject* Found = bLast ? StaticFindObjectFast(Class, Outer, SegmentName, ExactClass) : StaticFindObjectFast(nullptr, Outer, SegmentName);
		if (!Found)
		{
			return nullptr;
		}
		Outer = Found;
	}
	return Outer == InOuter ? nullptr : Outer;
}

UObject* StaticFindObjectChecked(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass)
{
	UObject* Result = StaticFindObject(Class, InOuter, Name, ExactClass);
	// Stops on an empty or malformed path as well as on a missing object, since both come back as
	// null.
	checkf(Result, TEXT("Failed to find object '%s %s'"), *GetClassNameForMessages(Class), Name);
	return Result;
}

UObject* StaticFindFirstObject(UClass* Class, const TCHAR* Name, EFindFirstObjectOptions Options)
{
	ProcessNewlyLoadedUObjects();
	if (!Name || !*Name)
	{
		return nullptr;
	}
	const FString Path = StripClassPrefix(FString(Name));
	for (int32 Index = 0; Index < Path.Len(); ++Index)
	{
		if (IsPathDelimiter(Path[Index]))
		{
			// A name with a delimiter is a path and is resolved from the top level; of the
			// options, ExactClass alone carries over.
			return StaticFindObject(Class, nullptr, *Path, !!(Options & EFindFirstObjectOptions::ExactClass));
		}
	}
	const FName ShortName(*Path, FNAME_Find);
	const TArray<UObjectBase*>* Candidates = ShortName.IsNone() ? nullptr : FUObjectHashTables::Get().Find(ShortName);
	if (!Candidates)
	{
		return nullptr;
	}
	const bool bExact = !!(Options & EFindFirstObjectOptions::ExactClass);
	UObject* First = nullptr;
	for (UObjectBase* Candidate : *Candidates)
	{
		UObject* Object = static_cast<UObject*>(Candidate);
		if (Object->IsUnreachable() || (Class && !(bExact ? Object->GetClass() == Class : Object->IsA(Class))))
		{
			continue;
		}
		// A native match ends the search at once. Without one, or without this option, the first
		// match in the table's order is returned.
		if (!!(Options & EFindFirstObjectOptions::NativeFirst) && Object->HasAnyFlags(RF_MarkAsNative))
		{
			return Object;
		}
		if (!First)
		{
			First = Object;
		}
	}
	return First;
}

UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags, void* Sandbox, bool bAllowObjectReconciliation, void* InstancingContext)
{
	UObject* Result = StaticFindObject(Class, InOuter, Name);
	// LOAD_NoWarn or LOAD_Quiet silences the warning, and a null Name fails without one.
	if (!Result && Name && !(LoadFlags & (LOAD_NoWarn | LOAD_Quiet)))
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("Failed to find object '%s %s'"), *GetClassNameForMessages(Class), Name);
	}
	return Result;
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags, void* Sandbox)
{
	// The search asks for a UClass, which is what makes this cast valid.
	UClass* Class = static_cast<UClass*>(StaticLoadObject(UClass::StaticClass(), InOuter, Name, Filename, LoadFlags));
	// A null BaseClass accepts whatever class was found.
	if (Class && BaseClass && !Class->IsChildOf(BaseClass))
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("Class '%s' is not a %s"), *Class->GetPathName(), *BaseClass->GetName());
		return nullptr;
	}
	return Class;
}

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	if (!PackageName || !*PackageName)
	{
		return nullptr;
	}
	// The name is looked up whole, without splitting at delimiters. An unknown one becomes None,
	// for which StaticFindObjectFast returns null.
	const FName Name(PackageName, FNAME_Find);
	return static_cast<UPackage*>(StaticFindObjectFast(UPackage::StaticClass(), InOuter, Name));
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	if (!PackageName || !*PackageName)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("CreatePackage needs a name"));
		return nullptr;
	}
	// Asking again for the same name returns the existing package, so callers need not check
	// first.
	if (UPackage* Existing = FindPackage(nullptr, PackageName))
	{
		return Existing;
	}
	FStaticConstructObjectParameters Params(UPackage::StaticClass());
	Params.Name = FName(PackageName);
	Params.SetFlags = RF_Public;
	return static_cast<UPackage*>(StaticConstructObject_Internal(Params));
}

UPackage* GetTransientPackage()
{
	static UPackage* TransientPackage = nullptr;
	if (!TransientPackage)
	{
		TransientPackage = CreatePackage(TEXT("/Engine/Transient"));
		TransientPackage->SetFlags(RF_Transient);
		// The static pointer is not a reference the garbage collector can see, so the package is
		// rooted to keep it alive.
		TransientPackage->AddToRoot();
	}
	return TransientPackage;
}
