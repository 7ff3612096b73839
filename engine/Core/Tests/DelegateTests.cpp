/*
 * Checks single-cast and multicast delegates: what can be bound, in which order bindings run, and
 * when a binding stops counting as bound. The listeners record what they receive, so each test
 * calls through the delegate and then looks at the record. Bindings differ in how they follow
 * their target: raw ones do not track it, shared-pointer ones lapse with the last reference, and
 * object ones ask a liveness function found through the object's type. The callbacks capture
 * locals by reference, so those locals must still exist when a broadcast runs.
 */
#include "CoreTestHelpers.h"

DECLARE_DELEGATE_RetVal_TwoParams(int32, FCombineDelegate, int32, int32);
DECLARE_DELEGATE_OneParam(FNotifyDelegate, const FString&);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnStep, int32);

namespace
{
	// Subtraction shows swapped arguments, which a sum would hide: 5 and 3 must give 2, not -2.
	int32 Subtract(int32 A, int32 B)
	{
		return A - B;
	}

	int32 SubtractWithPayload(int32 A, int32 B, int32 Bias)
	{
		return A - B + Bias;
	}

	struct FListener : public TSharedFromThis<FListener>
	{
		TArray<int32> Seen;
		int32 Multiply(int32 A, int32 B) const { return A * B; }
		void OnStep(int32 Step) { Seen.Add(Step); }
		// Packs both values into one number to prove that each arrived in its place: step 2 with
		// tag 7 is recorded as 207.
		void OnStepTagged(int32 Step, int32 Tag) { Seen.Add(Step * 100 + Tag); }
	};
}

TEST(DelegateTests, SingleCastBindingsOfEveryKind)
{
	FCombineDelegate Delegate;
	EXPECT_FALSE(Delegate.IsBound());

	Delegate.BindStatic(&Subtract);
	EXPECT_EQ(Delegate.Execute(5, 3), 2);
	// Binding again replaces the earlier function. The payload is passed after the call's own
	// arguments: 5 - 3 + 10 = 12.
	Delegate.BindStatic(&SubtractWithPayload, 10);
	EXPECT_EQ(Delegate.Execute(5, 3), 12);

	FListener Listener;
	Delegate.BindRaw(&Listener, &FListener::Multiply);
	EXPECT_EQ(Delegate.Execute(4, 5), 20);
	EXPECT_TRUE(Delegate.IsBoundToObject(&Listener));

	int32 Captured = 1;
	Delegate.BindLambda([&Captured](int32 A, int32 B) { return A + B + Captured; });
	EXPECT_EQ(Delegate.Execute(1, 1), 3);
	// The payload string is stored in the delegate and adds its length: 1 + 1 + 4 = 6.
	Delegate = FCombineDelegate::CreateLambda([](int32 A, int32 B, const FString& Tag) { return A + B + Tag.Len(); }, FString(TEXT("four")));
	EXPECT_EQ(Delegate.Execute(1, 1), 6);

	// The copy shares the handle and compares equal, yet unbinding the original leaves it
	// callable.
	const FCombineDelegate Copy = Delegate;
	EXPECT_EQ(Copy.GetHandle(), Delegate.GetHandle());
	EXPECT_TRUE(Copy == Delegate);
	Delegate.Unbind();
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_EQ(Copy.Execute(0, 0), 4) << "a copy keeps its own binding";
}

TEST(DelegateTests, SharedPointerBindingsLapseWhenTheObjectDies)
{
	FOnStep::FDelegate Delegate;
	FNotifyDelegate Notify;
	EXPECT_FALSE(Notify.ExecuteIfBound(TEXT("unbound")));
	{
		// The one strong reference to the listener. It goes at the end of this block, and the
		// delegates must not keep the listener alive.
		const TSharedRef<FListener> Listener = MakeShared<FListener>();
		Delegate.BindSP(Listener, &FListener::OnStepTagged, 7);
		EXPECT_TRUE(Delegate.ExecuteIfBound(2));
		EXPECT_EQ(Listener->Seen, (TArray<int32>{207}));
		// The lambda makes no use of the listener, which is passed purely to limit the lifetime of
		// the binding.
		Notify.BindSPLambda(Listener, [](const FString&) {});
		EXPECT_TRUE(Notify.IsBound());
	}
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound(3));
	EXPECT_FALSE(Notify.ExecuteIfBound(TEXT("gone")));
}

TEST(DelegateTests, BroadcastCallsEveryBindingNewestFirst)
{
	FOnStep OnStep;
	EXPECT_FALSE(OnStep.IsBound());
	TArray<FString> Calls;
	OnStep.AddLambda([&Calls](int32 Step) { Calls.Add(FString::Printf(TEXT("lambda %d"), Step)); });
	const TSharedRef<FListener> Listener = MakeShared<FListener>();
	const FDelegateHandle SpHandle = OnStep.AddSP(Listener, &FListener::OnStep);
	FListener Raw;
	// Tag 1 is the payload, so step 5 is recorded as 5 * 100 + 1 = 501.
	OnStep.AddRaw(&Raw, &FListener::OnStepTagged, 1);
	OnStep.AddStatic([](int32) {});
	EXPECT_TRUE(OnStep.IsBound());
	EXPECT_TRUE(OnStep.IsBoundToObject(&Raw));

	OnStep.Broadcast(5);
	EXPECT_EQ(Utf8(Calls), (std::vector<std::string>{"lambda 5"}));
	EXPECT_EQ(Listener->Seen, (TArray<int32>{5}));
	EXPECT_EQ(Raw.Seen, (TArray<int32>{501}));

	EXPECT_TRUE(OnStep.Remove(SpHandle));
	// A handle works once. Neither a used one nor a default one matches a binding, and both give
	// false.
	EXPECT_FALSE(OnStep.Remove(SpHandle));
	EXPECT_FALSE(OnStep.Remove(FDelegateHandle()));
	EXPECT_EQ(OnStep.RemoveAll(&Raw), 1);
	OnStep.Broadcast(6);
	EXPECT_EQ(Listener->Seen, (TArray<int32>{5}));
	EXPECT_EQ(Raw.Seen, (TArray<int32>{501}));
	// The first lambda was not removed, so it has run in both broadcasts while the two listeners
	// stayed at one entry.
	EXPECT_EQ(Calls.Num(), 2);

	TArray<int32> Order;
	FOnStep Ordered;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		// Index is captured by value, so each binding keeps its own number. A reference would
		// leave them all reading the loop variable.
		Ordered.AddLambda([&Order, Index](int32) { Order.Add(Index); });
	}
	Ordered.Broadcast(0);
	EXPECT_EQ(Order, (TArray<int32>{2, 1, 0}));
	Ordered.Clear();
	EXPECT_FALSE(Ordered.IsBound());
}

TEST(DelegateTests, ChangesDuringABroadcastTakeEffectSafely)
{
	FOnStep OnStep;
	TArray<FString> Calls;
	FDelegateHandle Victim;
	// Added first and so due last, which gives the remover its chance to run before it.
	Victim = OnStep.AddLambda([&Calls](int32) { Calls.Add(TEXT("victim")); });
	OnStep.AddLambda([&](int32)
		{
			Calls.Add(TEXT("remover"));
			OnStep.Remove(Victim);
			OnStep.AddLambda([&Calls](int32) { Calls.Add(TEXT("late")); });
		});
	OnStep.Broadcast(1);
	EXPECT_EQ(Utf8(Calls), (std::vector<std::string>{"remover"})) << "removed bindings are skipped, new ones wait";

	Calls.Reset();
	// The binding added in the first round is now the newest and runs first. The remover then adds
	// another one, which again waits, so "late" appears once.
	OnStep.Broadcast(2);
	EXPECT_EQ(Utf8(Calls), (std::vector<std::string>{"late", "remover"}));

	// A binding that removes itself.
	FOnStep SelfRemoving;
	int32 Count = 0;
	// Declared ahead of the lambda, which captures it by reference. The handle is assigned when
	// AddLambda returns, before the first broadcast reads it.
	FDelegateHandle Self;
	Self = SelfRemoving.AddLambda([&](int32)
		{
			++Count;
			SelfRemoving.Remove(Self);
		});
	SelfRemoving.Broadcast(0);
	SelfRemoving.Broadcast(0);
	EXPECT_EQ(Count, 1);
	EXPECT_FALSE(SelfRemoving.IsBound());
}

TEST(DelegateDeathTests, ExecutingAnUnboundDelegateStops)
{
	FCombineDelegate Delegate;
	EXPECT_DEATH((void)Delegate.Execute(1, 2), "unbound delegate");
}

namespace DelegateTestObjects
{
	// Stands in for an engine object: the object system's liveness test is found by lookup on the
	// object's type.
	struct FTrackedObject
	{
		bool bAlive = true;
		int32 Calls = 0;
		void Hit(int32 Step) { Calls += Step; }
	};

	// Has to stay in the same namespace as FTrackedObject, where argument-dependent lookup
	// searches. The check holds a plain pointer, so the object's memory must remain valid even
	// while bAlive says it is dead.
	std::function<bool()> MakeDelegateWeakCheck(const FTrackedObject* Object)
	{
		return [Object]() { return Object->bAlive; };
	}
}

TEST(DelegateTests, ObjectBindingsAskTheObjectSystemWhetherTheObjectLives)
{
	DelegateTestObjects::FTrackedObject Object;
	FOnStep OnStep;
	OnStep.AddUObject(&Object, &DelegateTestObjects::FTrackedObject::Hit);
	// Adds ten times the step, so that one broadcast of 1 gives 1 + 10 = 11 only if both bindings
	// ran.
	OnStep.AddWeakLambda(&Object, [&Object](int32 Step) { Object.Calls += Step * 10; });
	OnStep.Broadcast(1);
	EXPECT_EQ(Object.Calls, 11);
	Object.bAlive = false;
	EXPECT_FALSE(OnStep.IsBound());
	OnStep.Broadcast(1);
	EXPECT_EQ(Object.Calls, 11);

	// The flag is raised again for the single-cast case: 11 + 5 = 16.
	Object.bAlive = true;
	FOnStep::FDelegate Single = FOnStep::FDelegate::CreateUObject(&Object, &DelegateTestObjects::FTrackedObject::Hit);
	EXPECT_TRUE(Single.ExecuteIfBound(5));
	EXPECT_EQ(Object.Calls, 16);
	EXPECT_TRUE(Single.IsBoundToObject(&Object));
}
