/*
 * Exercises the life of reflected objects: creation, naming, lookup by path, replacement, default
 * objects, casts, garbage marking, renaming, iteration and duplication. The objects are instances
 * of the fixture classes and live in the transient package or in a /Temp package. Tests that count
 * objects or reuse fixed names create a package of their own, since objects made by other tests
 * may still exist in the same process.
 */
#include "ReflectionFixture.h"
#include "TestText.h"

#include "UObject/Package.h"
#include "UObject/UObjectHash.h"
#include "UObject/UObjectIterator.h"

#include <gtest/gtest.h>

TEST(Objects, NewObjectMakesUpNamesFromTheClassAndItsCounter)
{
	UPackage* Outer = CreatePackage(TEXT("/Temp/Naming"));
	UFixtureObject* First = NewObject<UFixtureObject>(Outer);
	UFixtureObject* Second = NewObject<UFixtureObject>(Outer);
	ASSERT_NE(First, nullptr);
	EXPECT_TRUE(First->GetName().StartsWith(TEXT("FixtureObject_")));
	// Two unnamed objects in one outer must not share a name, or the second would replace the
	// first.
	EXPECT_NE(First->GetFName(), Second->GetFName());
	EXPECT_EQ(First->GetOuter(), Outer);
	EXPECT_EQ(First->GetClass(), UFixtureObject::StaticClass());
	// Package and object are joined by a dot, so an object called FixtureObject_0 would read
	// "/Temp/Naming.FixtureObject_0". The full name puts the class name and a space in front.
	EXPECT_EQ(First->GetPathName(), FString(TEXT("/Temp/Naming.")) + First->GetName());
	EXPECT_EQ(FindObject<UFixtureObject>(Outer, *First->GetName()), First);
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, *First->GetPathName()), First);
	EXPECT_EQ(First->GetFullName(), FString(TEXT("FixtureObject ")) + First->GetPathName());

	UFixtureObject* Named = NewObject<UFixtureObject>(Outer, TEXT("Named"));
	EXPECT_EQ(Named->GetName(), TEXT("Named"));
	EXPECT_EQ(NewObject<UFixtureObject>(GetTransientPackage())->GetOuter(), GetTransientPackage());
	EXPECT_EQ(GetTransientPackage()->GetPathName(), TEXT("/Engine/Transient"));
}

TEST(Objects, AnObjectOfTheSameNameAndClassIsReplacedInPlace)
{
	UPackage* Outer = CreatePackage(TEXT("/Temp/Replace"));
	UFixtureObject* Old = NewObject<UFixtureObject>(Outer, TEXT("Same"));
	Old->Counter = 5;
	// Taken before the replacement. Old and New are the same address afterwards, so this pointer
	// is what tells the former object from the one now in its place.
	TWeakObjectPtr<UFixtureObject> WeakOld = Old;
	UFixtureObject* New = NewObject<UFixtureObject>(Outer, TEXT("Same"));
	EXPECT_EQ(New, Old);
	// The value 5 set above is gone: the memory was constructed afresh and Counter is back at its
	// default of 0.
	EXPECT_EQ(New->Counter, 0);
	EXPECT_FALSE(WeakOld.IsValid());
	// Another class under a taken name is refused, not forced in.
	EXPECT_EQ(NewObject<UFixtureChild>(Outer, TEXT("Same")), nullptr);
	EXPECT_EQ(FindObject<UFixtureObject>(Outer, TEXT("Same")), New);
}

TEST(Objects, BadRequestsAreRefusedWithoutAnObject)
{
	EXPECT_EQ(NewObject<UFixtureAbstract>(), nullptr);
	// UObject is a base of UFixtureObject, not a subclass, so an instance of it could not be
	// returned as the requested type.
	EXPECT_EQ(NewObject<UFixtureObject>(GetTransientPackage(), UObject::StaticClass()), nullptr);
	EXPECT_EQ(NewObject<UFixtureObject>(GetTransientPackage(), nullptr), nullptr);
	// An outer passed explicitly as null is refused, while the call without arguments picks an
	// outer itself, as other tests here rely on.
	EXPECT_EQ(NewObject<UFixtureObject>(nullptr), nullptr);
	// Within=FixtureObject: the outer must be one.
	EXPECT_EQ(NewObject<UFixtureWithin>(GetTransientPackage()), nullptr);
	// The inner call supplies an outer of the class that UFixtureWithin demands.
	UFixtureWithin* Inside = NewObject<UFixtureWithin>(NewObject<UFixtureObject>());
	EXPECT_NE(Inside, nullptr);
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, TEXT("")), nullptr);
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, TEXT("/Script/CoreUObjectTests.")), nullptr);
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, TEXT("/Script/NoSuchPackage.Thing")), nullptr);
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("None")), nullptr);
}

TEST(Objects, DefaultObjectsAndDefaultSubobjects)
{
	const UFixtureChild* Defaults = GetDefault<UFixtureChild>();
	ASSERT_NE(Defaults, nullptr);
	EXPECT_TRUE(Defaults->HasAnyFlags(RF_ClassDefaultObject));
	EXPECT_EQ(Defaults->GetName(), TEXT("Default__FixtureChild"));
	EXPECT_EQ(GetMutableDefault<UFixtureChild>(), Defaults);
	EXPECT_EQ(UFixtureChild::StaticClass()->GetDefaultObject(), Defaults);
	ASSERT_NE(Defaults->Sub, nullptr);
	// The subobject of the default object is itself a template, hence the archetype flag; the
	// instance's own subobject below must not have it.
	EXPECT_TRUE(Defaults->Sub->HasAllFlags(RF_DefaultSubObject | RF_ArchetypeObject));

	UFixtureChild* Child = NewObject<UFixtureChild>(GetTransientPackage(), TEXT("ChildWithSub"));
	ASSERT_NE(Child->Sub, nullptr);
	// Each instance gets a subobject of its own. Sharing the one of the default object would let a
	// change in one child leak into the template.
	EXPECT_NE(Child->Sub, Defaults->Sub);
	EXPECT_EQ(Child->Sub->GetOuter(), Child);
	EXPECT_EQ(Child->Sub->GetName(), TEXT("Sub"));
	EXPECT_TRUE(Child->Sub->HasAnyFlags(RF_DefaultSubObject));
	EXPECT_FALSE(Child->Sub->HasAnyFlags(RF_ArchetypeObject));
	EXPECT_EQ(Child->Title, TEXT("Child"));
	// A dot separates the package from the top-level object, and a colon separates that object
	// from its subobject. The lookup below takes the same spelling.
	EXPECT_EQ(Child->Sub->GetPathName(), TEXT("/Engine/Transient.ChildWithSub:Sub"));
	EXPECT_EQ(Child->GetDefaultSubobjectByName(TEXT("Sub")), Child->Sub);
	EXPECT_EQ(Child->GetArchetype(), Defaults);
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, TEXT("/Engine/Transient.ChildWithSub:Sub")), Child->Sub);
	// Outside a constructor there is no construction to take a subobject from.
	EXPECT_EQ(Child->CreateDefaultSubobject<UFixtureObject>(TEXT("Late")), nullptr);
}

TEST(Objects, ClassTestsAndCasts)
{
	UFixtureChild* Child = NewObject<UFixtureChild>();
	UObject* AsObject = Child;
	EXPECT_TRUE(AsObject->IsA<UFixtureObject>());
	EXPECT_TRUE(AsObject->IsA(UFixtureChild::StaticClass()));
	EXPECT_FALSE(NewObject<UFixtureObject>()->IsA<UFixtureChild>());
	EXPECT_EQ(Cast<UFixtureObject>(AsObject), Child);
	EXPECT_EQ(Cast<UFixtureWithin>(AsObject), nullptr);
	EXPECT_EQ(Cast<UFixtureObject>(static_cast<UObject*>(nullptr)), nullptr);
	// ExactCast wants the very class, so a UFixtureChild does not pass as UFixtureObject although
	// Cast accepts it.
	EXPECT_EQ(ExactCast<UFixtureObject>(AsObject), nullptr);
	EXPECT_EQ(CastChecked<UFixtureChild>(AsObject), Child);
	TObjectPtr<UObject> Ptr = Child;
	EXPECT_EQ(Cast<UFixtureChild>(Ptr), Child);
	EXPECT_TRUE(Ptr);
	EXPECT_EQ(Ptr, Child);

	// TSubclassOf checks the class when it is read: a subclass comes back as it is, and its
	// default object is reachable through the wrapper.
	TSubclassOf<UFixtureObject> Kind = UFixtureChild::StaticClass();
	EXPECT_EQ(Kind.Get(), UFixtureChild::StaticClass());
	EXPECT_EQ(Kind.GetDefaultObject(), GetDefault<UFixtureChild>());
	// A class that is not a subclass reads as none.
	TSubclassOf<UFixtureObject> Wrong = UFixtureWithin::StaticClass();
	EXPECT_EQ(Wrong.Get(), nullptr);
}

TEST(Objects, GarbageObjectsAreInvalidButStillThere)
{
	UFixtureObject* Object = NewObject<UFixtureObject>();
	EXPECT_TRUE(IsValid(Object));
	Object->MarkAsGarbage();
	EXPECT_FALSE(IsValid(Object));
	EXPECT_EQ(TWeakObjectPtr<UFixtureObject>(Object).Get(), nullptr);
	// The argument true asks for the object even if it is garbage. The object still exists, so the
	// pointer finds it, whereas the plain Get above answers null.
	EXPECT_EQ(TWeakObjectPtr<UFixtureObject>(Object).Get(true), Object);
	Object->ClearGarbage();
	EXPECT_TRUE(IsValid(Object));
	EXPECT_FALSE(IsValid(nullptr));
}

TEST(Objects, RenameMovesAnObjectUnlessTheNameIsTaken)
{
	UPackage* First = CreatePackage(TEXT("/Temp/RenameA"));
	UPackage* Second = CreatePackage(TEXT("/Temp/RenameB"));
	UFixtureObject* Object = NewObject<UFixtureObject>(First, TEXT("Moving"));
	NewObject<UFixtureObject>(Second, TEXT("Taken"));
	// The target package already has an object called Taken. The refused rename must leave the
	// outer as it was, which the next check confirms.
	EXPECT_FALSE(Object->Rename(TEXT("Taken"), Second));
	EXPECT_EQ(Object->GetOuter(), First);
	EXPECT_TRUE(Object->Rename(TEXT("Moved"), Second));
	EXPECT_EQ(FindObject<UFixtureObject>(Second, TEXT("Moved")), Object);
	// The old name in the old package must be released as well, or a lookup would still reach the
	// moved object.
	EXPECT_EQ(FindObject<UFixtureObject>(First, TEXT("Moving")), nullptr);
}

TEST(Objects, IterationAndOuterQueriesSeeLiveObjects)
{
	UPackage* Outer = CreatePackage(TEXT("/Temp/Iteration"));
	UFixtureObject* Parent = NewObject<UFixtureObject>(Outer, TEXT("Parent"));
	UFixtureObject* Nested = NewObject<UFixtureObject>(Parent, TEXT("Nested"));
	TArray<UObject*> Direct;
	// Without nesting just Parent is counted, as Nested has Parent for its outer. With nesting the
	// same query gives 2.
	GetObjectsWithOuter(Outer, Direct, false);
	EXPECT_EQ(Direct.Num(), 1);
	TArray<UObject*> All;
	GetObjectsWithOuter(Outer, All, true);
	EXPECT_EQ(All.Num(), 2);
	EXPECT_EQ(Nested->GetTypedOuter<UPackage>(), Outer);
	EXPECT_EQ(Nested->GetOutermost(), Outer);
	EXPECT_TRUE(Nested->IsIn(Outer));
	bool bFound = false;
	// The iterator covers objects from the whole process, so the loop looks for one known object
	// instead of counting. Default objects must not turn up in it.
	for (TObjectIterator<UFixtureObject> It; It; ++It)
	{
		bFound = bFound || *It == Nested;
		EXPECT_FALSE(It->HasAnyFlags(RF_ClassDefaultObject));
	}
	EXPECT_TRUE(bFound);
	TArray<UClass*> Derived;
	GetDerivedClasses(UFixtureObject::StaticClass(), Derived);
	EXPECT_TRUE(Derived.Contains(UFixtureChild::StaticClass()));
	EXPECT_EQ(FindFirstObject<UClass>(TEXT("FixtureChild")), UFixtureChild::StaticClass());
}

TEST(Objects, DuplicateCopiesPropertyValues)
{
	UFixtureObject* Source = NewObject<UFixtureObject>();
	Source->Title = TEXT("Original");
	Source->Points.AddDefaulted(2);
	// 42 differs from the default X of 1, so finding it in the copy shows that array elements were
	// copied by value and not merely constructed.
	Source->Points[1].X = 42;
	UFixtureObject* Copy = DuplicateObject(Source, GetTransientPackage());
	ASSERT_NE(Copy, nullptr);
	EXPECT_NE(Copy, Source);
	EXPECT_EQ(Copy->Title, TEXT("Original"));
	ASSERT_EQ(Copy->Points.Num(), 2);
	EXPECT_EQ(Copy->Points[1].X, 42);
}
