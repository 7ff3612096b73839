/*
 * Checks the order and lookup rules of the map and set types by running adds and removes and
 * comparing what is left. The order checks rest on one model: an entry sits in a numbered slot,
 * iteration walks the slots upwards, a removal leaves a hole, and the next new key fills the hole
 * made last. Emptying, resetting or sorting starts the numbering afresh. Each test builds its own
 * containers, but its steps build on each other, so a changed add or remove shifts the orders
 * expected further down.
 */
#include "CoreTestHelpers.h"

namespace
{
	// Walks the map with range-for, so the result is the map's own iteration order, not a sorted
	// one, with the keys as strings that gtest can compare and print.
	template<typename MapType>
	std::vector<std::string> KeysInOrder(const MapType& Map)
	{
		std::vector<std::string> Keys;
		for (const auto& Pair : Map)
		{
			Keys.push_back(Utf8(Pair.Key));
		}
		return Keys;
	}
}

TEST(MapSetTests, IterationFollowsSlotsAndReusesTheNewestFreedSlotFirst)
{
	TMap<FString, float> Depths;
	Depths.Add(TEXT("a"), 1.0f);
	Depths.Add(TEXT("b"), 2.0f);
	Depths.Add(TEXT("c"), 3.0f);
	Depths.Add(TEXT("d"), 4.0f);
	EXPECT_EQ(KeysInOrder(Depths), (std::vector<std::string>{"a", "b", "c", "d"}));

	EXPECT_EQ(Depths.Remove(TEXT("b")), 1);
	EXPECT_EQ(Depths.Remove(TEXT("d")), 1);
	// The second removal finds nothing and must not free slot 3 again, or two later adds would be
	// given the same slot.
	EXPECT_EQ(Depths.Remove(TEXT("d")), 0);
	EXPECT_EQ(KeysInOrder(Depths), (std::vector<std::string>{"a", "c"}));

	// The holes are slot 1 (b) and then slot 3 (d). So "e" takes slot 3, "f" takes slot 1, and "g"
	// finds no hole left and opens slot 4.
	Depths.Add(TEXT("e"), 5.0f);
	Depths.Add(TEXT("f"), 6.0f);
	Depths.Add(TEXT("g"), 7.0f);
	EXPECT_EQ(KeysInOrder(Depths), (std::vector<std::string>{"a", "f", "c", "e", "g"}));

	// Adding a present key replaces its value in place.
	Depths.Add(TEXT("A"), 10.0f);
	// String keys compare without regard to case, so "A" meets the entry "a" in slot 0. The stored
	// key takes the new spelling as well as the new value, while slot and count stay as they were.
	EXPECT_EQ(KeysInOrder(Depths), (std::vector<std::string>{"A", "f", "c", "e", "g"}));
	EXPECT_EQ(Depths.Num(), 5);

	TArray<FString> Keys;
	TArray<float> Values;
	Depths.GenerateKeyArray(Keys);
	Depths.GenerateValueArray(Values);
	// Keys and values are matched by index below, so unequal lengths have to stop the test before
	// the loop.
	ASSERT_EQ(Keys.Num(), Values.Num());
	for (int32 Index = 0; Index < Keys.Num(); ++Index)
	{
		EXPECT_EQ(Depths.FindChecked(Keys[Index]), Values[Index]) << "position " << Index;
	}
	EXPECT_EQ(Values[1], 6.0f);

	// A copy keeps the free slots too, so it goes on in the same order.
	TMap<FString, float> Copy = Depths;
	// "c" sits in slot 2 of both maps, so "h" must land between "f" and "e" in each of them.
	Copy.Remove(TEXT("c"));
	Depths.Remove(TEXT("c"));
	Copy.Add(TEXT("h"), 8.0f);
	Depths.Add(TEXT("h"), 8.0f);
	EXPECT_EQ(KeysInOrder(Copy), KeysInOrder(Depths));
	EXPECT_EQ(KeysInOrder(Depths), (std::vector<std::string>{"A", "f", "h", "e", "g"}));

	Depths.Empty();
	Depths.Add(TEXT("z"), 0.0f);
	Depths.Add(TEXT("y"), 0.0f);
	EXPECT_EQ(KeysInOrder(Depths), (std::vector<std::string>{"z", "y"})) << "emptying forgets the slots";

	// Leaves slot 0 free just before the reset, to show that Reset drops the holes as Empty does:
	// "x" and "w" come out in the order they were added.
	Depths.Remove(TEXT("z"));
	Depths.Reset();
	Depths.Add(TEXT("x"), 0.0f);
	Depths.Add(TEXT("w"), 0.0f);
	EXPECT_EQ(KeysInOrder(Depths), (std::vector<std::string>{"x", "w"}));
}

TEST(MapSetTests, LookupsOnPointerKeysIncludingNull)
{
	// The elements serve only as addresses to use for keys; their values are not read.
	int32 Objects[3] = {};
	TMap<const int32*, float> Map;
	Map.Add(&Objects[0], 1.00f);
	Map.Add(nullptr, 1.02f);
	Map.Add(&Objects[2], 1.03f);
	EXPECT_EQ(Map.Num(), 3);
	EXPECT_TRUE(Map.Contains(nullptr));
	EXPECT_EQ(Map.FindRef(nullptr), 1.02f);
	EXPECT_EQ(Map.FindRef(&Objects[1]), 0.0f) << "FindRef gives a default value for a missing key";
	EXPECT_EQ(Map.Find(&Objects[1]), nullptr);
	// Asserted rather than expected, because the next line writes through the pointer.
	ASSERT_NE(Map.Find(&Objects[2]), nullptr);
	*Map.Find(&Objects[2]) = 2.0f;
	EXPECT_EQ(Map[&Objects[2]], 2.0f);

	// The reference points at the value inside the map, so assigning 9 to it changes the entry
	// itself. The next two calls see 9, and the default of 3 is ignored because the key is
	// present.
	float& Added = Map.FindOrAdd(&Objects[1]);
	EXPECT_EQ(Added, 0.0f);
	Added = 9.0f;
	EXPECT_EQ(Map.FindOrAdd(&Objects[1]), 9.0f);
	EXPECT_EQ(Map.FindOrAdd(&Objects[1], 3.0f), 9.0f);

	float Removed = 0.0f;
	EXPECT_TRUE(Map.RemoveAndCopyValue(nullptr, Removed));
	EXPECT_EQ(Removed, 1.02f);
	EXPECT_FALSE(Map.RemoveAndCopyValue(nullptr, Removed));
	EXPECT_EQ(Map.FindAndRemoveChecked(&Objects[0]), 1.00f);
	// FindKey searches by value. Null and the first address are gone by now, which leaves 2 and 9,
	// so 9 leads to one key.
	EXPECT_EQ(*Map.FindKey(9.0f), &Objects[1]);

	TMap<FString, int32> ByText;
	ByText.Emplace(TEXT("Key"), 1);
	EXPECT_TRUE(ByText.Contains(TEXT("KEY")));
	EXPECT_EQ(ByText.Add(TEXT("key"), 2), 2);
	EXPECT_EQ(ByText.Num(), 1);
}

TEST(MapSetTests, ManyAdditionsAndRemovalsKeepEveryEntryFindable)
{
	TMap<int32, int32> Map;
	for (int32 Key = 0; Key < 5000; ++Key)
	{
		// The factor spreads the keys out so that a key differs from its slot number; the largest,
		// 5999 * 7919 = 47506081, still fits an int32.
		Map.Add(Key * 7919, Key);
	}
	// Removes in ascending order, which makes slot 4998 the newest hole. The order checks at the
	// end depend on this direction.
	for (int32 Key = 0; Key < 5000; Key += 2)
	{
		EXPECT_EQ(Map.Remove(Key * 7919), 1);
	}
	for (int32 Key = 5000; Key < 6000; ++Key)
	{
		Map.Add(Key * 7919, Key);
	}
	// 5000 added, 2500 even ones removed and 1000 new ones added leaves 3500.
	EXPECT_EQ(Map.Num(), 3500);
	for (int32 Key = 0; Key < 6000; ++Key)
	{
		const int32* Found = Map.Find(Key * 7919);
		if (Key < 5000 && Key % 2 == 0)
		{
			EXPECT_EQ(Found, nullptr) << Key;
		}
		else
		{
			ASSERT_NE(Found, nullptr) << Key;
			EXPECT_EQ(*Found, Key);
		}
	}
	// The re-additions fill the freed slots newest first: slot 4998 down to slot 3000, so slot 0
	// stays free and key 5999 sits in slot 3000, right after the 1500 odd keys below it.
	TArray<int32> Ordered;
	Map.GenerateValueArray(Ordered);
	EXPECT_EQ(Ordered[0], 1);
	EXPECT_EQ(Ordered[1500], 5999);
	EXPECT_EQ(Ordered[1501], 3001);
	EXPECT_EQ(Ordered[1502], 5998);
}

TEST(MapSetTests, IteratorsCanRemoveAndWriteValues)
{
	TMap<int32, FString> Map;
	for (int32 Key = 0; Key < 10; ++Key)
	{
		Map.Add(Key, FString::FromInt(Key));
	}
	for (auto It = Map.CreateIterator(); It; ++It)
	{
		if (It.Key() % 3 == 0)
		{
			// Removing through the iterator leaves it usable: the loop's ++It goes on to the next
			// entry. Keys 0, 3, 6 and 9 go, which leaves six.
			It.RemoveCurrent();
		}
		else
		{
			It.Value() += TEXT("!");
		}
	}
	EXPECT_EQ(Map.Num(), 6);
	EXPECT_FALSE(Map.Contains(3));
	EXPECT_EQ(Utf8(Map.FindChecked(4)), "4!");
	for (auto& [Key, Value] : Map)
	{
		EXPECT_EQ(Utf8(Value), Utf8(FString::FromInt(Key) + TEXT("!")));
	}
	TArray<int32> Keys = Map.GetKeys();
	EXPECT_EQ(Keys.Num(), 6);
	Map.Add(100, TEXT("new"));
	EXPECT_EQ(Map.GetKeys().Last(), 100) << "slot 9 was freed last, so it is reused first";
}

TEST(MapSetTests, SortingRenumbersTheSlots)
{
	TMap<FString, int32> Map;
	Map.Add(TEXT("c"), 3);
	Map.Add(TEXT("a"), 1);
	Map.Add(TEXT("b"), 2);
	Map.Remove(TEXT("a"));
	// Before the sort "c" is in slot 0, "b" in slot 2, and slot 1 is a hole. Sorting packs them
	// into slots 0 and 1, so the "a" added next goes to the end instead of between them.
	Map.KeySort([](const FString& A, const FString& B) { return A < B; });
	EXPECT_EQ(KeysInOrder(Map), (std::vector<std::string>{"b", "c"}));
	Map.Add(TEXT("a"), 1);
	EXPECT_EQ(KeysInOrder(Map), (std::vector<std::string>{"b", "c", "a"}));
	Map.ValueSort([](int32 A, int32 B) { return A > B; });
	EXPECT_EQ(KeysInOrder(Map), (std::vector<std::string>{"c", "b", "a"}));
	// Sorting moves entries to other slots, so this confirms that lookup by key still reaches the
	// right one.
	EXPECT_EQ(Map.FindRef(TEXT("b")), 2);
}

TEST(MapSetTests, SetsShareTheSlotOrderAndOfferSetAlgebra)
{
	TSet<int32> Set{10, 20, 30, 40};
	bool bAlreadyThere = false;
	Set.Add(20, &bAlreadyThere);
	EXPECT_TRUE(bAlreadyThere);
	EXPECT_EQ(Set.Remove(20), 1);
	EXPECT_EQ(Set.Remove(40), 1);
	// 50 fills slot 3, freed last, and 60 fills slot 1, which gives 10, 60, 30, 50.
	Set.Add(50);
	Set.Add(60);
	EXPECT_EQ(Set.Array(), (TArray<int32>{10, 60, 30, 50}));
	EXPECT_TRUE(Set.Contains(60));
	EXPECT_FALSE(Set.Contains(20));
	ASSERT_NE(Set.Find(30), nullptr);
	EXPECT_EQ(*Set.Find(30), 30);
	const FSetElementId Id = Set.FindId(50);
	EXPECT_TRUE(Id.IsValidId());
	EXPECT_EQ(Set[Id], 50);
	Set.Remove(Id);
	EXPECT_FALSE(Set.Contains(50));

	// The set is now {10, 60, 30}. It shares 30 and 60 with this one, the union adds 70 to make
	// four, and 10 is the sole element left by the difference.
	const TSet<int32> Other{30, 60, 70};
	EXPECT_EQ(Set.Intersect(Other).Num(), 2);
	EXPECT_EQ(Set.Union(Other).Num(), 4);
	EXPECT_EQ(Set.Difference(Other).Array(), (TArray<int32>{10}));
	EXPECT_TRUE(Set.Union(Other).Includes(Other));

	TSet<FString> Names;
	Names.Add(TEXT("Corner"));
	Names.Add(TEXT("CORNER"));
	EXPECT_EQ(Names.Num(), 1);
	EXPECT_EQ(Utf8(*Names.Find(TEXT("corner"))), "CORNER") << "a re-added key replaces the element";

	// The key functions decide what counts as the same element: with the case-sensitive ones both
	// spellings stay.
	TSet<FString, FStringCaseSensitiveKeyFuncs> Exact;
	Exact.Add(TEXT("Corner"));
	Exact.Add(TEXT("CORNER"));
	EXPECT_EQ(Exact.Num(), 2);
}

TEST(MapSetTests, TuplesAndPairs)
{
	const TPair<FString, int32> Pair(TEXT("k"), 3);
	EXPECT_EQ(Utf8(Pair.Key), "k");
	EXPECT_EQ(Pair.Get<1>(), 3);
	const auto Triple = MakeTuple(1, 2.5, FString(TEXT("x")));
	EXPECT_EQ(Triple.Get<0>(), 1);
	EXPECT_EQ(Utf8(Triple.Get<2>()), "x");
	const auto [Key, Value] = Pair;
	EXPECT_EQ(Value, 3);
	EXPECT_EQ(Utf8(Key), "k");
}
