/*
 * Checks how FText shares, compares and formats its value. One test looks at identity: copies and
 * empty texts refer to one piece of data, while equal texts built apart do not. The other goes
 * through ways to make a text, from strings, names, literals and numbers, and the exact characters
 * that come out.
 */
#include "CoreTestHelpers.h"

TEST(TextTests, EmptyTextsShareOneDataAndCopiesShareTheirs)
{
	const FText Default;
	EXPECT_TRUE(Default.IsEmpty());
	EXPECT_TRUE(Default.IdenticalTo(FText::GetEmpty()));
	EXPECT_TRUE(FText().IdenticalTo(Default));
	EXPECT_EQ(&FText::GetEmpty(), &FText::GetEmpty());

	const FText Original = FText::FromString(TEXT("Corner"));
	const FText Copy = Original;
	EXPECT_TRUE(Copy.IdenticalTo(Original));
	EXPECT_EQ(&Copy.ToString(), &Original.ToString()) << "copies point at the same string";

	// Building the same characters again gives new data, so IdenticalTo fails where EqualTo, which
	// compares the characters and their case, succeeds.
	const FText Separate = FText::FromString(TEXT("Corner"));
	EXPECT_FALSE(Separate.IdenticalTo(Original));
	EXPECT_TRUE(Separate.EqualTo(Original));
	EXPECT_FALSE(FText::FromString(TEXT("corner")).EqualTo(Original));
	EXPECT_TRUE(FText::FromString(TEXT("corner")).EqualToCaseIgnored(Original));

	FText Reassigned = Original;
	Reassigned = FText::FromString(TEXT("Other"));
	EXPECT_EQ(Utf8(Original.ToString()), "Corner") << "assigning a copy never changes the text it came from";
}

TEST(TextTests, ConstructionFromStringsNamesAndNumbers)
{
	EXPECT_EQ(Utf8(FText::FromName(FName(TEXT("TextFromName"))).ToString()), "TextFromName");
	EXPECT_EQ(Utf8(FText::FromString(FString()).ToString()), "");
	EXPECT_TRUE(FText::FromString(FString()).IsEmpty());
	EXPECT_TRUE(FText::FromString(TEXT(" \t")).IsEmptyOrWhitespace());
	EXPECT_FALSE(FText::FromString(TEXT(" a")).IsEmptyOrWhitespace());

	const FText Invariant = FText::AsCultureInvariant(FString(TEXT("v1.2")));
	EXPECT_TRUE(Invariant.IsCultureInvariant());
	EXPECT_FALSE(FText::FromString(TEXT("x")).IsCultureInvariant());
	EXPECT_EQ(Utf8(INVTEXT("lit").ToString()), "lit");
	EXPECT_EQ(Utf8(NSLOCTEXT("Ns", "Key", "Shown").ToString()), "Shown");
	EXPECT_EQ(Utf8(NSLOCTEXT("Ns", "Key", "Shown").GetKey()), "Key");

	// Whole numbers get a comma before each group of three digits, so 999 stays bare, and a minus
	// sign does not count as a digit.
	EXPECT_EQ(Utf8(FText::AsNumber(static_cast<int64>(1234567)).ToString()), "1,234,567");
	EXPECT_EQ(Utf8(FText::AsNumber(static_cast<int64>(-1000)).ToString()), "-1,000");
	EXPECT_EQ(Utf8(FText::AsNumber(static_cast<int64>(999)).ToString()), "999");
	// Fractions are not padded, so 1234.5 keeps one decimal, but they are rounded to three: 0.1239
	// gives 0.124.
	EXPECT_EQ(Utf8(FText::AsNumber(1234.5).ToString()), "1,234.5");
	EXPECT_EQ(Utf8(FText::AsNumber(0.1239).ToString()), "0.124");
}
