/*
 * Pins the text that FString::Printf and Appendf produce, both for correct format strings and for
 * calls whose arguments do not fit. The first test runs a table of calls and expected results; the
 * second shows that a wrong, missing or surplus argument still gives a defined result. Results are
 * converted to UTF-8 before they are compared.
 */
#include "CoreTestHelpers.h"

TEST(PrintfTests, FormatsEachConversionWithFlagsWidthAndPrecision)
{
	const int32 MinusOne = -1;
	struct FCase
	{
		FString Actual;
		const char* Expected;
	};
	// Exact ties round to the even digit, so 2.5 without decimals gives 2 and 2.25 with one
	// decimal gives 2.2. A star takes its width or precision from the arguments ahead of the
	// value: 4 and 7 print 7 in four columns. The value -1 read as unsigned 32 bits is 4294967295,
	// or ffffffff.
	const FCase Cases[] = {
		{FString::Printf(TEXT("%s"), TEXT("text")), "text"},
		{FString::Printf(TEXT("[%s]"), static_cast<const TCHAR*>(nullptr)), "[(null)]"},
		{FString::Printf(TEXT("%d|%i"), -42, 7), "-42|7"},
		{FString::Printf(TEXT("%u"), MinusOne), "4294967295"},
		{FString::Printf(TEXT("%x|%X"), MinusOne, 255), "ffffffff|FF"},
		{FString::Printf(TEXT("%#x|%o"), 255, 8), "0xff|10"},
		{FString::Printf(TEXT("%c%c"), TEXT('o'), TEXT('k')), "ok"},
		{FString::Printf(TEXT("%g|%g|%g"), 0.5, 1e20, 100000.0), "0.5|1e+20|100000"},
		{FString::Printf(TEXT("%f"), 2.0), "2.000000"},
		{FString::Printf(TEXT("%f"), 1.5f), "1.500000"},
		{FString::Printf(TEXT("%.2f|%.0f"), 3.14159, 2.5), "3.14|2"},
		{FString::Printf(TEXT("%lld"), MIN_int64), "-9223372036854775808"},
		{FString::Printf(TEXT("%llu"), MAX_uint64), "18446744073709551615"},
		{FString::Printf(TEXT("100%%")), "100%"},
		{FString::Printf(TEXT("[%5d][%-5d][%05d][%+d]"), 42, 42, 42, 42), "[   42][42   ][00042][+42]"},
		{FString::Printf(TEXT("[%6s][%-6s][%.2s]"), TEXT("ab"), TEXT("ab"), TEXT("abc")), "[    ab][ab    ][ab]"},
		{FString::Printf(TEXT("[%*d][%-*d][%.*f]"), 4, 7, 3, 7, 1, 2.25), "[   7][7  ][2.2]"},
		{FString::Printf(TEXT("%5.1f|%-10.3e|"), 3.14159, 1234.0), "  3.1|1.234e+03 |"},
		{FString::Printf(TEXT("%hs|%s"), "narrow", "narrow too"), "narrow|narrow too"},
		{FString::Printf(TEXT("%d %s"), true, TEXT("x")), "1 x"},
		{FString::Printf(TEXT("Screen Mode is %s, Resolution: X: %d Y: %d"), TEXT("Windowed"), 1920, 1080), "Screen Mode is Windowed, Resolution: X: 1920 Y: 1080"},
		{FString::Printf(TEXT("no conversions")), "no conversions"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Utf8(Case.Actual), Case.Expected);
	}
}

TEST(PrintfTests, MismatchedOrMissingArgumentsStayDefined)
{
	// Each argument is formatted from its own type, so a wrong conversion cannot read garbage.
	EXPECT_EQ(Utf8(FString::Printf(TEXT("%d"), 2.9)), "2.9");
	EXPECT_EQ(Utf8(FString::Printf(TEXT("%f"), 3)), "3.000000");
	EXPECT_EQ(Utf8(FString::Printf(TEXT("%s"), 12)), "12");
	EXPECT_EQ(Utf8(FString::Printf(TEXT("%lld"), static_cast<int8>(-3))), "-3");
	// The argument keeps its own width of 8 bits, so -1 prints as ff and not as ffffffff.
	EXPECT_EQ(Utf8(FString::Printf(TEXT("%x"), static_cast<int8>(-1))), "ff");
	// A conversion without an argument prints nothing, and surplus arguments are ignored.
	EXPECT_EQ(Utf8(FString::Printf(TEXT("[%d][%s]"), 1)), "[1][]");
	EXPECT_EQ(Utf8(FString::Printf(TEXT("%d"), 1, 2, 3)), "1");
	// An unknown conversion and a lone percent sign at the end are copied as they stand.
	EXPECT_EQ(Utf8(FString::Printf(TEXT("%k|%"))), "%k|%");
	EXPECT_EQ(Utf8(FString::Printf(TEXT("%n"), 5)), "%n") << "%n writes nothing anywhere";
	EXPECT_EQ(FString::Printf(TEXT("%100000d"), 1).Len(), 65536) << "widths are capped";

	// This character takes two TCHARs, so a precision of 1 would keep half of it; the result is
	// empty instead.
	const TCHAR Emoji[] = TEXT("\U0001F600");
	EXPECT_EQ(FString::Printf(TEXT("%.1s"), Emoji).Len(), 0) << "precision never splits a surrogate pair";
	EXPECT_EQ(Utf8(FString::Printf(TEXT("%s!"), Emoji)), "\xF0\x9F\x98\x80!");
}

TEST(PrintfTests, AppendfAddsToTheString)
{
	FString Text(TEXT("a"));
	Text.Appendf(TEXT("%d%s"), 1, TEXT("b"));
	EXPECT_EQ(Utf8(Text), "a1b");
}
