/*
 * Pins the behaviour of FString, FCString and FStringView that other code builds on: comparison,
 * searching, editing, splitting, path joining and number conversion. Many tests walk a table of
 * inputs and expected results and print the input on failure. Two themes recur. Case folding
 * touches ASCII letters only, and whether a call ignores case by default differs from one method
 * to another. Counts and positions out of range are clamped, and arguments that point into the
 * string being changed have to work.
 */
#include "CoreTestHelpers.h"

TEST(StringTests, EqualityAndHashIgnoreCaseWhileEqualsAndCompareDefaultToCaseSensitive)
{
	const FString Lower(TEXT("save.sav"));
	const FString Upper(TEXT("SAVE.SAV"));
	EXPECT_TRUE(Lower == Upper);
	EXPECT_TRUE(Lower == TEXT("Save.Sav"));
	// Neither string is less than the other, so the ordering agrees with the equality that ignores
	// case.
	EXPECT_FALSE(Lower < Upper || Upper < Lower);
	// Strings that compare equal must have equal hashes, or a hashed container could miss a key
	// that differs only in case.
	EXPECT_EQ(GetTypeHash(Lower), GetTypeHash(Upper));
	EXPECT_FALSE(Lower.Equals(Upper));
	EXPECT_TRUE(Lower.Equals(Upper, ESearchCase::IgnoreCase));
	// The small s has code 115 and the capital S has 83, so the lower-case string is greater.
	EXPECT_GT(Lower.Compare(Upper), 0);
	EXPECT_EQ(Lower.Compare(Upper, ESearchCase::IgnoreCase), 0);
	EXPECT_LT(FString(TEXT("ab")).Compare(FString(TEXT("abc"))), 0);

	// Only ASCII letters fold: an accented letter keeps its case.
	EXPECT_FALSE(FString(TEXT("\u00e9")) == FString(TEXT("\u00c9")));
}

TEST(StringTests, BasicShapeAndCharacterAccess)
{
	FString Empty;
	EXPECT_TRUE(Empty.IsEmpty());
	EXPECT_EQ(Empty.Len(), 0);
	// Dereferencing an empty string gives a pointer to an empty text and not null, although its
	// character array has no elements.
	EXPECT_EQ(*Empty, std::u16string_view(u""));
	EXPECT_EQ(Empty.GetCharArray().Num(), 0);

	FString Text(TEXT("abc"));
	EXPECT_EQ(Text.Len(), 3);
	EXPECT_EQ(Text.GetCharArray().Num(), 4) << "the character array holds the terminator";
	EXPECT_EQ(Text[1], TEXT('b'));
	Text[1] = TEXT('X');
	EXPECT_EQ(Utf8(Text), "aXc");

	EXPECT_EQ(Utf8(FString(2, TEXT("hello"))), "he");
	EXPECT_EQ(Utf8(FString(0, TEXT("hello"))), "");
	EXPECT_EQ(Utf8(FString(static_cast<const TCHAR*>(nullptr))), "");
	EXPECT_EQ(Utf8(FString("ascii")), "ascii");
	EXPECT_EQ(Utf8(FString::Chr(TEXT('z'))), "z");
	EXPECT_EQ(Utf8(FString::ChrN(3, TEXT('-'))), "---");

	FString Built;
	// The string grows from a to ab, because only one character of bc is taken, and then to abde.
	Built.AppendChar(TEXT('a')).Append(TEXT("bc"), 1).Append(FString(TEXT("de")));
	Built += TEXT('f');
	Built += TEXT("g");
	EXPECT_EQ(Utf8(Built), "abdefg");
	EXPECT_EQ(Utf8(FString(TEXT("x")) + TEXT("y") + FString(TEXT("z"))), "xyz");
	EXPECT_EQ(Utf8(TEXT("<") + FString(TEXT("m")) + TEXT(">")), "<m>");

	FString SelfAppend(TEXT("ab"));
	SelfAppend += SelfAppend;
	// After abab, this appends the two characters from position 1, ba. The source lies in the
	// string's own buffer, which may move as it grows, so the append has to allow for that.
	SelfAppend.Append(*SelfAppend + 1, 2);
	EXPECT_EQ(Utf8(SelfAppend), "ababba");
}

TEST(StringTests, FindFromEitherEndWithCaseAndStartPosition)
{
	struct FCase
	{
		const TCHAR* Haystack;
		const TCHAR* Needle;
		ESearchCase::Type Case;
		ESearchDir::Type Dir;
		int32 Start;
		int32 Expected;
	};
	// Going forward, Start is the first position tried: 2 finds the star at 3. Going backward, it
	// is an exclusive limit: 3 finds the star at 1, and 4 finds the one at 3. A negative start
	// counts as 0, and one past the end finds nothing. Backward matches may overlap earlier ones,
	// so aa is found at 1 in aaa.
	const FCase Cases[] = {
		{TEXT("photo.Sav.sav"), TEXT(".SAV"), ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, 5},
		{TEXT("photo.Sav.sav"), TEXT(".SAV"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, INDEX_NONE, 9},
		{TEXT("photo.Sav.sav"), TEXT(".SAV"), ESearchCase::CaseSensitive, ESearchDir::FromStart, INDEX_NONE, INDEX_NONE},
		{TEXT("photo.Sav.sav"), TEXT(".sav"), ESearchCase::CaseSensitive, ESearchDir::FromStart, INDEX_NONE, 9},
		{TEXT("a*b*c"), TEXT("*"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 2, 3},
		{TEXT("a*b*c"), TEXT("*"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, 3, 1},
		{TEXT("a*b*c"), TEXT("*"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, 4, 3},
		{TEXT("a*b*c"), TEXT("*"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 99, INDEX_NONE},
		{TEXT("a*b*c"), TEXT("*"), ESearchCase::IgnoreCase, ESearchDir::FromStart, -5, 1},
		{TEXT("aaa"), TEXT("aa"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, INDEX_NONE, 1},
		{TEXT("ab"), TEXT("abc"), ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, INDEX_NONE},
		{TEXT("ab"), TEXT("abc"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, INDEX_NONE, INDEX_NONE},
		{TEXT(""), TEXT("a"), ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, INDEX_NONE},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FString(Case.Haystack).Find(Case.Needle, Case.Case, Case.Dir, Case.Start), Case.Expected)
			<< Utf8(Case.Haystack) << " / " << Utf8(Case.Needle) << " start " << Case.Start;
	}
	EXPECT_EQ(FString(TEXT("abc")).Find(static_cast<const TCHAR*>(nullptr)), INDEX_NONE);
	EXPECT_TRUE(FString(TEXT("Hello")).Contains(TEXT("ELL")));
	EXPECT_FALSE(FString(TEXT("Hello")).Contains(TEXT("ELL"), ESearchCase::CaseSensitive));

	int32 Index = 0;
	EXPECT_TRUE(FString(TEXT("a/b/c")).FindChar(TEXT('/'), Index));
	EXPECT_EQ(Index, 1);
	EXPECT_TRUE(FString(TEXT("a/b/c")).FindLastChar(TEXT('/'), Index));
	EXPECT_EQ(Index, 3);
	// On failure FindLastChar sets the index to INDEX_NONE and does not leave the old value, 3, in
	// place.
	EXPECT_FALSE(FString(TEXT("abc")).FindLastChar(TEXT('/'), Index));
	EXPECT_EQ(Index, INDEX_NONE);
}

TEST(StringTests, ReplaceIgnoresCaseByDefaultAndNeverRescansItsOutput)
{
	EXPECT_EQ(Utf8(FString(TEXT("Corner1.SAV")).Replace(TEXT(".sav"), TEXT(""))), "Corner1");
	EXPECT_EQ(Utf8(FString(TEXT("a.Sav.sav.SAV")).Replace(TEXT(".sav"), TEXT(""))), "a");
	EXPECT_EQ(Utf8(FString(TEXT("a.Sav.sav")).Replace(TEXT(".sav"), TEXT(""), ESearchCase::CaseSensitive)), "a.Sav");
	EXPECT_EQ(Utf8(FString(TEXT("C:/a/b")).Replace(TEXT("/"), TEXT("\\"))), "C:\\a\\b");
	EXPECT_EQ(Utf8(FString(TEXT("tar.gz")).Replace(TEXT("."), TEXT(""))), "targz");
	// The search goes on after the inserted text, so each of the two original letters is doubled
	// once and the replacement cannot loop.
	EXPECT_EQ(Utf8(FString(TEXT("aa")).Replace(TEXT("a"), TEXT("aa"))), "aaaa");
	// Matches are taken from the left without overlap: the first two letters become b and the
	// third remains.
	EXPECT_EQ(Utf8(FString(TEXT("aaa")).Replace(TEXT("aa"), TEXT("b"))), "ba");
	// An empty search text changes nothing, and a null replacement works like an empty one.
	EXPECT_EQ(Utf8(FString(TEXT("abc")).Replace(TEXT(""), TEXT("x"))), "abc");
	EXPECT_EQ(Utf8(FString(TEXT("abc")).Replace(TEXT("b"), nullptr)), "ac");

	FString Path(TEXT("x/y/z"));
	EXPECT_EQ(Path.ReplaceInline(TEXT("/"), TEXT("\\")), 2);
	EXPECT_EQ(Utf8(Path), "x\\y\\z");
	EXPECT_EQ(Path.ReplaceInline(TEXT("?"), TEXT("!")), 0);

	// Search and replacement texts that point into the string itself.
	FString Self(TEXT("abab"));
	// The search text is ab and the replacement is b, both read from the buffer that is being
	// rewritten. Two matches turn abab into bb.
	EXPECT_EQ(Self.ReplaceInline(*Self + 2, *Self + 3), 2);
	EXPECT_EQ(Utf8(Self), "bb");
	FString Self2(TEXT("xyxy"));
	// Here the replacement is the whole string, so xy becomes xyxy twice and the text grows from 4
	// to 8 characters while its own content is the source.
	EXPECT_EQ(Self2.ReplaceInline(*Self2 + 2, *Self2), 2);
	EXPECT_EQ(Utf8(Self2), "xyxyxyxy");

	FString Chars(TEXT("a-B-b"));
	// This replacement ignores case too: both B and b become c.
	Chars.ReplaceCharInline(TEXT('b'), TEXT('c'));
	EXPECT_EQ(Utf8(Chars), "a-c-c");
}

TEST(StringTests, ParseIntoArraySplitsOnEveryDelimiterAndCullsEmptyParts)
{
	struct FCase
	{
		const TCHAR* Source;
		const TCHAR* Delim;
		bool bCull;
		std::vector<std::string> Expected;
	};
	// Without culling, n delimiters give n + 1 parts, so a lone bar gives two empty ones; an empty
	// source gives none. The delimiter is matched from the left, so a::b:::c leaves a colon on the
	// last part. It is also case-sensitive: aXbxc splits only at the small x. An empty delimiter
	// gives no parts.
	const FCase Cases[] = {
		{TEXT("Images|*.png|All|*.*"), TEXT("|"), true, {"Images", "*.png", "All", "*.*"}},
		{TEXT("|a||b|"), TEXT("|"), true, {"a", "b"}},
		{TEXT("|a||b|"), TEXT("|"), false, {"", "a", "", "b", ""}},
		{TEXT("|"), TEXT("|"), true, {}},
		{TEXT("|"), TEXT("|"), false, {"", ""}},
		{TEXT(""), TEXT("|"), false, {}},
		{TEXT("abc"), TEXT("|"), true, {"abc"}},
		{TEXT("a::b:::c"), TEXT("::"), true, {"a", "b", ":c"}},
		{TEXT("aXbxc"), TEXT("x"), true, {"aXb", "c"}},
		{TEXT("abc"), TEXT(""), true, {}},
	};
	for (const FCase& Case : Cases)
	{
		TArray<FString> Parts;
		// The stale entry shows that the output array is emptied and not appended to.
		Parts.Add(TEXT("stale"));
		const int32 Count = FString(Case.Source).ParseIntoArray(Parts, Case.Delim, Case.bCull);
		EXPECT_EQ(Utf8(Parts), Case.Expected) << Utf8(Case.Source);
		EXPECT_EQ(Count, Parts.Num());
	}

	TArray<FString> Parts;
	Parts.Add(TEXT("x,y"));
	// The string being parsed is an element of the array that receives the parts, so clearing that
	// array too early would destroy the source.
	Parts[0].ParseIntoArray(Parts, TEXT(","));
	EXPECT_EQ(Utf8(Parts), (std::vector<std::string>{"x", "y"})) << "parsing a string held by the output array";

	FString(TEXT(" one\ttwo \n three ")).ParseIntoArrayWS(Parts);
	EXPECT_EQ(Utf8(Parts), (std::vector<std::string>{"one", "two", "three"}));
	// A carriage return with a line feed counts as one break, and either one alone counts as a
	// break as well. The blank line stays because culling is off.
	FString(TEXT("a\r\nb\n\nc\rd")).ParseIntoArrayLines(Parts, false);
	EXPECT_EQ(Utf8(Parts), (std::vector<std::string>{"a", "b", "", "c", "d"}));
}

TEST(StringTests, SubstringsClampTheirCounts)
{
	const FString Text(TEXT("abcdef"));
	EXPECT_EQ(Utf8(Text.Left(2)), "ab");
	EXPECT_EQ(Utf8(Text.Left(-1)), "");
	EXPECT_EQ(Utf8(Text.Left(99)), "abcdef");
	EXPECT_EQ(Utf8(Text.LeftChop(2)), "abcd");
	EXPECT_EQ(Utf8(Text.LeftChop(99)), "");
	EXPECT_EQ(Utf8(Text.Right(2)), "ef");
	EXPECT_EQ(Utf8(Text.Right(99)), "abcdef");
	EXPECT_EQ(Utf8(Text.RightChop(2)), "cdef");
	EXPECT_EQ(Utf8(Text.RightChop(-3)), "abcdef");
	EXPECT_EQ(Utf8(Text.RightChop(99)), "");
	EXPECT_EQ(Utf8(Text.Mid(2, 2)), "cd");
	EXPECT_EQ(Utf8(Text.Mid(2)), "cdef");
	// The requested range runs from -2 up to 3, and the part inside the string is positions 0 to
	// 2.
	EXPECT_EQ(Utf8(Text.Mid(-2, 5)), "abc") << "the count runs from the requested start";
	EXPECT_EQ(Utf8(Text.Mid(4, 99)), "ef");
	EXPECT_EQ(Utf8(Text.Mid(9, 1)), "");
	EXPECT_EQ(Utf8(Text.Mid(1, -1)), "");
	// Adding start and count would overflow a 32-bit integer here, so the count has to be limited
	// to what is left of the string.
	EXPECT_EQ(Utf8(Text.Mid(1, 0x7fffffff)), "bcdef");

	const FString Pattern(TEXT("*.png"));
	// Find returns 0, so one character is dropped. If there were no star, -1 + 1 would give 0 and
	// keep the whole text.
	EXPECT_EQ(Utf8(Pattern.RightChop(Pattern.Find(TEXT("*")) + 1)), ".png");
}

TEST(StringTests, PathAppendInsertsOneSlashUnlessASeparatorIsThere)
{
	struct FCase
	{
		const TCHAR* Left;
		const TCHAR* Right;
		const char* Expected;
	};
	// A slash or backslash at the end of the left side counts as a separator. On the right side
	// only a slash does, so a leading backslash still gets a slash in front of it. An empty left
	// side adds none, while an empty right side leaves a trailing slash.
	const FCase Cases[] = {
		{TEXT("C:/a"), TEXT("b.txt"), "C:/a/b.txt"},
		{TEXT("C:/a/"), TEXT("b.txt"), "C:/a/b.txt"},
		{TEXT("C:\\a\\"), TEXT("b.txt"), "C:\\a\\b.txt"},
		{TEXT("C:/a"), TEXT("/b.txt"), "C:/a/b.txt"},
		{TEXT("C:/a"), TEXT("\\b.txt"), "C:/a/\\b.txt"},
		{TEXT(""), TEXT("b.txt"), "b.txt"},
		{TEXT("C:/a"), TEXT(""), "C:/a/"},
		{TEXT("C:/a/"), TEXT(""), "C:/a/"},
		{TEXT(""), TEXT(""), ""},
	};
	for (const FCase& Case : Cases)
	{
		FString Joined(Case.Left);
		Joined.PathAppend(Case.Right, FCString::Strlen(Case.Right));
		EXPECT_EQ(Utf8(Joined), Case.Expected) << Utf8(Case.Left) << " + " << Utf8(Case.Right);
		// The slash operator has to follow the same rules as PathAppend.
		EXPECT_EQ(Utf8(FString(Case.Left) / Case.Right), Case.Expected);
	}
	EXPECT_EQ(Utf8(FString(TEXT("a")) / TEXT("b") / FString(TEXT("c"))), "a/b/c");
}

TEST(StringTests, CaseChangesTouchOnlyAsciiLetters)
{
	EXPECT_EQ(Utf8(FString(TEXT("abz\u00e9\u00ff1_")).ToUpper()), Utf8(TEXT("ABZ\u00e9\u00ff1_")));
	// The characters [ and @ sit directly after Z and directly before A, so they would reveal a
	// range check that is off by one.
	EXPECT_EQ(Utf8(FString(TEXT("ABZ\u00c9[@")).ToLower()), Utf8(TEXT("abz\u00c9[@")));
	FString Inline(TEXT("MiXeD"));
	Inline.ToUpperInline();
	EXPECT_EQ(Utf8(Inline), "MIXED");
	Inline.ToLowerInline();
	EXPECT_EQ(Utf8(Inline), "mixed");
}

TEST(StringTests, TrimSplitAffixesAndEdits)
{
	EXPECT_EQ(Utf8(FString(TEXT(" \t x y \r\n")).TrimStartAndEnd()), "x y");
	EXPECT_EQ(Utf8(FString(TEXT("  x ")).TrimStart()), "x ");
	EXPECT_EQ(Utf8(FString(TEXT("  x ")).TrimEnd()), "  x");
	EXPECT_EQ(Utf8(FString(TEXT("   ")).TrimStartAndEnd()), "");
	EXPECT_EQ(Utf8(FString(TEXT("\"q\"")).TrimQuotes()), "q");

	FString Left;
	FString Right;
	EXPECT_TRUE(FString(TEXT("key=value=more")).Split(TEXT("="), &Left, &Right));
	EXPECT_EQ(Utf8(Left), "key");
	EXPECT_EQ(Utf8(Right), "value=more");
	// Searching from the end splits at the last equals sign, not at the first.
	EXPECT_TRUE(FString(TEXT("key=value=more")).Split(TEXT("="), &Left, &Right, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
	EXPECT_EQ(Utf8(Left), "key=value");
	EXPECT_EQ(Utf8(Right), "more");
	EXPECT_FALSE(FString(TEXT("novalue")).Split(TEXT("="), &Left, &Right));
	EXPECT_EQ(Utf8(Left), "key=value") << "outputs stay as they were when there is no match";

	FString Self(TEXT("a.b"));
	// The string is its own output, so the left part must be taken before the source is
	// overwritten. Null is accepted for a side that is not wanted.
	EXPECT_TRUE(Self.Split(TEXT("."), &Self, nullptr));
	EXPECT_EQ(Utf8(Self), "a");

	EXPECT_TRUE(FString(TEXT("Hello")).StartsWith(TEXT("he")));
	EXPECT_FALSE(FString(TEXT("Hello")).StartsWith(TEXT("he"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(FString(TEXT("Hello")).EndsWith(TEXT("LO")));
	// A suffix longer than the string has to give false without reading in front of the string.
	EXPECT_FALSE(FString(TEXT("lo")).EndsWith(TEXT("Hello")));

	FString Edit(TEXT("ace"));
	Edit.InsertAt(1, TEXT('b'));
	Edit.InsertAt(3, FString(TEXT("d")));
	// Position 5 is the length of abcde, so inserting at the very end is allowed.
	Edit.InsertAt(5, FString(TEXT("f")));
	EXPECT_EQ(Utf8(Edit), "abcdef");
	Edit.RemoveAt(1, 2);
	EXPECT_EQ(Utf8(Edit), "adef");
	// Affixes are removed without regard to case: AD takes ad from adef, and then f goes, which
	// leaves e.
	EXPECT_TRUE(Edit.RemoveFromStart(TEXT("AD")));
	EXPECT_TRUE(Edit.RemoveFromEnd(TEXT("f")));
	EXPECT_FALSE(Edit.RemoveFromEnd(TEXT("zz")));
	EXPECT_EQ(Utf8(Edit), "e");
	// The count defaults to 1, which removes the last character left.
	Edit.RemoveAt(0);
	EXPECT_TRUE(Edit.IsEmpty());
	EXPECT_EQ(Edit.GetCharArray().Num(), 0) << "an emptied string drops its terminator too";

	EXPECT_EQ(Utf8(FString(TEXT("abc")).Reverse()), "cba");
	EXPECT_EQ(Utf8(FString::Join(TArray<FString>{TEXT("a"), TEXT("b"), TEXT("c")}, TEXT(", "))), "a, b, c");
	EXPECT_EQ(Utf8(FString::Join(TArray<FString>(), TEXT(", "))), "");
	EXPECT_EQ(Utf8(FString(TEXT("7")).LeftPad(3)), "  7");
}

TEST(StringTests, WildcardsMatchWithoutBacktrackingBlowUp)
{
	EXPECT_TRUE(FString(TEXT("photo.PNG")).MatchesWildcard(TEXT("*.png")));
	EXPECT_FALSE(FString(TEXT("photo.PNG")).MatchesWildcard(TEXT("*.png"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(FString(TEXT("a1c")).MatchesWildcard(TEXT("a?c")));
	EXPECT_FALSE(FString(TEXT("ac")).MatchesWildcard(TEXT("a?c")));
	EXPECT_TRUE(FString(TEXT("")).MatchesWildcard(TEXT("*")));
	// The first bc is not at the end of the text, so the matcher has to go back and let the star
	// take in more.
	EXPECT_TRUE(FString(TEXT("abcbc")).MatchesWildcard(TEXT("a*bc")));
	EXPECT_FALSE(FString(TEXT("abcb")).MatchesWildcard(TEXT("a*bc")));
	const FString Long = FString::ChrN(5000, TEXT('a'));
	// With 5000 letters, eight stars and no b, trying each split for each star would take
	// practically forever. The test finishes only if the matcher limits how far it goes back.
	EXPECT_FALSE(Long.MatchesWildcard(TEXT("*a*a*a*a*a*a*a*b")));
}

TEST(StringTests, NumbersToAndFromText)
{
	EXPECT_EQ(Utf8(FString::FromInt(-42)), "-42");
	EXPECT_EQ(Utf8(FString::FromInt(MIN_int32)), "-2147483648");

	struct FFloatCase
	{
		double Value;
		int32 MinDigits;
		const char* Expected;
	};
	// The second value is the least number of decimals: 1.5 with 3 gives 1.500, and 1.0 with 0
	// gives 1. Values are rounded to six decimals and spare zeros are dropped, so 0.1234567
	// becomes 0.123457 and 1e-9 becomes 0.0. Negative zero loses its sign.
	const FFloatCase FloatCases[] = {
		{1.0, 1, "1.0"},
		{0.5, 1, "0.5"},
		{-2.25, 1, "-2.25"},
		{1.0, 0, "1"},
		{1.5, 3, "1.500"},
		{1234567.0, 1, "1234567.0"},
		{0.1234567, 1, "0.123457"},
		{-0.0, 1, "0.0"},
		{1e-9, 1, "0.0"},
	};
	for (const FFloatCase& Case : FloatCases)
	{
		EXPECT_EQ(Utf8(FString::SanitizeFloat(Case.Value, Case.MinDigits)), Case.Expected) << Case.Value;
	}

	struct FNumericCase
	{
		const TCHAR* Text;
		bool bNumeric;
	};
	// Numeric means an optional sign and digits with at most one dot. Exponents, spaces and hex
	// prefixes are refused.
	const FNumericCase NumericCases[] = {
		{TEXT("12"), true}, {TEXT("-1.5"), true}, {TEXT("+3"), true}, {TEXT(".5"), true},
		{TEXT(""), false}, {TEXT("1.2.3"), false}, {TEXT("1e5"), false}, {TEXT(" 1"), false}, {TEXT("0x1"), false},
	};
	for (const FNumericCase& Case : NumericCases)
	{
		EXPECT_EQ(FString(Case.Text).IsNumeric(), Case.bNumeric) << Utf8(Case.Text);
	}
}

TEST(StringTests, CStringComparisonsAndNumberParsing)
{
	EXPECT_EQ(FCString::StricmpAscii(TEXT("sav"), TEXT("SAV")), 0);
	EXPECT_EQ(FCString::Stricmp(TEXT("Sav"), TEXT("sAV")), 0);
	// Ignoring case, a comes before B. By code unit the order is reversed, since B is 66 and a is
	// 97, as the Strcmp check below shows.
	EXPECT_LT(FCString::Stricmp(TEXT("a"), TEXT("B")), 0);
	EXPECT_GT(FCString::Stricmp(TEXT("abc"), TEXT("AB")), 0);
	EXPECT_NE(FCString::StricmpAscii(TEXT("\u00e9"), TEXT("\u00c9")), 0);
	EXPECT_LT(FCString::Strcmp(TEXT("B"), TEXT("a")), 0);
	EXPECT_GT(FCString::Strcmp(TEXT("\u00e9"), TEXT("z")), 0) << "code units compare unsigned";
	EXPECT_EQ(FCString::Strnicmp(TEXT("HELLO world"), TEXT("hello"), 5), 0);
	EXPECT_EQ(FCString::Strlen(TEXT("four")), 4);
	EXPECT_EQ(FCString::Strlen(nullptr), 0);
	const TCHAR* Haystack = TEXT("abcABC");
	EXPECT_EQ(FCString::Stristr(Haystack, TEXT("Ca")) - Haystack, 2);
	EXPECT_EQ(FCString::Strstr(Haystack, TEXT("Ca")), nullptr);

	TCHAR Buffer[4];
	// The array has room for three characters and the terminator, so the copy is cut short but
	// still terminated.
	FCString::Strcpy(Buffer, TEXT("truncated"));
	EXPECT_EQ(Utf8(Buffer), "tru");

	EXPECT_EQ(FCString::Atoi(TEXT("  -17xyz")), -17);
	// Values out of range stop at the nearest limit and do not wrap around.
	EXPECT_EQ(FCString::Atoi(TEXT("99999999999")), MAX_int32);
	EXPECT_EQ(FCString::Atoi(TEXT("-99999999999")), MIN_int32);
	EXPECT_EQ(FCString::Atoi(TEXT("abc")), 0);
	EXPECT_EQ(FCString::Atoi64(TEXT("9223372036854775807")), MAX_int64);
	EXPECT_EQ(FCString::Atoi64(TEXT("99999999999999999999")), MAX_int64);
	EXPECT_DOUBLE_EQ(FCString::Atod(TEXT("2.5e3")), 2500.0);
	EXPECT_DOUBLE_EQ(FCString::Atod(TEXT(" +1.25junk")), 1.25);
	EXPECT_DOUBLE_EQ(FCString::Atod(TEXT("1e999")), std::numeric_limits<double>::infinity());
	EXPECT_FLOAT_EQ(FCString::Atof(TEXT("0.1")), 0.1f);
	EXPECT_EQ(FCString::Atod(TEXT("nonsense")), 0.0);

	TCHAR* End = nullptr;
	// End is set to the first character that was not used, so parsing can go on from there.
	EXPECT_EQ(FCString::Strtoi(TEXT("ff rest"), &End, 16), 255);
	EXPECT_EQ(Utf8(End), " rest");
	EXPECT_EQ(FCString::Strtoi(TEXT("0x1A"), nullptr, 16), 26);
	EXPECT_EQ(FCString::Strtoi(TEXT("z"), &End, 10), 0);
	EXPECT_EQ(Utf8(End), "z") << "no digits leaves End at the start";
	// Base 1 is not a usable base, so the result is 0.
	EXPECT_EQ(FCString::Strtoi(TEXT("12"), nullptr, 1), 0);

	EXPECT_TRUE(FCString::ToBool(TEXT("True")));
	EXPECT_TRUE(FCString::ToBool(TEXT("1")));
	EXPECT_FALSE(FCString::ToBool(TEXT("off")));
}

TEST(StringTests, StringViewsShareTheSameRules)
{
	const FString Source(TEXT("  Hello World  "));
	// The view points into the characters of Source and does not copy them, so Source must outlive
	// it and stay unchanged.
	const FStringView View = FStringView(Source).TrimStartAndEnd();
	EXPECT_EQ(Utf8(FString(View)), "Hello World");
	EXPECT_TRUE(View.StartsWith(TEXTVIEW("hello")));
	EXPECT_TRUE(View == TEXTVIEW("HELLO WORLD"));
	EXPECT_FALSE(View.Equals(TEXTVIEW("HELLO WORLD")));
	EXPECT_EQ(View.Find(TEXTVIEW("world")), 6);
	// As with FString, the count runs from the requested start: -2 + 5 = 3, which leaves three
	// characters.
	EXPECT_EQ(Utf8(FString(View.Mid(-2, 5))), "Hel");
	EXPECT_EQ(Utf8(FString(View.RightChop(6))), "World");
	FString Built(TEXT("<"));
	// The view has no terminator after Hello, as a space follows in the source, so the append has
	// to go by the view's length.
	Built += View.Left(5);
	EXPECT_EQ(Utf8(Built), "<Hello");
}
