/*
 * Checks the conversions between TCHAR text in UTF-16, UTF-8 bytes and the seven-bit form. Valid
 * text has to survive the way there and back, while malformed input turns into replacement
 * characters and never stops the conversion. The two helpers copy a converter's result by its
 * reported length, so embedded NULs and wrong lengths show up in the comparisons.
 */
#include "CoreTestHelpers.h"

namespace
{
	std::string Bytes(const FTCHARToUTF8& Converted)
	{
		return std::string(Converted.Get(), static_cast<size_t>(Converted.Length()));
	}

	std::u16string Units(const FUTF8ToTCHAR& Converted)
	{
		return std::u16string(Converted.Get(), static_cast<size_t>(Converted.Length()));
	}
}

TEST(StringConvTests, Utf16RoundTripsThroughUtf8WithSurrogatePairsAsFourBytes)
{
	// ASCII, Latin-1, a three-byte BMP character and U+1F600 as a surrogate pair.
	const std::u16string Source = u"a\u00e9\u20ac\U0001F600z";
	// Six UTF-16 units go in and 1 + 2 + 3 + 4 + 1 = 11 bytes come out.
	const FTCHARToUTF8 Encoded(Source.data(), static_cast<int32>(Source.size()));
	EXPECT_EQ(Bytes(Encoded), std::string("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z"));

	const FUTF8ToTCHAR Decoded(Encoded.Get(), Encoded.Length());
	EXPECT_EQ(Units(Decoded), Source);

	const FString Path(TEXT("C:/Bilder/\u00c4rger \U0001F600.png"));
	// The converters are temporaries that live until the end of the full expression, so FString
	// has to copy the text within it.
	EXPECT_EQ(Utf8(FString(UTF8_TO_TCHAR(TCHAR_TO_UTF8(*Path)))), Utf8(Path));
	EXPECT_TRUE(FString(UTF8_TO_TCHAR(TCHAR_TO_UTF8(*Path))).Equals(Path));

	// An embedded NUL survives when the length is given.
	const TCHAR WithNul[] = {TEXT('a'), 0, TEXT('b')};
	EXPECT_EQ(Bytes(FTCHARToUTF8(WithNul, 3)), std::string("a\0b", 3));
	EXPECT_EQ(FTCHARToUTF8(static_cast<const TCHAR*>(nullptr)).Length(), 0);
}

TEST(StringConvTests, UnpairedSurrogatesBecomeReplacementCharacters)
{
	struct FCase
	{
		std::u16string Source;
		std::string Expected;
	};
	// Each lone surrogate becomes U+FFFD, which is EF BF BD in UTF-8. In the last row the first
	// high surrogate has no partner, but the second pairs with the low one, so one replacement and
	// one whole character result. The literal before b is split because a hex escape would
	// otherwise take in the b as another digit.
	const FCase Cases[] = {
		{std::u16string(1, char16_t(0xD83D)), "\xEF\xBF\xBD"},
		{std::u16string(1, char16_t(0xDE00)), "\xEF\xBF\xBD"},
		{std::u16string({char16_t(0xDE00), char16_t(0xD83D)}), "\xEF\xBF\xBD\xEF\xBF\xBD"},
		{std::u16string({u'a', char16_t(0xD83D), u'b'}), "a\xEF\xBF\xBD" "b"},
		{std::u16string({char16_t(0xD83D), char16_t(0xD83D), char16_t(0xDE00)}), "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Bytes(FTCHARToUTF8(Case.Source.data(), static_cast<int32>(Case.Source.size()))), Case.Expected);
	}
	// A high surrogate as the last unit of a bounded range is not paired with what lies beyond it.
	const char16_t Pair[] = {0xD83D, 0xDE00, 0};
	EXPECT_EQ(Bytes(FTCHARToUTF8(Pair, 1)), "\xEF\xBF\xBD");
}

TEST(StringConvTests, InvalidUtf8BecomesReplacementCharactersWithoutReadingPastTheEnd)
{
	struct FCase
	{
		std::string Source;
		std::u16string Expected;
	};
	// A sequence that starts correctly but breaks off gives one replacement for the whole prefix,
	// as with E2 82. Bytes that can never form a character give one each: 80 may not follow E0, so
	// E0 80 80 gives three. A byte order mark is kept as U+FEFF.
	const FCase Cases[] = {
		{"\x80", u"\uFFFD"},
		{"a\xBF" "b", u"a\uFFFDb"},
		{"\xC0\xAF", u"\uFFFD\uFFFD"},
		{"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},
		{"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
		{"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
		{"\xF5\xFF", u"\uFFFD\uFFFD"},
		{"\xE2\x82", u"\uFFFD"},
		{"\xE2\x82" "a", u"\uFFFDa"},
		{"\xF0\x9F\x98", u"\uFFFD"},
		{"\xF0\x9F\x98\x80", u"\U0001F600"},
		{"\xEF\xBB\xBF" "x", u"\uFEFFx"},
		{"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
	};
	for (const FCase& Case : Cases)
	{
		// Copy into an exactly sized heap buffer with no terminator, so that any over-read is caught
		// by the address sanitizer.
		TArray<ANSICHAR> Exact(Case.Source.data(), static_cast<int32>(Case.Source.size()));
		const FUTF8ToTCHAR Decoded(Exact.GetData(), Exact.Num());
		EXPECT_EQ(Units(Decoded), Case.Expected) << "input of " << Case.Source.size() << " bytes";
	}
	EXPECT_EQ(FUTF8ToTCHAR(static_cast<const ANSICHAR*>(nullptr)).Length(), 0);
	// The cut-off last byte of terminated input is replaced too.
	EXPECT_EQ(Utf8(FString(reinterpret_cast<const UTF8CHAR*>("\xC3\xA9t\xC3"))), "\xC3\xA9t\xEF\xBF\xBD");
}

TEST(StringConvTests, SevenBitFormReplacesEverythingAbove127)
{
	const FString Path(TEXT("C:/D\u00e9j\u00e0/\U0001F600.txt"));
	// Replacement goes by UTF-16 unit: each accented letter gives one question mark, and the
	// surrogate pair gives two.
	EXPECT_EQ(std::string(TCHAR_TO_ANSI(*Path)), "C:/D?j?/??.txt");
	// 127 itself is the highest value that passes unchanged.
	EXPECT_EQ(std::string(TCHAR_TO_ANSI(TEXT("plain/ascii~\x7f"))), "plain/ascii~\x7f");

	// Bytes widen one to one.
	EXPECT_EQ(std::u16string(ANSI_TO_TCHAR("a\xE9")), u"a\u00e9");
	EXPECT_EQ(std::u16string(StringCast<TCHAR>("xy").Get()), u"xy");
	EXPECT_EQ(std::string(StringCast<ANSICHAR>(TEXT("x\u00e9")).Get()), "x?");
}
