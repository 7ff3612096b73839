/*
 * Checks which objects a collection keeps and which it destroys. The tests make objects that
 * nothing holds, tie some of them to a root, a native referencer or a strong pointer, collect, and
 * then ask weak pointers what is left. Weak pointers suit this because they keep nothing alive and
 * can still be read after the object is gone, when a raw pointer would dangle. Tests that root an
 * object unroot it at the end, so that it does not live on into later tests. One test opens and
 * finishes the reachability analysis in separate steps to act in between.
 */
#include "CallRecord.h"
#include "ReflectionFixture.h"
#include "TestText.h"

#include "UObject/GCObject.h"
#include "UObject/GarbageCollection.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/ContentClass.h"

#include <gtest/gtest.h>

namespace
{
	// Objects made by a test live in the transient package, which does not keep them.
	UFixtureObject* MakeObject()
	{
		return NewObject<UFixtureObject>(GetTransientPackage());
	}

	// Stands for native code that holds an object: the collector learns of the pointer through
	// AddReferencedObjects, since a plain struct has no reflected properties to walk.
	struct FHolder : public FGCObject
	{
		UObject* Object = nullptr;
		void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Object); }
		FString GetReferencerName() const override { return TEXT("FHolder"); }
	};
}

TEST(GarbageCollection, UnreachableObjectsAreDestroyedAndWeakPointersReadNull)
{
	TWeakObjectPtr<UFixtureObject> Weak = MakeObject();
	ASSERT_TRUE(Weak.IsValid());
	CollectGarbage();
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_TRUE(Weak.IsStale());
	// The slot is reused by a new object with a new serial number.
	UFixtureObject* Next = MakeObject();
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_NE(Weak.Get(), Next);
}

TEST(GarbageCollection, RootsAndReflectedReferencesKeepObjectsAlive)
{
	UFixtureObject* Root = MakeObject();
	Root->AddToRoot();
	UFixtureObject* ByPointer = MakeObject();
	UFixtureObject* ByArray = MakeObject();
	UFixtureObject* ByMap = MakeObject();
	UFixtureObject* ByStruct = MakeObject();
	UFixtureObject* ByStructArray = MakeObject();
	UFixtureObject* ByHook = MakeObject();
	UFixtureObject* ByChain = MakeObject();
	UFixtureObject* ByStaticArray = MakeObject();
	// Uses the second element, so a collector that looked at just the first element of a
	// fixed-size array would fail here.
	Root->Pair[1] = ByStaticArray;
	Root->Target = ByPointer;
	Root->Items.Add(ByArray);
	Root->Lookup.Add(TEXT("Key"), ByMap);
	Root->Point.Ref = ByStruct;
	Root->Points.AddDefaulted();
	Root->Points[0].Ref = ByStructArray;
	Root->Hidden = ByHook;
	// ByChain is two steps from the root, so it survives only if the collector also follows the
	// references of objects it has reached.
	ByHook->Target = ByChain;
	TWeakObjectPtr<UFixtureObject> Unreferenced = MakeObject();
	// Weak and soft references keep nothing.
	TWeakObjectPtr<UFixtureObject> WeaklyHeld = MakeObject();
	Root->Weak = WeaklyHeld.Get();
	Root->Soft = WeaklyHeld.Get();

	// The list holds weak pointers, so it does not itself keep the objects it checks.
	TArray<TWeakObjectPtr<UFixtureObject>> Kept = {Root, ByPointer, ByArray, ByMap, ByStruct, ByStructArray, ByHook, ByChain, ByStaticArray};
	CollectGarbage();
	for (int32 Index = 0; Index < Kept.Num(); ++Index)
	{
		SCOPED_TRACE(Index);
		EXPECT_TRUE(Kept[Index].IsValid());
	}
	EXPECT_FALSE(Unreferenced.IsValid());
	EXPECT_FALSE(WeaklyHeld.IsValid());
	EXPECT_FALSE(Root->Weak.IsValid());
	// The soft reference still names the destroyed object, so it reads as pending and not as null.
	EXPECT_TRUE(Root->Soft.IsPending());

	// With the root gone nothing outside the group refers to it, so a single collection takes Root
	// and everything it held.
	Root->RemoveFromRoot();
	CollectGarbage();
	for (const TWeakObjectPtr<UFixtureObject>& Object : Kept)
	{
		EXPECT_FALSE(Object.IsValid());
	}
}

TEST(GarbageCollection, ReferencesToGarbageAreClearedAndTheGarbageDestroyed)
{
	UFixtureObject* Root = MakeObject();
	Root->AddToRoot();
	UFixtureObject* Doomed = MakeObject();
	Root->Target = Doomed;
	Root->Items.Add(Doomed);
	TWeakObjectPtr<UFixtureObject> Weak = Doomed;
	// The root still refers to the object twice; being marked as garbage outweighs those
	// references.
	Doomed->MarkAsGarbage();
	CollectGarbage();
	// Passing true accepts garbage objects too, so false here means the object was destroyed and
	// not merely marked.
	EXPECT_FALSE(Weak.IsValid(true));
	EXPECT_EQ(Root->Target, nullptr);
	// The array entry is set to null in place, so the array keeps its length and the indices of
	// other entries would not shift.
	ASSERT_EQ(Root->Items.Num(), 1);
	EXPECT_EQ(Root->Items[0], nullptr);
	Root->RemoveFromRoot();
}

TEST(GarbageCollection, SubobjectsKeepTheirOuterAndNativeReferencersKeepTheirObjects)
{
	UFixtureChild* Owner = NewObject<UFixtureChild>(GetTransientPackage());
	FHolder Holder;
	// The holder refers to the subobject alone; the owner survives because it is the outer of an
	// object that is kept.
	Holder.Object = Owner->Sub;
	TWeakObjectPtr<UFixtureChild> WeakOwner = Owner;
	CollectGarbage();
	EXPECT_TRUE(WeakOwner.IsValid());

	TWeakObjectPtr<UFixtureObject> Strong;
	{
		// Strong is a weak pointer in spite of its name; Keeper is what holds the object, and only
		// until this block ends.
		TStrongObjectPtr<UFixtureObject> Keeper(MakeObject());
		Strong = Keeper.Get();
		CollectGarbage();
		EXPECT_TRUE(Strong.IsValid());
	}
	// Both holds are now released, Keeper's by the end of its block, so the next collection takes
	// both objects.
	Holder.Object = nullptr;
	CollectGarbage();
	EXPECT_FALSE(Strong.IsValid());
	EXPECT_FALSE(WeakOwner.IsValid());
}

TEST(GarbageCollection, ContentObjectsReleaseTheirContentVariables)
{
	// Under the address sanitizer a content string that is not released shows as a leak.
	FContentClassBuilder Content(TEXT("BP_Collected_C"), UFixtureObject::StaticClass());
	Content.AddVariable(TEXT("Text"), FContentPropertyType::String());
	UClass* Class = Content.Build();
	// Set before the object is made, so that the object starts out with a heap string of its own
	// to release.
	EXPECT_TRUE(Content.SetDefault(TEXT("Text"), TEXT("a string long enough to be allocated on the heap")));
	TWeakObjectPtr<UFixtureObject> Object = NewObject<UFixtureObject>(GetTransientPackage(), Class);
	CollectGarbage();
	EXPECT_FALSE(Object.IsValid());
	// The class and its default object outlive the instance. Passing false keeps the check from
	// creating a default object just to find one.
	EXPECT_NE(Class->GetDefaultObject(false), nullptr);
}

// While an incremental reachability analysis is open, an object a thunk hands out through an
// output is kept although nothing reflected refers to it.
TEST(GarbageCollection, ObjectsHandedOutDuringIncrementalReachabilityAreKept)
{
	UFixtureObject* Caller = MakeObject();
	Caller->AddToRoot();
	UFunction* HandOut = UFixtureObject::StaticClass()->FindFunctionByName(TEXT("HandOut"));

	UFixtureObject* HandedOut = MakeObject();
	UFixtureObject* NotHandedOut = MakeObject();
	TWeakObjectPtr<UFixtureObject> WeakHandedOut = HandedOut;
	TWeakObjectPtr<UFixtureObject> WeakNotHandedOut = NotHandedOut;
	StartIncrementalReachabilityAnalysis();
	EXPECT_TRUE(IsIncrementalReachabilityAnalysisPending());
	// Neither object was referenced when the analysis opened. Stash is where HandOut takes its
	// output from, and does not keep the object by itself.
	Caller->Stash = HandedOut;
	{
		// The record is plain memory that the collector does not see, and it is gone before the
		// analysis finishes, so it cannot be what keeps the object.
		FCallRecord Call(HandOut);
		Caller->ProcessEvent(HandOut, Call.Data());
		EXPECT_EQ(Call.Get<UObject*>(TEXT("Out")), HandedOut);
	}
	// Born while the analysis is open: reachable, as nothing could have referred to it yet.
	TWeakObjectPtr<UFixtureObject> Newborn = MakeObject();
	FinalizeIncrementalReachabilityAnalysis();
	EXPECT_FALSE(IsIncrementalReachabilityAnalysisPending());
	EXPECT_TRUE(WeakHandedOut.IsValid());
	EXPECT_TRUE(Newborn.IsValid());
	EXPECT_FALSE(WeakNotHandedOut.IsValid());

	// Outside an analysis the mark does nothing; the next collection takes both.
	UE::GC::MarkAsReachable(WeakHandedOut.Get());
	// Cleared before the collection, because Stash would otherwise be left pointing at a destroyed
	// object.
	Caller->Stash = nullptr;
	CollectGarbage();
	EXPECT_FALSE(WeakHandedOut.IsValid());
	EXPECT_FALSE(Newborn.IsValid());
	Caller->RemoveFromRoot();
}

TEST(GarbageCollection, TypesPackagesAndDefaultObjectsSurviveCollection)
{
	CollectGarbage();
	EXPECT_NE(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObjectTests.FixtureObject")), nullptr);
	EXPECT_NE(FindObject<UScriptStruct>(nullptr, TEXT("/Script/CoreUObjectTests.FixturePoint")), nullptr);
	EXPECT_NE(FindObject<UEnum>(nullptr, TEXT("/Script/CoreUObjectTests.EFixtureMode")), nullptr);
	EXPECT_NE(FindObject<UFunction>(nullptr, TEXT("/Script/CoreUObjectTests.OnFixturePing__DelegateSignature")), nullptr);
	ASSERT_NE(GetDefault<UFixtureChild>(), nullptr);
	// The default object's subobject must survive along with it, not just the default object
	// itself.
	EXPECT_NE(GetDefault<UFixtureChild>()->Sub, nullptr);
	EXPECT_NE(GetTransientPackage(), nullptr);
}
