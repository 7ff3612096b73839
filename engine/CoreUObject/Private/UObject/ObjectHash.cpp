/*
 * Searches the global object array by outer or by class. A shared walk visits the live objects,
 * the ForEach functions filter them into a temporary array, and the callback runs after the walk
 * has ended. The Get functions are thin wrappers whose callbacks append to the caller's array
 * without clearing it.
 */
#include "UObject/UObjectHash.h"

#include "UObject/Class.h"
#include "UObject/Object.h"

namespace
{
	template<typename FunctionType>
	void ForEachLiveObject(FunctionType&& Function)
	{
		// The count is read once, so objects added past it during the walk are not visited. Empty
		// slots and unreachable objects are skipped.
		const int32 Num = GUObjectArray.GetObjectArrayNum();
		for (int32 Index = 0; Index < Num; ++Index)
		{
			const FUObjectItem* Item = GUObjectArray.IndexToObjectItem(Index);
			if (Item && Item->Object && !Item->IsUnreachable())
			{
				Function(static_cast<UObject*>(Item->Object));
			}
		}
	}
}

void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags)
{
	if (!Outer)
	{
		return;
	}
	ProcessNewlyLoadedUObjects();
	TArray<UObject*> Found;
	ForEachLiveObject([&](UObject* Object) {
		if (Object->HasAnyFlags(ExclusionFlags))
		{
			return;
		}
		// IsIn accepts an object at any depth below Outer; the other test takes direct children
		// alone.
		if (bIncludeNestedObjects ? Object->IsIn(Outer) : Object->GetOuter() == Outer)
		{
			Found.Add(Object);
		}
	});
	// Calling back from the collected list lets Operation create objects or change outers without
	// affecting which ones are visited.
	for (UObject* Object : Found)
	{
		Operation(Object);
	}
}

void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags)
{
	ForEachObjectWithOuter(Outer, [&Results](UObject* Object) { Results.Add(Object); }, bIncludeNestedObjects, ExclusionFlags);
}

void ForEachObjectOfClass(const UClass* ClassToLookFor, TFunctionRef<void(UObject*)> Operation, bool bIncludeDerivedClasses, EObjectFlags ExcludeFlags)
{
	if (!ClassToLookFor)
	{
		return;
	}
	ProcessNewlyLoadedUObjects();
	TArray<UObject*> Found;
	ForEachLiveObject([&](UObject* Object) {
		// With bIncludeDerivedClasses false, an object of a subclass does not count.
		if (!Object->HasAnyFlags(ExcludeFlags) && (bIncludeDerivedClasses ? Object->IsA(ClassToLookFor) : Object->GetClass() == ClassToLookFor))
		{
			Found.Add(Object);
		}
	});
	for (UObject* Object : Found)
	{
		Operation(Object);
	}
}

void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results, bool bIncludeDerivedClasses, EObjectFlags ExcludeFlags)
{
	ForEachObjectOfClass(ClassToLookFor, [&Results](UObject* Object) { Results.Add(Object); }, bIncludeDerivedClasses, ExcludeFlags);
}

void GetDerivedClasses(const UClass* ClassToLookFor, TArray<UClass*>& Results, bool bRecursive)
{
	ForEachObjectOfClass(UClass::StaticClass(), [&](UObject* Object) {
		UClass* Class = static_cast<UClass*>(Object);
		// The class itself is left out. With A, B from A and C from B, a search for A gives B and
		// C when recursive, and B alone otherwise.
		if (Class != ClassToLookFor && (bRecursive ? Class->IsChildOf(ClassToLookFor) : Class->GetSuperClass() == ClassToLookFor))
		{
			Results.Add(Class);
		}
	});
}
