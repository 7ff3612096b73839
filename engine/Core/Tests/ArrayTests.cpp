/*
 * Runs TArray and its views through chains of calls on small literal arrays and compares the
 * result with std::vector copies. Each expectation depends on the state left by the lines above
 * it, so the calls in a test cannot be reordered freely. A counting element type checks
 * construction and destruction, FString elements check comparison and references into the array
 * itself, and the death tests check that bad indices stop the process.
 */
#include "CoreTestHelpers.h"

namespace
{
	// Counts live instances, so that a missed or doubled destructor shows.
	struct FTracked
	{
		static inline int32 Live = 0;
		int32 Value = 0;
		FString Payload;

		FTracked()
		{
			++Live;
		}
		explicit FTracked(int32 InValue)
			: Value(InValue), Payload(FString::Printf(TEXT("payload %d that does not fit inline"), InValue))
		{
			++Live;
		}
		FTracked(const FTracked& Other)
			: Value(Other.Value), Payload(Other.Payload)
		{
			++Live;
		}
		// The moved-from object still counts as live, because its own destructor will run and
		// decrement later.
		FTracked(FTracked&& Other) noexcept
			: Value(Other.Value), Payload(MoveTemp(Other.Payload))
		{
			++Live;
		}
		// Assignment creates no object, so the defaulted operators rightly leave the count alone.
		FTracked& operator=(const FTracked&) = default;
		FTracked& operator=(FTracked&&) = default;
		~FTracked() { --Live; }
		bool operator==(const FTracked& Other) const { return Value == Other.Value; }
	};

	std::vector<int32> Values(const TArray<int32>& Array)
	{
		return std::vector<int32>(Array.begin(), Array.end());
	}
}

TEST(ArrayTests, AddingAndInsertingKeepOrder)
{
	TArray<int32> Array;
	EXPECT_EQ(Array.Add(5), 0);
	EXPECT_EQ(Array.Emplace(7), 1);
	// AddUnique answers the index of the equal element already there, 0 for the 5, and appends
	// only when there is none.
	EXPECT_EQ(Array.AddUnique(5), 0);
	EXPECT_EQ(Array.AddUnique(9), 2);
	EXPECT_EQ(Array.Insert(1, 0), 0);
	Array.Insert({2, 3}, 1);
	EXPECT_EQ(Values(Array), (std::vector<int32>{1, 2, 3, 5, 7, 9}));
	EXPECT_EQ(Array.AddZeroed(2), 6);
	EXPECT_EQ(Array.AddDefaulted(), 8);
	EXPECT_EQ(Values(Array), (std::vector<int32>{1, 2, 3, 5, 7, 9, 0, 0, 0}));
	EXPECT_EQ(Array.Last(), 0);
	// Last counts back from the end: with nine elements, Last(3) is index 8 - 3 = 5, which holds
	// the 9.
	EXPECT_EQ(Array.Last(3), 9);
	EXPECT_EQ(Array.Top(), 0);
	EXPECT_EQ(Array.Pop(), 0);
	EXPECT_EQ(Array.Num(), 8);
	Array.Push(4);
	EXPECT_EQ(Array.Top(), 4);

	TArray<FString> Names;
	Names.AddUnique(TEXT("Sticker"));
	Names.AddUnique(TEXT("STICKER"));
	EXPECT_EQ(Names.Num(), 1) << "FString elements compare without case";
	EXPECT_TRUE(Names.Contains(TEXT("sticker")));
}

TEST(ArrayTests, RemovalFormsAndTheirOrder)
{
	TArray<int32> Array{0, 1, 2, 3, 4, 5};
	Array.RemoveAt(1);
	EXPECT_EQ(Values(Array), (std::vector<int32>{0, 2, 3, 4, 5}));
	Array.RemoveAt(1, 2);
	EXPECT_EQ(Values(Array), (std::vector<int32>{0, 4, 5}));
	Array.RemoveAtSwap(0);
	EXPECT_EQ(Values(Array), (std::vector<int32>{5, 4})) << "the last element fills the hole";

	TArray<int32> Swapped{0, 1, 2, 3, 4, 5, 6};
	// The hole at 1 and 2 is filled with the last two elements, 5 and 6, in their order, while 3
	// and 4 stay in place.
	Swapped.RemoveAtSwap(1, 2);
	EXPECT_EQ(Values(Swapped), (std::vector<int32>{0, 5, 6, 3, 4}));
	// Here the removed range is the tail itself, so nothing has to move.
	Swapped.RemoveAtSwap(3, 2);
	EXPECT_EQ(Values(Swapped), (std::vector<int32>{0, 5, 6}));

	TArray<int32> Repeats{1, 2, 1, 3, 1};
	EXPECT_EQ(Repeats.RemoveSingle(1), 1);
	EXPECT_EQ(Values(Repeats), (std::vector<int32>{2, 1, 3, 1}));
	EXPECT_EQ(Repeats.Remove(1), 2);
	EXPECT_EQ(Values(Repeats), (std::vector<int32>{2, 3}));
	EXPECT_EQ(Repeats.Remove(7), 0);
	EXPECT_EQ(Repeats.RemoveAll([](int32 Value) { return Value > 2; }), 1);
	EXPECT_EQ(Values(Repeats), (std::vector<int32>{2}));

	// The item to remove may live in the array itself.
	TArray<FString> Strings{TEXT("a"), TEXT("b"), TEXT("a")};
	// Strings[0] is also the first match, so Remove must not go on comparing through the reference
	// once that element is overwritten or destroyed. Otherwise the last "a" could be missed.
	EXPECT_EQ(Strings.Remove(Strings[0]), 2);
	EXPECT_EQ(Utf8(Strings), (std::vector<std::string>{"b"}));
}

TEST(ArrayTests, SearchByValueKeyAndPredicate)
{
	const TArray<int32> Array{4, 8, 15, 16, 23, 8};
	EXPECT_EQ(Array.Find(8), 1);
	EXPECT_EQ(Array.FindLast(8), 5);
	EXPECT_EQ(Array.Find(42), INDEX_NONE);
	// A value no search returns, so the check below proves that the out parameter was written.
	int32 Index = -5;
	EXPECT_TRUE(Array.Find(15, Index));
	EXPECT_EQ(Index, 2);
	EXPECT_EQ(Array.IndexOfByKey(16), 3);
	EXPECT_EQ(Array.IndexOfByPredicate([](int32 Value) { return Value > 15; }), 3);
	EXPECT_EQ(*Array.FindByPredicate([](int32 Value) { return Value % 2 == 1; }), 15);
	EXPECT_EQ(Array.FindByPredicate([](int32 Value) { return Value > 100; }), nullptr);
	EXPECT_TRUE(Array.ContainsByPredicate([](int32 Value) { return Value == 23; }));
	EXPECT_EQ(Array.FindLastByPredicate([](int32 Value) { return Value < 10; }), 5);
	EXPECT_EQ(Array.FilterByPredicate([](int32 Value) { return Value == 8; }).Num(), 2);
	EXPECT_TRUE(Array.IsValidIndex(5));
	EXPECT_FALSE(Array.IsValidIndex(6));
	EXPECT_FALSE(Array.IsValidIndex(-1));
}

TEST(ArrayTests, SizingKeepsElementsAndZeroes)
{
	TArray<int32> Array{1, 2, 3};
	Array.SetNumZeroed(5);
	EXPECT_EQ(Values(Array), (std::vector<int32>{1, 2, 3, 0, 0}));
	Array.SetNum(2);
	EXPECT_EQ(Values(Array), (std::vector<int32>{1, 2}));
	Array.Reserve(100);
	EXPECT_GE(Array.Max(), 100);
	Array.Reset();
	EXPECT_EQ(Array.Num(), 0);
	EXPECT_GE(Array.Max(), 100) << "Reset keeps the buffer";
	Array.Empty();
	EXPECT_EQ(Array.Max(), 0);
	Array.SetNumUninitialized(3);
	// Only the count is checked, since the elements hold no defined values yet.
	EXPECT_EQ(Array.Num(), 3);
	Array.Init(7, 4);
	EXPECT_EQ(Values(Array), (std::vector<int32>{7, 7, 7, 7}));

	TArray<FString> Strings;
	Strings.SetNum(3);
	EXPECT_TRUE(Strings[2].IsEmpty());
}

TEST(ArrayTests, ElementsReferringToTheArraySurviveGrowth)
{
	TArray<FString> Strings;
	Strings.Add(TEXT("first element, longer than any small buffer"));
	// Both calls pass a reference into the array's own storage. When the buffer grows, that
	// reference would dangle unless the array secures the value before freeing the old block.
	for (int32 Round = 0; Round < 100; ++Round)
	{
		Strings.Add(Strings[0]);
		// Inserting at the front shifts every element, so the referenced one moves even when
		// nothing is reallocated.
		Strings.Insert(Strings.Last(), 0);
	}
	EXPECT_EQ(Strings.Num(), 201);
	for (const FString& String : Strings)
	{
		EXPECT_EQ(Utf8(String), "first element, longer than any small buffer");
	}

	TArray<int32> Numbers{1, 2, 3};
	// The source count has to be fixed before the array grows: 3 elements become 6, then 12.
	Numbers.Append(Numbers);
	Numbers += Numbers;
	EXPECT_EQ(Values(Numbers), (std::vector<int32>{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}));
}

TEST(ArrayTests, NonTrivialElementsAreConstructedAndDestroyedExactlyOnce)
{
	{
		TArray<FTracked> Array;
		for (int32 Value = 0; Value < 50; ++Value)
		{
			Array.Emplace(Value);
		}
		Array.Insert(FTracked(-1), 0);
		Array.RemoveAt(10, 5);
		Array.RemoveAtSwap(0);
		Array.InsertDefaulted(3, 2);
		Array.SetNum(20);
		// The twenty elements left are 49, 0 to 8, two defaults and 14 to 21. None equals 30, so
		// nothing is removed, but the temporary must still be destroyed.
		Array.Remove(FTracked(30));
		TArray<FTracked> Copy = Array;
		TArray<FTracked> Moved = MoveTemp(Copy);
		EXPECT_TRUE(Copy.IsEmpty());
		EXPECT_TRUE(Moved == Array);
		Moved.Append(MoveTemp(Array));
		EXPECT_EQ(Moved.Num(), 40);
		Moved.Sort([](const FTracked& A, const FTracked& B) { return A.Value < B.Value; });
		// Adding Array.Num() keeps the sum right whether or not the moved-from array still holds
		// elements.
		EXPECT_EQ(FTracked::Live, Moved.Num() + Array.Num());
	}
	EXPECT_EQ(FTracked::Live, 0);
}

TEST(ArrayTests, SortingDereferencesPointersAndStableSortKeepsTies)
{
	TArray<int32> Numbers{5, 3, 9, 1};
	Numbers.Sort();
	EXPECT_EQ(Values(Numbers), (std::vector<int32>{1, 3, 5, 9}));
	Numbers.Sort([](int32 A, int32 B) { return A > B; });
	EXPECT_EQ(Values(Numbers), (std::vector<int32>{9, 5, 3, 1}));

	int32 A = 3;
	int32 B = 1;
	int32 C = 2;
	TArray<int32*> Pointers{&A, &B, &C};
	// Pointers sort by the values they point at, not by address, which gives B, C, A.
	Pointers.Sort();
	EXPECT_EQ(Pointers[0], &B);
	EXPECT_EQ(Pointers[2], &A);

	struct FItem
	{
		int32 Key;
		int32 Order;
	};
	TArray<FItem> Items;
	for (int32 Index = 0; Index < 40; ++Index)
	{
		Items.Add({Index % 3, Index});
	}
	Items.StableSort([](const FItem& Lhs, const FItem& Rhs) { return Lhs.Key < Rhs.Key; });
	for (int32 Index = 1; Index < Items.Num(); ++Index)
	{
		// Order may fall where the key rises, as from 39 to 1 between keys 0 and 1, but within one
		// key it must rise.
		EXPECT_TRUE(Items[Index - 1].Key < Items[Index].Key || Items[Index - 1].Order < Items[Index].Order);
	}

	TArray<FString> Strings{TEXT("banana"), TEXT("Apple"), TEXT("cherry")};
	Strings.Sort();
	EXPECT_EQ(Utf8(Strings), (std::vector<std::string>{"Apple", "banana", "cherry"})) << "string order ignores case";
}

TEST(ArrayTests, IteratorsAndComparison)
{
	TArray<int32> Array{1, 2, 3, 4};
	for (auto It = Array.CreateIterator(); It; ++It)
	{
		if (*It % 2 == 0)
		{
			It.RemoveCurrent();
		}
	}
	EXPECT_EQ(Values(Array), (std::vector<int32>{1, 3}));
	int32 Sum = 0;
	for (int32 Value : Array)
	{
		Sum += Value;
	}
	EXPECT_EQ(Sum, 4);
	EXPECT_TRUE(Array == (TArray<int32>{1, 3}));
	EXPECT_TRUE(Array != (TArray<int32>{1, 3, 5}));
	EXPECT_EQ(GetTypeHash(Array), GetTypeHash(TArray<int32>{1, 3}));
}

TEST(ArrayTests, ArrayViewsSeeTheArray)
{
	TArray<uint8> Bytes{1, 2, 3, 4};
	const TConstArrayView<uint8> View = Bytes;
	EXPECT_EQ(View.Num(), 4);
	EXPECT_EQ(View[3], 4);
	EXPECT_EQ(View.Slice(1, 2).Num(), 2);
	EXPECT_EQ(View.Slice(1, 2)[0], 2);
	EXPECT_EQ(View.Find(3), 2);
	EXPECT_EQ(MakeArrayView(Bytes).Num(), 4);
}

TEST(ArrayDeathTests, OutOfRangeAccessStopsTheProgram)
{
	TArray<int32> Array{1, 2, 3};
	EXPECT_DEATH((void)Array[3], "Array index out of bounds");
	// Index 2 is valid, but two elements from there run past the end, so the range is refused as a
	// whole.
	EXPECT_DEATH(Array.RemoveAt(2, 2), "out of bounds");
	EXPECT_DEATH((void)TArray<int32>().Pop(), "out of bounds");
}
