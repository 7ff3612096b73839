/*
 * Checks how script delegates bind, call and drop functions that are found by name on an object.
 * The tests bind OnPinged or OnValue on fixture objects, broadcast, and read PingCount or
 * LastValue to see how often and with what value the function ran. Multicast delegates are tested
 * through the fixture's own delegate members and as bare FMulticastScriptDelegate values, whose
 * invocation list can be counted directly.
 */
#include "ReflectionFixture.h"
#include "TestText.h"

#include "UObject/GarbageCollection.h"

#include <gtest/gtest.h>

TEST(Delegates, MulticastBroadcastCallsEveryBoundFunctionByName)
{
	UFixtureObject* Owner = NewObject<UFixtureObject>();
	UFixtureObject* First = NewObject<UFixtureObject>();
	UFixtureObject* Second = NewObject<UFixtureObject>();
	Owner->OnPing.AddDynamic(First, &UFixtureObject::OnPinged);
	Owner->OnPing.AddDynamic(Second, &UFixtureObject::OnPinged);
	EXPECT_TRUE(Owner->OnPing.IsBound());
	EXPECT_TRUE(Owner->OnPing.IsAlreadyBound(First, &UFixtureObject::OnPinged));
	Owner->OnPing.Broadcast();
	EXPECT_EQ(First->PingCount, 1);
	EXPECT_EQ(Second->PingCount, 1);

	Owner->OnValueChanged.AddDynamic(First, &UFixtureObject::OnValue);
	Owner->OnValueChanged.Broadcast(31);
	EXPECT_EQ(First->LastValue, 31);

	// Takes away one object's binding and leaves the other, so the next broadcast moves Second to
	// 2 while First stays at 1.
	Owner->OnPing.RemoveDynamic(First, &UFixtureObject::OnPinged);
	Owner->OnPing.Broadcast();
	EXPECT_EQ(First->PingCount, 1);
	EXPECT_EQ(Second->PingCount, 2);
	Owner->OnPing.RemoveAll(Second);
	EXPECT_FALSE(Owner->OnPing.IsBound());
}

TEST(Delegates, AddMakesNoDuplicateTestButAddUniqueDoes)
{
	UFixtureObject* Target = NewObject<UFixtureObject>();
	FMulticastScriptDelegate Delegate;
	FScriptDelegate Binding;
	Binding.BindUFunction(Target, TEXT("OnPinged"));
	Delegate.Add(Binding);
	// The second Add makes a second entry for the same function, so one broadcast later calls it
	// twice and PingCount reads 2.
	Delegate.Add(Binding);
	EXPECT_EQ(Delegate.GetInvocationList().Num(), 2);
	Delegate.AddUnique(Binding);
	EXPECT_EQ(Delegate.GetInvocationList().Num(), 2);
	Delegate.ProcessMulticastDelegate<UObject>(nullptr);
	EXPECT_EQ(Target->PingCount, 2);
}

// An entry whose object is gone, or that names no function, still counts as a binding; a
// broadcast skips it and the next addition or removal drops it.
TEST(Delegates, StaleEntriesAreSkippedOnBroadcastAndDroppedOnTheNextChange)
{
	UFixtureObject* Alive = NewObject<UFixtureObject>();
	// Nothing else refers to this object, so without the root the collection below would destroy
	// it.
	Alive->AddToRoot();
	FMulticastScriptDelegate Delegate;
	{
		FScriptDelegate Binding;
		// The new object is left to the delegate alone, and a binding does not keep its object
		// alive, so the collection destroys it.
		Binding.BindUFunction(NewObject<UFixtureObject>(GetTransientPackage()), TEXT("OnPinged"));
		Delegate.Add(Binding);
	}
	CollectGarbage();
	EXPECT_TRUE(Delegate.IsBound());
	EXPECT_EQ(Delegate.GetInvocationList().Num(), 1);
	Delegate.ProcessMulticastDelegate<UObject>(nullptr);

	FScriptDelegate Live;
	Live.BindUFunction(Alive, TEXT("OnPinged"));
	// The stale entry goes as the live one comes in, so the count stays at 1 instead of reaching
	// 2.
	Delegate.Add(Live);
	EXPECT_EQ(Delegate.GetInvocationList().Num(), 1);
	Delegate.ProcessMulticastDelegate<UObject>(nullptr);
	EXPECT_EQ(Alive->PingCount, 1);

	// A binding to a name the object does not have is skipped as well.
	FScriptDelegate Missing;
	Missing.BindUFunction(Alive, TEXT("NoSuchFunction"));
	// From here the count of 2 comes from the Live entry alone: one call in the broadcast before,
	// one in the next.
	Delegate.Add(Missing);
	Delegate.ProcessMulticastDelegate<UObject>(nullptr);
	EXPECT_EQ(Alive->PingCount, 2);

	Delegate.RemoveAll(Alive);
	EXPECT_FALSE(Delegate.IsBound());
	Alive->RemoveFromRoot();
}

TEST(Delegates, SingleDelegatesCallTheirFunctionOnlyWhileBound)
{
	UFixtureObject* Target = NewObject<UFixtureObject>();
	FScriptDelegate Delegate;
	EXPECT_FALSE(Delegate.IsBound());
	// Processing an unbound delegate does nothing and must not crash.
	Delegate.ProcessDelegate<UObject>(nullptr);
	Delegate.BindUFunction(Target, TEXT("OnPinged"));
	EXPECT_TRUE(Delegate.IsBound());
	EXPECT_TRUE(Delegate.IsBoundToObject(Target));
	EXPECT_EQ(Delegate.GetFunctionName(), FName(TEXT("OnPinged")));
	Delegate.ProcessDelegate<UObject>(nullptr);
	EXPECT_EQ(Target->PingCount, 1);
	// Binding again replaces the earlier function. The object is still alive, so IsBound turns
	// false because the name finds no function on it.
	Delegate.BindUFunction(Target, TEXT("NoSuchFunction"));
	EXPECT_FALSE(Delegate.IsBound());
	Delegate.Unbind();
	EXPECT_EQ(Delegate.GetUObject(), nullptr);
}

TEST(Delegates, MemberFunctionNamesAreTheirLastPart)
{
	// What follows the last "::" is kept, however many scopes come before it; text without "::" is
	// kept whole.
	EXPECT_EQ(STATIC_FUNCTION_FNAME(TEXT("&UQV_CommonActivatableWidget::ProcessBackSelected")), FName(TEXT("ProcessBackSelected")));
	EXPECT_EQ(STATIC_FUNCTION_FNAME(TEXT("&A::B::C")), FName(TEXT("C")));
	EXPECT_EQ(STATIC_FUNCTION_FNAME(TEXT("Plain")), FName(TEXT("Plain")));
}
