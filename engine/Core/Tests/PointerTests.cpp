/*
 * Checks who owns an object, and when it is freed, for the shared, weak, reference-counted and
 * unique pointers, and then covers the function wrappers and TOptional. FBase and FCounted count
 * their living instances in a static that the constructor raises and the destructor lowers. Tests
 * open inner scopes so that the owners are gone before they compare that count with 0. The statics
 * are shared by the whole process, so a test that leaked an object would also upset the absolute
 * counts of later ones.
 */
#include "CoreTestHelpers.h"

#include <thread>

namespace
{
	struct FBase : public TSharedFromThis<FBase>
	{
		// A plain integer is enough because objects are created and destroyed on the main thread
		// only; the worker threads below copy pointers, not objects.
		static inline int32 Live = 0;
		int32 Value = 0;
		explicit FBase(int32 InValue = 0)
			: Value(InValue)
		{
			++Live;
		}
		// The destructor has to be virtual because FDerived objects are deleted through FBase
		// pointers.
		virtual ~FBase() { --Live; }
	};

	struct FDerived : public FBase
	{
		using FBase::FBase;
		int32 Extra = 7;
	};

	struct FCounted : public FRefCountBase
	{
		static inline int32 Live = 0;
		FCounted() { ++Live; }
		~FCounted() override { --Live; }
	};
}

TEST(PointerTests, SharedPointersCountAndFreeTheirObject)
{
	{
		TSharedRef<FBase> Ref = MakeShared<FBase>(3);
		EXPECT_EQ(FBase::Live, 1);
		TSharedPtr<FBase> Ptr = Ref;
		EXPECT_EQ(Ref.GetSharedReferenceCount(), 2);
		TWeakPtr<FBase> Weak = Ptr;
		EXPECT_TRUE(Weak.IsValid());
		EXPECT_EQ(Weak.Pin()->Value, 3);
		Ptr.Reset();
		EXPECT_FALSE(Ptr.IsValid());
		// The weak pointer is still there, but it does not count as an owner.
		EXPECT_TRUE(Ref.IsUnique());
		// A TSharedRef can never be null, so moving from it acts as a copy and both references
		// count, which gives 2.
		TSharedRef<FBase> Moved = MoveTemp(Ref);
		EXPECT_EQ(Ref->Value, 3) << "a moved-from reference still refers to its object";
		EXPECT_EQ(Moved.GetSharedReferenceCount(), 2);
	}
	EXPECT_EQ(FBase::Live, 0);

	// Declared outside the scope of the owner so that it outlives the object; it must then report
	// invalid and pin to null.
	TWeakPtr<FBase> Dangling;
	{
		TSharedPtr<FBase> Owner = MakeShared<FBase>();
		Dangling = Owner;
	}
	EXPECT_FALSE(Dangling.IsValid());
	EXPECT_FALSE(Dangling.Pin().IsValid());
	EXPECT_EQ(FBase::Live, 0);
}

TEST(PointerTests, SharedFromThisAndCasts)
{
	const TSharedRef<FDerived> Derived = MakeShared<FDerived>(5);
	FBase& AsBase = *Derived;
	// AsShared turns a plain reference into an owner that joins the existing count, so the total
	// is 2. A second, separate count would free the object twice.
	const TSharedRef<FBase> Shared = AsBase.AsShared();
	EXPECT_EQ(Shared.GetSharedReferenceCount(), 2);
	EXPECT_TRUE(Shared == Derived);

	const TSharedPtr<FDerived> Back = StaticCastSharedPtr<FDerived>(TSharedPtr<FBase>(Shared));
	EXPECT_EQ(Back->Extra, 7);
	const TSharedRef<FDerived> BackRef = StaticCastSharedRef<FDerived>(Shared);
	EXPECT_EQ(&BackRef.Get(), &Derived.Get());
	const TSharedPtr<const FBase> Const = Shared.ToSharedPtr();
	EXPECT_EQ(ConstCastSharedPtr<FBase>(Const).Get(), &AsBase);
	EXPECT_TRUE(AsBase.AsWeak().IsValid());
	EXPECT_TRUE(AsBase.DoesSharedInstanceExist());

	// An object on the stack has no shared owner, and asking must not invent one.
	FBase Unowned;
	EXPECT_FALSE(Unowned.DoesSharedInstanceExist());
}

TEST(PointerTests, MakeShareableTakesOwnershipAndUsesTheDeleter)
{
	{
		const TSharedPtr<FBase> Ptr = MakeShareable(new FBase(1));
		const TSharedRef<FBase> Ref = MakeShareable(new FDerived(2));
		EXPECT_EQ(FBase::Live, 2);
		// The count of 2 is Ref plus the temporary that AsShared returns.
		EXPECT_EQ(Ref->AsShared().GetSharedReferenceCount(), 2) << "shareable objects know their owner";
	}
	EXPECT_EQ(FBase::Live, 0);

	int32 Deleted = 0;
	{
		// A custom deleter replaces the default delete, so it has to free the object itself.
		const TSharedPtr<int32> Ptr = MakeShareable(new int32(4), [&Deleted](int32* Object)
			{
				++Deleted;
				delete Object;
			});
		EXPECT_EQ(*Ptr, 4);
	}
	EXPECT_EQ(Deleted, 1);
	const TSharedPtr<int32> Null = MakeShareable(static_cast<int32*>(nullptr));
	EXPECT_FALSE(Null.IsValid());
}

TEST(PointerTests, ReferenceCountsStayExactAcrossThreads)
{
	const TSharedPtr<FBase> Shared = MakeShared<FBase>();
	const TRefCountPtr<FCounted> Counted(new FCounted);
	std::vector<std::thread> Threads;
	// Eight threads with 20000 rounds make 160000 copies of each pointer. One lost update would
	// leave a final count other than 1.
	for (int32 ThreadIndex = 0; ThreadIndex < 8; ++ThreadIndex)
	{
		Threads.emplace_back([&]()
			{
				for (int32 Round = 0; Round < 20000; ++Round)
				{
					TSharedPtr<FBase> Copy = Shared;
					TWeakPtr<FBase> Weak = Copy;
					TRefCountPtr<FCounted> CountedCopy = Counted;
				}
			});
	}
	for (std::thread& Thread : Threads)
	{
		// The lambdas capture locals by reference, so the threads must end before the counts are
		// read and the locals go away.
		Thread.join();
	}
	EXPECT_EQ(Shared.GetSharedReferenceCount(), 1);
	EXPECT_EQ(Counted.GetRefCount(), 1u);
}

TEST(PointerTests, RefCountPointersAddAndReleaseReferences)
{
	{
		TRefCountPtr<FCounted> First(new FCounted);
		EXPECT_EQ(First.GetRefCount(), 1u);
		TRefCountPtr<FCounted> Second = First;
		EXPECT_EQ(First->GetRefCount(), 2u);
		TRefCountPtr<FCounted> Third = MoveTemp(Second);
		// Moving empties a TRefCountPtr, unlike a TSharedRef, so the count stays at 2 for First
		// and Third.
		EXPECT_FALSE(Second.IsValid());
		EXPECT_EQ(Third.GetRefCount(), 2u);
		TRefCountPtr<FCounted>& Alias = Third;
		Third = Alias;
		EXPECT_EQ(Third.GetRefCount(), 2u) << "self-assignment keeps the object";
		First.SafeRelease();
		EXPECT_EQ(FCounted::Live, 1);
		Third->AddRef();
		// The manual AddRef raised the count from 1 to 2. Release returns the count that is left,
		// so Third still owns the object.
		EXPECT_EQ(Third->Release(), 1u);
	}
	EXPECT_EQ(FCounted::Live, 0);
}

TEST(PointerTests, UniquePointersOwnAlone)
{
	TUniquePtr<FBase> Unique = MakeUnique<FDerived>(9);
	EXPECT_EQ(FBase::Live, 1);
	TUniquePtr<FBase> Taken = MoveTemp(Unique);
	EXPECT_FALSE(Unique.IsValid());
	EXPECT_EQ(Taken->Value, 9);
	// Release gives up ownership without deleting, so the test has to delete the object.
	FBase* Raw = Taken.Release();
	EXPECT_FALSE(Taken);
	delete Raw;
	EXPECT_EQ(FBase::Live, 0);

	TUniquePtr<int32[]> Array = MakeUnique<int32[]>(4);
	EXPECT_EQ(Array[3], 0) << "array elements are value-initialised";
	Array.Reset();
	EXPECT_FALSE(Array.IsValid());
}

TEST(PointerTests, FunctionWrappersCallAndOwnTheirCallables)
{
	TFunction<int32(int32)> Doubler = [](int32 X) { return X * 2; };
	EXPECT_TRUE(Doubler);
	EXPECT_EQ(Doubler(4), 8);
	TFunction<int32(int32)> Copy = Doubler;
	Doubler = nullptr;
	EXPECT_FALSE(Doubler);
	EXPECT_EQ(Copy(5), 10);

	TUniquePtr<int32> Owned = MakeUnique<int32>(3);
	// The lambda holds a unique pointer and cannot be copied, so it needs the wrapper that can
	// only be moved.
	TUniqueFunction<int32()> MoveOnly = [Owned = MoveTemp(Owned)]() { return *Owned; };
	TUniqueFunction<int32()> Moved = MoveTemp(MoveOnly);
	EXPECT_FALSE(MoveOnly);
	EXPECT_EQ(Moved(), 3);

	int32 Calls = 0;
	auto Counter = [&Calls](int32 Step) { Calls += Step; };
	// TFunctionRef only refers to its callable, so Counter is a named variable that outlives it.
	const TFunctionRef<void(int32)> Ref = Counter;
	Ref(2);
	Ref(3);
	EXPECT_EQ(Calls, 5);
}

TEST(PointerTests, OptionalValues)
{
	TOptional<FString> Maybe;
	EXPECT_FALSE(Maybe.IsSet());
	EXPECT_FALSE(Maybe);
	EXPECT_EQ(Utf8(Maybe.Get(FString(TEXT("fallback")))), "fallback");
	EXPECT_EQ(Maybe.GetPtrOrNull(), nullptr);
	Maybe = FString(TEXT("set"));
	EXPECT_TRUE(Maybe.IsSet());
	EXPECT_EQ(Utf8(Maybe.GetValue()), "set");
	EXPECT_EQ(Maybe->Len(), 3);
	Maybe.Emplace(TEXT("again"));
	EXPECT_EQ(Utf8(*Maybe), "again");
	// Set values compare with the operator of FString, which ignores case; two unset optionals are
	// equal as well.
	EXPECT_TRUE(Maybe == TOptional<FString>(FString(TEXT("AGAIN"))));
	Maybe.Reset();
	EXPECT_TRUE(Maybe == TOptional<FString>());
	Maybe = NullOpt;
	EXPECT_FALSE(Maybe.IsSet());
}

TEST(PointerDeathTests, MisuseStopsTheProgram)
{
	// A death test runs the statement in a child process and matches its error output, so changing
	// these messages breaks the test.
	EXPECT_DEATH((void)TOptional<int32>().GetValue(), "unset TOptional");
	FBase Unowned;
	EXPECT_DEATH((void)Unowned.AsShared(), "no shared pointer owns");
	EXPECT_DEATH((void)TSharedPtr<FBase>().ToSharedRef(), "null shared pointer");
}
