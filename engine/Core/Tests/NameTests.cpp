/*
 * Tests names that are entered once into a table shared by the whole process and compared without
 * regard to case. Since that table outlives a single test, counts are taken relative to a starting
 * value, and tests that depend on the first spelling or on a new entry use texts of their own. A
 * trailing number is held apart from the text, which affects equality, ordering and printing. The
 * last test lets several threads add the same names at once.
 */
#include "CoreTestHelpers.h"

#include <atomic>
#include <thread>

TEST(NameTests, ComparisonFoldsCaseAndTheFirstSpellingIsKept)
{
	// This must be the first use of the text in the process, because every later spelling prints
	// the way this one was written.
	const FName First(TEXT("StickerNameFoldTest"));
	const FName Shouting(TEXT("STICKERNAMEFOLDTEST"));
	const FName Quiet(TEXT("stickernamefoldtest"));
	EXPECT_EQ(First, Shouting);
	EXPECT_EQ(First, Quiet);
	// Equal names must hash alike, or the map below would keep two entries for one name.
	EXPECT_EQ(GetTypeHash(First), GetTypeHash(Quiet));
	EXPECT_EQ(Utf8(Quiet.ToString()), "StickerNameFoldTest");
	EXPECT_TRUE(First == TEXT("stickerNAMEfoldtest"));
	EXPECT_NE(First, FName(TEXT("StickerNameFoldTest2")));

	TMap<FName, int32> ByName;
	ByName.Add(First, 1);
	ByName.Add(Shouting, 2);
	EXPECT_EQ(ByName.Num(), 1);
	EXPECT_EQ(ByName.FindRef(Quiet), 2);
}

TEST(NameTests, NoneIsTheEmptyNameInEveryForm)
{
	EXPECT_TRUE(FName().IsNone());
	EXPECT_TRUE(FName(NAME_None).IsNone());
	EXPECT_TRUE(FName(TEXT("")).IsNone());
	// The cast picks the constructor that takes a character pointer; a bare nullptr would not say
	// which one is meant.
	EXPECT_TRUE(FName(static_cast<const TCHAR*>(nullptr)).IsNone());
	EXPECT_TRUE(FName(TEXT("None")).IsNone());
	EXPECT_TRUE(FName(TEXT("nOnE")).IsNone());
	EXPECT_EQ(FName(TEXT("none")), NAME_None);
	EXPECT_EQ(Utf8(FName().ToString()), "None");
	// The number is part of the name, so None with a number is no longer the empty name.
	EXPECT_FALSE(FName(TEXT("None_1")).IsNone());
}

TEST(NameTests, FindDoesNotAddButAddFindsExistingNames)
{
	const int32 Before = FName::GetNumNames();
	// With FNAME_Find an unknown text gives None and leaves the table as it was.
	EXPECT_TRUE(FName(TEXT("NameNeverAddedAnywhere"), FNAME_Find).IsNone());
	EXPECT_EQ(FName::GetNumNames(), Before);

	const FName Added(TEXT("NameAddedOnce"));
	EXPECT_EQ(FName::GetNumNames(), Before + 1);
	EXPECT_EQ(FName(TEXT("NAMEADDEDONCE"), FNAME_Find), Added);
	const FName Again(TEXT("nameaddedonce"));
	EXPECT_EQ(FName::GetNumNames(), Before + 1);
	EXPECT_EQ(Again, Added);

	const FName FromString(FString(TEXT("NameAddedOnce")));
	EXPECT_EQ(FromString, Added);
	EXPECT_EQ(FName("NameAddedOnce"), Added);
}

TEST(NameTests, TrailingNumbersAreSplitOffExceptWithLeadingZeros)
{
	const FName Numbered(TEXT("Sticker_12"));
	// The stored number is one above the written one, so that zero can stand for "no number".
	EXPECT_EQ(Numbered.GetNumber(), NAME_EXTERNAL_TO_INTERNAL(12));
	EXPECT_EQ(Utf8(Numbered.GetPlainNameString()), "Sticker");
	EXPECT_EQ(Utf8(Numbered.ToString()), "Sticker_12");
	EXPECT_NE(Numbered, FName(TEXT("Sticker")));
	EXPECT_EQ(Numbered, FName(TEXT("Sticker"), NAME_EXTERNAL_TO_INTERNAL(12)));
	EXPECT_EQ(Numbered, FName(TEXT("sticker_12")));

	struct FCase
	{
		const TCHAR* Text;
		int32 Number;
	};
	// A number is split off only if printing can restore the text exactly. "A_01" would come back
	// as "A_1", "_5" has no text in front, and 2147483647 plus one no longer fits an int32, so
	// these stay whole.
	const FCase Cases[] = {
		{TEXT("A_0"), NAME_EXTERNAL_TO_INTERNAL(0)},
		{TEXT("A_01"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("_5"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("A5"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("A_"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("A_2147483646"), NAME_EXTERNAL_TO_INTERNAL(2147483646)},
		{TEXT("A_2147483647"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("A_99999999999"), NAME_NO_NUMBER_INTERNAL},
	};
	for (const FCase& Case : Cases)
	{
		const FName Name(Case.Text);
		EXPECT_EQ(Name.GetNumber(), Case.Number) << Utf8(Case.Text);
		EXPECT_EQ(Utf8(Name.ToString()), Utf8(Case.Text)) << "every name prints as it was written";
	}
}

TEST(NameTests, OrderingAndStringOutput)
{
	const FName Apple(TEXT("apple"));
	const FName Banana(TEXT("Banana"));
	EXPECT_TRUE(Apple.LexicalLess(Banana));
	EXPECT_FALSE(Banana.LexicalLess(Apple));
	// Numbers are compared as numbers: as plain text "Item_10" would come first.
	EXPECT_TRUE(FName(TEXT("Item_2")).LexicalLess(FName(TEXT("Item_10"))));
	// Which of the two is smaller is left open; it matters that exactly one direction holds.
	EXPECT_NE(Apple.FastLess(Banana), Banana.FastLess(Apple));
	EXPECT_FALSE(Apple.FastLess(Apple));

	FString Out(TEXT("stale"));
	Banana.ToString(Out);
	EXPECT_EQ(Utf8(Out), "Banana");
	Apple.AppendString(Out);
	EXPECT_EQ(Utf8(Out), "Bananaapple");
}

TEST(NameTests, ConcurrentAddsOfTheSameNamesAgree)
{
	constexpr int32 NumThreads = 8;
	constexpr int32 NumNames = 500;
	const int32 Before = FName::GetNumNames();
	TArray<TArray<FName>> Results;
	// Sized before the threads start, so the outer array does not move while each thread appends
	// to its own inner one.
	Results.SetNum(NumThreads);
	std::atomic<bool> bGo{false};
	std::vector<std::thread> Threads;
	for (int32 ThreadIndex = 0; ThreadIndex < NumThreads; ++ThreadIndex)
	{
		Threads.emplace_back([&, ThreadIndex]()
			{
				// Holds the threads until all have been created, so that their adds overlap.
				while (!bGo.load())
				{
				}
				for (int32 Index = 0; Index < NumNames; ++Index)
				{
					// Odd and even threads use different spellings of the same 500 names. There is
					// no underscore before the number, so each one needs an entry of its own.
					const FString Text = FString::Printf(ThreadIndex % 2 ? TEXT("ConcurrentName%d") : TEXT("CONCURRENTNAME%d"), Index);
					Results[ThreadIndex].Add(FName(*Text));
					EXPECT_FALSE(Results[ThreadIndex].Last().ToString().IsEmpty());
				}
			});
	}
	bGo = true;
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
	// Eight threads made 4000 requests, but the table may grow by 500 only.
	EXPECT_EQ(FName::GetNumNames(), Before + NumNames);
	for (int32 ThreadIndex = 1; ThreadIndex < NumThreads; ++ThreadIndex)
	{
		EXPECT_TRUE(Results[ThreadIndex] == Results[0]);
	}
}
