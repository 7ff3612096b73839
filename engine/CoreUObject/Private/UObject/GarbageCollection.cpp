/*
 * Finds live objects by mark and trace, then destroys the rest. MarkFromRoots seeds a
 * FReachabilityCollector with root objects and native referencers, and Drain follows references
 * until nothing new is marked; SweepUnreachable then tears down what has no mark. CollectGarbage
 * does this in one call, while the incremental entry points leave marks standing between start and
 * finalize. Marks live in the global object array, so they must be cleared before a trace begins.
 * GIsCollecting keeps collections from nesting.
 */
#include "UObject/GarbageCollection.h"

#include "UObject/Class.h"
#include "UObject/GCObject.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <cstdlib>

DEFINE_LOG_CATEGORY_STATIC(LogGarbage, Log, All);

bool UE::GC::GIsIncrementalReachabilityPending = false;

void StaticFreeObjectMemory(void* Memory);

namespace
{
	constexpr EInternalObjectFlags Reachable = EInternalObjectFlags::ReachabilityFlag0;

	bool GIsCollecting = false;
	// Remembers the flags given when an incremental analysis starts, so the final trace uses the
	// same root rule.
	EObjectFlags GPendingKeepFlags = RF_NoFlags;

	// Never destroyed, because FGCObject instances with static lifetime still unregister
	// themselves while the program exits.
	TArray<FGCObject*>& GetGCObjects()
	{
		static TArray<FGCObject*>* Objects = new TArray<FGCObject*>();
		return *Objects;
	}

	class FReachabilityCollector final : public FReferenceCollector
	{
	public:
		// Takes the slot itself, not a copy of the pointer, so a reference to a dead or garbage
		// object can be cleared in its holder. A garbage object in the root set is still marked
		// and its references stay.
		void HandleObjectReference(UObject*& InObject, const UObject* InReferencingObject, const FProperty* InReferencingProperty) override
		{
			if (!InObject)
			{
				return;
			}
			FUObjectItem* Item = GUObjectArray.ObjectToObjectItem(InObject);
			if (!Item)
			{
				// Not a live object: the reference outlived what it pointed at.
				InObject = nullptr;
				return;
			}
			if (Item->IsGarbage() && !Item->IsRootSet())
			{
				InObject = nullptr;
				return;
			}
			Mark(Item, InObject);
		}

		// Marks without the clearing of references to garbage: outers and classes must outlive their objects.
		void Keep(UObject* Object)
		{
			if (FUObjectItem* Item = Object ? GUObjectArray.ObjectToObjectItem(Object) : nullptr)
			{
				Mark(Item, Object);
			}
		}

		// Works from an explicit list instead of recursing, so a long chain of references does not
		// use up the call stack.
		void Drain()
		{
			while (Pending.Num() > 0)
			{
				Visit(Pending.Pop(EAllowShrinking::No));
			}
		}

	private:
		void Mark(FUObjectItem* Item, UObject* Object)
		{
			// The mark is set when the object is queued, so it is queued once however many
			// references lead to it, and cycles come to an end.
			if (!Item->HasAnyFlags(Reachable))
			{
				Item->SetFlags(Reachable);
				Pending.Add(Object);
			}
		}

		void Visit(UObject* Object)
		{
			UClass* Class = Object->GetClass();
			Keep(Class);
			Keep(Object->GetOuter());
			if (!Class)
			{
				return;
			}
			// RefLink chains the properties that can hold references. A fixed array property has
			// ArrayDim elements, and each one has to be reported.
			for (FProperty* Property = Class->RefLink; Property; Property = Property->NextRef)
			{
				for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
				{
					Property->CollectValueReferences(Property->ContainerPtrToValuePtr<void>(Object, Index), *this, Object);
				}
			}
			if (Class->ClassAddReferencedObjects)
			{
				// Reports references that the property chain does not describe.
				Class->ClassAddReferencedObjects(Object, *this);
			}
		}

		TArray<UObject*> Pending;
	};

	void ClearMarks()
	{
		const int32 Num = GUObjectArray.GetObjectArrayNum();
		for (int32 Index = 0; Index < Num; ++Index)
		{
			GUObjectArray.IndexToObjectItem(Index)->ClearFlags(Reachable);
		}
	}

	// The item must hold an object. Packages and classes are roots whatever their flags, so the
	// sweep can still read an object's class while destroying it.
	bool IsRoot(const FUObjectItem& Item, EObjectFlags KeepFlags)
	{
		const UObject* Object = static_cast<const UObject*>(Item.Object);
		if (Item.IsRootSet() || (KeepFlags != RF_NoFlags && Object->HasAnyFlags(KeepFlags)))
		{
			return true;
		}
		const UClass* Class = Object->GetClass();
		return Class && (Class->IsChildOf(UPackage::StaticClass()) || Class->IsChildOf(UClass::StaticClass()));
	}

	// Expects the marks to be cleared beforehand: an object that already carries one is not
	// queued, so its references would not be followed.
	void MarkFromRoots(FReachabilityCollector& Collector, EObjectFlags KeepFlags, const TArray<UObject*>& ExtraRoots)
	{
		const int32 Num = GUObjectArray.GetObjectArrayNum();
		for (int32 Index = 0; Index < Num; ++Index)
		{
			const FUObjectItem& Item = *GUObjectArray.IndexToObjectItem(Index);
			if (Item.Object && IsRoot(Item, KeepFlags))
			{
				Collector.Keep(static_cast<UObject*>(Item.Object));
			}
		}
		for (UObject* Object : ExtraRoots)
		{
			Collector.Keep(Object);
		}
		// Native referencers may add referencers of their own while reporting; walk a copy.
		const TArray<FGCObject*> Referencers = GetGCObjects();
		for (FGCObject* Referencer : Referencers)
		{
			Referencer->AddReferencedObjects(Collector);
		}
		Collector.Drain();
	}

	// Walks up from the object's class to the first native one. Properties declared above that
	// point are C++ members, which the destructor handles, so destroying them here would destroy
	// them twice.
	void DestroyNonNativeProperties(UObject* Object)
	{
		for (UClass* Class = Object->GetClass(); Class && !Class->HasAnyClassFlags(CLASS_Native); Class = Class->GetSuperClass())
		{
			for (FField* Field = Class->ChildProperties; Field; Field = Field->Next)
			{
				static_cast<FProperty*>(Field)->DestroyValue_InContainer(Object);
			}
		}
	}

	// Goes over the whole list once per stage. No memory is released until each object has begun
	// and finished destruction, so objects that refer to each other can still be reached in those
	// stages.
	void SweepUnreachable()
	{
		TArray<UObject*> Unreachable;
		const int32 Num = GUObjectArray.GetObjectArrayNum();
		for (int32 Index = 0; Index < Num; ++Index)
		{
			FUObjectItem& Item = *GUObjectArray.IndexToObjectItem(Index);
			if (Item.Object && !Item.HasAnyFlags(Reachable))
			{
				// The flag is set on the whole set before the first destroy call runs.
				Item.SetFlags(EInternalObjectFlags::Unreachable);
				Unreachable.Add(static_cast<UObject*>(Item.Object));
			}
		}
		for (UObject* Object : Unreachable)
		{
			Object->ConditionalBeginDestroy();
		}
		for (UObject* Object : Unreachable)
		{
			Object->ConditionalFinishDestroy();
		}
		for (UObject* Object : Unreachable)
		{
			UClass* Class = Object->GetClass();
			if (Class && Class->ClassDefaultObject == Object)
			{
				// Otherwise the class, which outlives this object, would keep a pointer to
				// released memory.
				Class->ClassDefaultObject = nullptr;
			}
			// Must come before the destructor, while the object and its property values are still
			// intact.
			DestroyNonNativeProperties(Object);
			Object->~UObject();
			StaticFreeObjectMemory(Object);
		}
		if (Unreachable.Num() > 0)
		{
			UE_LOG(LogGarbage, Verbose, TEXT("Collected %d objects"), Unreachable.Num());
		}
		ClearMarks();
	}
}

void FReferenceCollector::AddReferencedObjects(const UScriptStruct* ScriptStruct, void* StructMemory, const UObject* ReferencingObject, const FProperty* ReferencingProperty)
{
	if (!ScriptStruct || !StructMemory)
	{
		return;
	}
	// Reports the reflected members first, then lets the struct's native hook add references held
	// outside them.
	AddPropertyReferences(ScriptStruct, StructMemory, ReferencingObject);
	if (UScriptStruct::ICppStructOps* Ops = ScriptStruct->GetCppStructOps())
	{
		if (Ops->HasAddStructReferencedObjects())
		{
			Ops->AddStructReferencedObjects()(StructMemory, *this);
		}
	}
}

void FReferenceCollector::AddPropertyReferences(const UStruct* Struct, void* Container, const UObject* ReferencingObject)
{
	for (FProperty* Property = Struct->RefLink; Property; Property = Property->NextRef)
	{
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			Property->CollectValueReferences(Property->ContainerPtrToValuePtr<void>(Container, Index), *this, ReferencingObject);
		}
	}
}

FGCObject::FGCObject()
{
	GetGCObjects().Add(this);
}

// The copy has its own address and needs its own entry, whatever the source did.
FGCObject::FGCObject(const FGCObject& Other)
{
	GetGCObjects().Add(this);
}

FGCObject::~FGCObject()
{
	GetGCObjects().RemoveSingleSwap(this, EAllowShrinking::No);
}

bool IsGarbageCollecting()
{
	return GIsCollecting;
}

bool IsIncrementalReachabilityAnalysisPending()
{
	return UE::GC::GIsIncrementalReachabilityPending;
}

// Runs a complete trace but does not sweep. The marks are left in place, and the pending flag lets
// MarkAsReachable add to them until the analysis is finalized.
void StartIncrementalReachabilityAnalysis(EObjectFlags KeepFlags)
{
	if (UE::GC::GIsIncrementalReachabilityPending || GIsCollecting)
	{
		return;
	}
	GIsCollecting = true;
	ClearMarks();
	FReachabilityCollector Collector;
	MarkFromRoots(Collector, KeepFlags, TArray<UObject*>());
	GPendingKeepFlags = KeepFlags;
	UE::GC::GIsIncrementalReachabilityPending = true;
	GIsCollecting = false;
}

void FinalizeIncrementalReachabilityAnalysis()
{
	if (!UE::GC::GIsIncrementalReachabilityPending)
	{
		return;
	}
	GIsCollecting = true;
	// What was marked while the analysis was open (born then, or kept by MarkAsReachable) counts as
	// a root; everything is then traced again, so that references made meanwhile are followed too.
	TArray<UObject*> Marked;
	// The marked objects must be gathered before ClearMarks wipes them. They include the ones
	// found at the start, so an object released since then survives this sweep and waits for a
	// later collection.
	const int32 Num = GUObjectArray.GetObjectArrayNum();
	for (int32 Index = 0; Index < Num; ++Index)
	{
		const FUObjectItem& Item = *GUObjectArray.IndexToObjectItem(Index);
		if (Item.Object && Item.HasAnyFlags(Reachable))
		{
			Marked.Add(static_cast<UObject*>(Item.Object));
		}
	}
	UE::GC::GIsIncrementalReachabilityPending = false;
	ClearMarks();
	FReachabilityCollector Collector;
	MarkFromRoots(Collector, GPendingKeepFlags, Marked);
	SweepUnreachable();
	GIsCollecting = false;
}

void PerformIncrementalReachabilityAnalysis(double TimeLimit)
{
	// Completes the final trace and the sweep in a single call.
	FinalizeIncrementalReachabilityAnalysis();
}

void CollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge)
{
	if (GIsCollecting)
	{
		return;
	}
	// An open analysis is completed first, since ClearMarks below would erase the marks it depends
	// on. One call may therefore sweep twice.
	FinalizeIncrementalReachabilityAnalysis();
	GIsCollecting = true;
	ClearMarks();
	FReachabilityCollector Collector;
	MarkFromRoots(Collector, KeepFlags, TArray<UObject*>());
	SweepUnreachable();
	GIsCollecting = false;
}

bool TryCollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge)
{
	CollectGarbage(KeepFlags, bPerformFullPurge);
	return true;
}

void UE::GC::MarkAsReachable(const UObject* Object)
{
	if (!GIsIncrementalReachabilityPending || !Object)
	{
		return;
	}
	// Objects referenced from this one are marked as well; the trace stops at those that already
	// have a mark.
	FReachabilityCollector Collector;
	Collector.Keep(const_cast<UObject*>(Object));
	Collector.Drain();
}
