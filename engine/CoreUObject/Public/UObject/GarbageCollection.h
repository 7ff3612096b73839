#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

class UObject;
class FProperty;
class UScriptStruct;
class UStruct;

// What an object reports when the collector asks for its references: every reference handed in
// keeps its object alive; one to a garbage object is cleared instead.
class COREUOBJECT_API FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;

	virtual void HandleObjectReference(UObject*& InObject, const UObject* InReferencingObject, const FProperty* InReferencingProperty) = 0;

	template<class UObjectType>
	void AddReferencedObject(UObjectType*& Object, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		HandleObjectReference(*reinterpret_cast<UObject**>(&Object), ReferencingObject, ReferencingProperty);
	}
	template<class UObjectType>
	void AddReferencedObject(const UObjectType*& Object, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		HandleObjectReference(*reinterpret_cast<UObject**>(const_cast<UObjectType**>(&Object)), ReferencingObject, ReferencingProperty);
	}
	template<class UObjectType>
	void AddReferencedObject(TObjectPtr<UObjectType>& Object, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		HandleObjectReference(*reinterpret_cast<UObject**>(&Object), ReferencingObject, ReferencingProperty);
	}
	template<class UObjectType>
	void AddReferencedObjects(TArray<UObjectType*>& ObjectArray, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		for (UObjectType*& Object : ObjectArray)
		{
			AddReferencedObject(Object, ReferencingObject, ReferencingProperty);
		}
	}
	template<class UObjectType>
	void AddReferencedObjects(TArray<TObjectPtr<UObjectType>>& ObjectArray, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		for (TObjectPtr<UObjectType>& Object : ObjectArray)
		{
			AddReferencedObject(Object, ReferencingObject, ReferencingProperty);
		}
	}
	template<class UObjectType>
	void AddStableReference(UObjectType** Object)
	{
		AddReferencedObject(*Object);
	}
	template<class UObjectType>
	void AddStableReference(TObjectPtr<UObjectType>* Object)
	{
		AddReferencedObject(*Object);
	}
	// The reflected references inside a structure value.
	void AddReferencedObjects(const UScriptStruct* ScriptStruct, void* StructMemory, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr);
	void AddPropertyReferences(const UStruct* Struct, void* Container, const UObject* ReferencingObject = nullptr);
};

// Destroys every object that nothing reachable refers to. Roots are rooted objects, objects with
// any of KeepFlags, packages, classes and their default objects, and what FGCObjects report;
// from them the collector follows reflected object references (in objects, structures, arrays and
// maps) and what AddReferencedObjects reports. Weak pointers to destroyed objects then read null.
COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags = GARBAGE_COLLECTION_KEEPFLAGS, bool bPerformFullPurge = true);
COREUOBJECT_API bool TryCollectGarbage(EObjectFlags KeepFlags = GARBAGE_COLLECTION_KEEPFLAGS, bool bPerformFullPurge = true);
COREUOBJECT_API bool IsGarbageCollecting();

// An incremental reachability analysis opens with a marking from the roots and stays open until it
// is finished; meanwhile new objects are born reachable and MarkAsReachable keeps an object that
// would otherwise be missed (script entries do this for objects they hand out through outputs).
COREUOBJECT_API bool IsIncrementalReachabilityAnalysisPending();
COREUOBJECT_API void StartIncrementalReachabilityAnalysis(EObjectFlags KeepFlags = GARBAGE_COLLECTION_KEEPFLAGS);
// Finishes the open analysis and destroys what it found unreachable. This engine does all the work
// in one step, whatever the time limit.
COREUOBJECT_API void PerformIncrementalReachabilityAnalysis(double TimeLimit);
COREUOBJECT_API void FinalizeIncrementalReachabilityAnalysis();

namespace UE::GC
{
	COREUOBJECT_API extern bool GIsIncrementalReachabilityPending;

	COREUOBJECT_API void MarkAsReachable(const UObject* Object);
	template<typename T>
	void MarkAsReachable(const TObjectPtr<T>& Object)
	{
		MarkAsReachable((const UObject*)Object.Get());
	}
}

template<typename T>
class TSubclassOf;

namespace UE::GC
{
	template<typename T>
	void MarkAsReachable(const TSubclassOf<T>& Class)
	{
		MarkAsReachable((const UObject*)Class.Get());
	}
}
