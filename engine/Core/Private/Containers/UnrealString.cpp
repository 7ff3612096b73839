/*
 * Implements the string class over Data, an array of UTF-16 units closed by a zero; an empty
 * string is normally an empty array with no terminator. Methods that edit in place must keep that
 * zero last, and most growth goes through AppendChars. Searching and comparing rest on a few range
 * helpers that work on explicit lengths and fold case one unit at a time. Copying variants build a
 * new string and call the inline one, while number and hex conversions at the end produce or read
 * such strings.
 */
#include "Containers/UnrealString.h"

#include "Containers/StringConv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{
	FORCEINLINE TCHAR Fold(TCHAR Char, ESearchCase::Type SearchCase)
	{
		return SearchCase == ESearchCase::IgnoreCase ? FChar::ToLower(Char) : Char;
	}

	// Checks no terminator or bounds, so the caller must first make sure that both ranges hold
	// Count units. A Count of zero is a match.
	bool RangeEquals(const TCHAR* A, const TCHAR* B, int32 Count, ESearchCase::Type SearchCase)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if (Fold(A[Index], SearchCase) != Fold(B[Index], SearchCase))
			{
				return false;
			}
		}
		return true;
	}

	int32 FindIn(const TCHAR* Haystack, int32 HaystackLen, const TCHAR* Needle, int32 NeedleLen, int32 From, ESearchCase::Type SearchCase)
	{
		// An empty needle matches at From itself, provided that From is not past the end.
		if (NeedleLen == 0)
		{
			return From <= HaystackLen ? From : INDEX_NONE;
		}
		const TCHAR First = Fold(Needle[0], SearchCase);
		for (int32 Index = From; Index + NeedleLen <= HaystackLen; ++Index)
		{
			// Comparing the folded first unit here spares a call to RangeEquals at most positions.
			// For a needle of one unit the rest has length 0 and matches at once.
			if (Fold(Haystack[Index], SearchCase) == First && RangeEquals(Haystack + Index + 1, Needle + 1, NeedleLen - 1, SearchCase))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	int32 CompareRanges(const TCHAR* A, int32 LenA, const TCHAR* B, int32 LenB, ESearchCase::Type SearchCase)
	{
		const int32 Common = std::min(LenA, LenB);
		for (int32 Index = 0; Index < Common; ++Index)
		{
			// Both units are 16 bits wide, so the difference cannot overflow an int32. The order
			// is by code unit value, not by language rules.
			const int32 Diff = static_cast<int32>(Fold(A[Index], SearchCase)) - static_cast<int32>(Fold(B[Index], SearchCase));
			if (Diff != 0)
			{
				return Diff;
			}
		}
		// With equal common parts the shorter text sorts first: "ab" against "abc" gives -1.
		return LenA - LenB;
	}

	bool IsWhitespace(TCHAR Char)
	{
		return FChar::IsWhitespace(Char);
	}

	// Lets the printf formatter write straight into a string. It holds only a reference, so the
	// target must outlive the sink.
	class FStringSink final : public FPrintfSink
	{
	public:
		explicit FStringSink(FString& InTarget)
			: Target(InTarget)
		{
		}
		void Write(const TCHAR* Chars, int32 Count) override { Target.AppendChars(Chars, Count); }

	private:
		FString& Target;
	};
}

FString::FString(const TCHAR* Str)
{
	if (Str && *Str)
	{
		// The extra one copies the source's own terminator along with the text.
		Data.Append(Str, FCString::Strlen(Str) + 1);
	}
}

FString::FString(const ANSICHAR* Str)
	: FString(UE::Core::Private::TerminatedLength(Str), Str)
{
}

FString::FString(const UTF8CHAR* Str)
	: FString(UE::Core::Private::TerminatedLength(Str), Str)
{
}

FString::FString(int32 InCount, const TCHAR* InSrc)
{
	if (InSrc && InCount > 0)
	{
		Data.Reserve(InCount + 1);
		Data.Append(InSrc, InCount);
		Data.Add(0);
	}
}

FString::FString(int32 InCount, const ANSICHAR* InSrc)
{
	if (InSrc && InCount > 0)
	{
		Data.Reserve(InCount + 1);
		// Plain char input is widened byte by byte, unlike the UTF8CHAR constructor, which decodes
		// sequences.
		UE::Core::Private::AppendLatin1AsUtf16(Data, InSrc, InCount);
		Data.Add(0);
	}
}

FString::FString(int32 InCount, const UTF8CHAR* InSrc)
{
	if (InSrc && InCount > 0)
	{
		// InCount + 1 is enough because UTF-8 text never has fewer bytes than its UTF-16 form has
		// units; a four-byte sequence becomes two units.
		Data.Reserve(InCount + 1);
		UE::Core::Private::AppendUtf8AsUtf16(Data, reinterpret_cast<const ANSICHAR*>(InSrc), InCount);
		Data.Add(0);
	}
}

// A zero at the end of the array is left out of the count, since the delegated constructor adds a
// terminator of its own.
FString::FString(const TArray<TCHAR>& InCharArray)
	: FString(InCharArray.Num() > 0 && InCharArray.Last() == 0 ? InCharArray.Num() - 1 : InCharArray.Num(), InCharArray.GetData())
{
}

// Str may point into this string's own buffer, as in S = *S + 3. Resetting Data would then destroy
// the text before it is read, so that case goes through a temporary copy. Null and empty input
// both release the buffer.
FString& FString::operator=(const TCHAR* Str)
{
	if (Str == nullptr || *Str == 0)
	{
		Data.Empty();
	}
	else if (Data.Num() == 0 || Str < Data.GetData() || Str >= Data.GetData() + Data.Num())
	{
		Data.Reset();
		Data.Append(Str, FCString::Strlen(Str) + 1);
	}
	else
	{
		*this = FString(Str);
	}
	return *this;
}

FString& FString::Append(const TCHAR* Str, int32 Count)
{
	return AppendChars(Str, Count);
}

FString& FString::AppendChars(const TCHAR* Str, int32 Count)
{
	check(Count >= 0);
	if (Count == 0 || Str == nullptr)
	{
		return *this;
	}
	if (Data.Num() > 0)
	{
		// The old terminator has to go first, or it would end up in the middle of the joined text.
		// Keeping the allocation avoids a shrink just before the array grows again.
		Data.Pop(EAllowShrinking::No);
	}
	// TArray::Append copies from a range inside its own buffer safely.
	Data.Append(Str, Count);
	Data.Add(0);
	return *this;
}

FString& FString::AppendChar(TCHAR InChar)
{
	// A zero would read as the end of the string, so it is ignored.
	if (InChar == 0)
	{
		return *this;
	}
	if (Data.Num() == 0)
	{
		Data.Add(InChar);
		Data.Add(0);
	}
	else
	{
		// The new unit overwrites the old terminator and a fresh one follows.
		Data.Last() = InChar;
		Data.Add(0);
	}
	return *this;
}

void FString::AppendInt(int32 InNum)
{
	Append(FromInt(InNum));
}

// Joins with a single "/" where neither side supplies a separator: "Game" and "Maps" give
// "Game/Maps". An empty string gets no leading slash, and a StrLength of zero only makes sure that
// a non-empty path ends in a separator.
void FString::PathAppend(const TCHAR* Str, int32 StrLength)
{
	const int32 MyLen = Len();
	if (StrLength == 0)
	{
		if (MyLen > 0 && Data[MyLen - 1] != TEXT('/') && Data[MyLen - 1] != TEXT('\\'))
		{
			AppendChar(TEXT('/'));
		}
		return;
	}
	if (MyLen > 0 && Data[MyLen - 1] != TEXT('/') && Data[MyLen - 1] != TEXT('\\') && Str[0] != TEXT('/'))
	{
		AppendChar(TEXT('/'));
	}
	Append(Str, StrLength);
}

void FString::InsertAt(int32 Index, TCHAR Character)
{
	if (Character == 0)
	{
		return;
	}
	checkf(Index >= 0 && Index <= Len(), TEXT("String insert position out of bounds"));
	// An empty string has no terminator to insert before, so AppendChar builds both units.
	if (Data.Num() == 0)
	{
		AppendChar(Character);
	}
	else
	{
		Data.Insert(Character, Index);
	}
}

void FString::InsertAt(int32 Index, const FString& Characters)
{
	if (Characters.IsEmpty())
	{
		return;
	}
	checkf(Index >= 0 && Index <= Len(), TEXT("String insert position out of bounds"));
	if (Data.Num() == 0)
	{
		*this = Characters;
	}
	else
	{
		Data.Insert(Characters.Data.GetData(), Characters.Len(), Index);
	}
}

void FString::RemoveAt(int32 Index, int32 Count, EAllowShrinking AllowShrinking)
{
	checkf(Index >= 0 && Count >= 0 && Index + Count <= Len(), TEXT("String remove range out of bounds"));
	if (Count == 0)
	{
		return;
	}
	Data.RemoveAt(Index, Count, AllowShrinking);
	// Only the terminator is left, so the buffer is emptied to return to the usual form of an
	// empty string.
	if (Data.Num() == 1)
	{
		Data.Empty();
	}
}

bool FString::RemoveFromStart(const TCHAR* InPrefix, ESearchCase::Type SearchCase)
{
	const int32 PrefixLen = FCString::Strlen(InPrefix);
	// An empty prefix counts as nothing removed and returns false, although StartsWith would
	// accept it.
	if (PrefixLen == 0 || !StartsWith(InPrefix, SearchCase))
	{
		return false;
	}
	RemoveAt(0, PrefixLen);
	return true;
}

bool FString::RemoveFromStart(const FString& InPrefix, ESearchCase::Type SearchCase)
{
	return RemoveFromStart(*InPrefix, SearchCase);
}

bool FString::RemoveFromEnd(const TCHAR* InSuffix, ESearchCase::Type SearchCase)
{
	const int32 SuffixLen = FCString::Strlen(InSuffix);
	if (SuffixLen == 0 || !EndsWith(InSuffix, SearchCase))
	{
		return false;
	}
	RemoveAt(Len() - SuffixLen, SuffixLen);
	return true;
}

bool FString::RemoveFromEnd(const FString& InSuffix, ESearchCase::Type SearchCase)
{
	return RemoveFromEnd(*InSuffix, SearchCase);
}

// Counts outside the string are clamped here and in the related slicing methods, so a negative
// count keeps nothing and one that is too large keeps everything.
FString FString::Left(int32 Count) const
{
	return FString(std::clamp(Count, 0, Len()), **this);
}

FString FString::LeftChop(int32 Count) const
{
	return FString(Len() - std::clamp(Count, 0, Len()), **this);
}

FString FString::Right(int32 Count) const
{
	const int32 Keep = std::clamp(Count, 0, Len());
	return FString(Keep, **this + Len() - Keep);
}

FString FString::RightChop(int32 Count) const
{
	const int32 Skip = std::clamp(Count, 0, Len());
	return FString(Len() - Skip, **this + Skip);
}

FString FString::Mid(int32 Start, int32 Count) const
{
	if (Count <= 0)
	{
		return FString();
	}
	const int32 Length = Len();
	const int32 First = std::clamp(Start, 0, Length);
	// The sum is taken in 64 bits because Start plus a huge Count would overflow an int32. Start
	// is not clamped before adding, so units before the string use up part of Count: Mid(-2, 5) of
	// "abcdef" has First 0 and End 3 and gives "abc".
	const int32 End = static_cast<int32>(std::clamp<int64>(static_cast<int64>(Start) + Count, First, Length));
	return FString(End - First, **this + First);
}

int32 FString::Find(const TCHAR* SubStr, int32 SubStrLen, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	if (SubStr == nullptr || SubStrLen < 0)
	{
		return INDEX_NONE;
	}
	const int32 Length = Len();
	if (SearchDir == ESearchDir::FromStart)
	{
		const int32 From = StartPosition == INDEX_NONE ? 0 : std::clamp(StartPosition, 0, Length);
		return FindIn(**this, Length, SubStr, SubStrLen, From, SearchCase);
	}
	// Searching backwards, StartPosition bounds where a match may end, not where it starts. For
	// "abc" in "abcabc", no start position gives Limit 6 and finds index 3; a start position of 5
	// tries 2, 1 and 0 and finds 0.
	const int32 Limit = StartPosition == INDEX_NONE || StartPosition > Length ? Length : std::max(StartPosition, 0);
	for (int32 Index = Limit - SubStrLen; Index >= 0; --Index)
	{
		if (RangeEquals(**this + Index, SubStr, SubStrLen, SearchCase))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

bool FString::FindChar(TCHAR InChar, int32& Index) const
{
	const int32 Length = Len();
	for (Index = 0; Index < Length; ++Index)
	{
		if (Data[Index] == InChar)
		{
			return true;
		}
	}
	// The loop leaves Index at Length after a miss, so it is set to INDEX_NONE for the caller.
	Index = INDEX_NONE;
	return false;
}

bool FString::FindLastChar(TCHAR InChar, int32& Index) const
{
	for (Index = Len() - 1; Index >= 0; --Index)
	{
		if (Data[Index] == InChar)
		{
			return true;
		}
	}
	Index = INDEX_NONE;
	return false;
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	// Lengths are compared first, both as a quick way out and because RangeEquals needs two ranges
	// of at least that length.
	return Len() == Other.Len() && RangeEquals(**this, *Other, Len(), SearchCase);
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	return CompareRanges(**this, Len(), *Other, Other.Len(), SearchCase);
}

bool FString::StartsWith(const TCHAR* InPrefix, ESearchCase::Type SearchCase) const
{
	const int32 PrefixLen = FCString::Strlen(InPrefix);
	return PrefixLen <= Len() && RangeEquals(**this, InPrefix, PrefixLen, SearchCase);
}

bool FString::StartsWith(const FString& InPrefix, ESearchCase::Type SearchCase) const
{
	return InPrefix.Len() <= Len() && RangeEquals(**this, *InPrefix, InPrefix.Len(), SearchCase);
}

bool FString::EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase) const
{
	const int32 SuffixLen = FCString::Strlen(InSuffix);
	return SuffixLen <= Len() && RangeEquals(**this + Len() - SuffixLen, InSuffix, SuffixLen, SearchCase);
}

bool FString::EndsWith(const FString& InSuffix, ESearchCase::Type SearchCase) const
{
	return InSuffix.Len() <= Len() && RangeEquals(**this + Len() - InSuffix.Len(), *InSuffix, InSuffix.Len(), SearchCase);
}

// Matches the whole text, with "*" for any run of units, even none, and "?" for exactly one. A
// null pattern acts as an empty one and so matches only an empty string.
bool FString::MatchesWildcard(const TCHAR* Wildcard, ESearchCase::Type SearchCase) const
{
	// Greedy matching with one backtrack point per '*': linear in practice, never exponential.
	const TCHAR* Text = **this;
	const TCHAR* Pattern = Wildcard ? Wildcard : TEXT("");
	const TCHAR* StarPattern = nullptr;
	const TCHAR* StarText = nullptr;
	while (*Text)
	{
		if (*Pattern == TEXT('*'))
		{
			// Remembers the place after the star and first lets the star match nothing.
			StarPattern = ++Pattern;
			StarText = Text;
		}
		else if (*Pattern && (*Pattern == TEXT('?') || Fold(*Pattern, SearchCase) == Fold(*Text, SearchCase)))
		{
			++Pattern;
			++Text;
		}
		else if (StarPattern)
		{
			// On a mismatch the latest star takes one more unit and matching resumes behind it.
			// With "*bc" on "abbc", the star grows from "" to "a" to "ab" before "bc" fits.
			Pattern = StarPattern;
			Text = ++StarText;
		}
		else
		{
			return false;
		}
	}
	// The text is used up, so remaining stars can match nothing; anything else left in the pattern
	// is a failure.
	while (*Pattern == TEXT('*'))
	{
		++Pattern;
	}
	return *Pattern == 0;
}

// Cuts at one occurrence of InS, which ends up in neither half: "a=b=c" split at "=" gives "a" and
// "b=c" from the start, or "a=b" and "c" from the end. On false both outputs are left as they
// were.
bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	if (InS.IsEmpty())
	{
		return false;
	}
	const int32 Index = Find(InS, SearchCase, SearchDir);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	// LeftS or RightS may be this very string, so the halves are cut from a copy.
	const FString Source(*this);
	if (LeftS)
	{
		*LeftS = Source.Left(Index);
	}
	if (RightS)
	{
		*RightS = Source.Mid(Index + InS.Len());
	}
	return true;
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* pchDelim, bool InCullEmpty) const
{
	const TCHAR* Delims[] = {pchDelim};
	return ParseIntoArray(OutArray, Delims, 1, InCullEmpty);
}

// Walks the text once and cuts at each delimiter found, matching case. Where several fit at the
// same position the first in the array wins, so longer ones must come before their own prefixes.
// With "," the text "a,,b" gives "a", "" and "b", or just "a" and "b" when empty parts are culled.
int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims, bool InCullEmpty) const
{
	// The source is copied so that OutArray may hold this very string.
	const FString Source(*this);
	OutArray.Reset();
	const int32 Length = Source.Len();
	if (Length == 0 || DelimArray == nullptr)
	{
		return 0;
	}
	TArray<int32> DelimLengths;
	bool bAnyDelim = false;
	for (int32 DelimIndex = 0; DelimIndex < NumDelims; ++DelimIndex)
	{
		DelimLengths.Add(FCString::Strlen(DelimArray[DelimIndex]));
		bAnyDelim |= DelimLengths.Last() > 0;
	}
	// Without a usable delimiter the result is an empty array, not the whole text as one part.
	if (!bAnyDelim)
	{
		return 0;
	}
	const TCHAR* Chars = *Source;
	int32 PartStart = 0;
	int32 Index = 0;
	while (Index < Length)
	{
		int32 MatchLen = 0;
		for (int32 DelimIndex = 0; DelimIndex < NumDelims; ++DelimIndex)
		{
			const int32 DelimLen = DelimLengths[DelimIndex];
			// Empty delimiters are skipped because a match of length zero would never advance
			// Index.
			if (DelimLen > 0 && Index + DelimLen <= Length && RangeEquals(Chars + Index, DelimArray[DelimIndex], DelimLen, ESearchCase::CaseSensitive))
			{
				MatchLen = DelimLen;
				break;
			}
		}
		if (MatchLen == 0)
		{
			++Index;
			continue;
		}
		if (!InCullEmpty || Index > PartStart)
		{
			OutArray.Emplace(Index - PartStart, Chars + PartStart);
		}
		Index += MatchLen;
		PartStart = Index;
	}
	// The part after the last delimiter has nothing to close it in the loop. Unless culled, "a,"
	// therefore ends with an empty part.
	if (!InCullEmpty || Length > PartStart)
	{
		OutArray.Emplace(Length - PartStart, Chars + PartStart);
	}
	return OutArray.Num();
}

int32 FString::ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* pchExtraDelim, bool InCullEmpty) const
{
	// The fifth slot is a placeholder, counted only when an extra delimiter replaces it.
	const TCHAR* Delims[] = {TEXT(" "), TEXT("\t"), TEXT("\r"), TEXT("\n"), TEXT("")};
	const bool bExtra = pchExtraDelim && *pchExtraDelim;
	if (bExtra)
	{
		Delims[4] = pchExtraDelim;
	}
	return ParseIntoArray(OutArray, Delims, bExtra ? 5 : 4, InCullEmpty);
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool InCullEmpty) const
{
	// "\r\n" must come first, or a Windows line end would be cut twice and leave an empty line
	// between.
	const TCHAR* Delims[] = {TEXT("\r\n"), TEXT("\n"), TEXT("\r")};
	return ParseIntoArray(OutArray, Delims, 3, InCullEmpty);
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const&
{
	FString Result(*this);
	Result.ReplaceInline(From, To, SearchCase);
	return Result;
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) &&
{
	// Called on a temporary, so its own buffer is edited and handed on instead of copied; the
	// other && overloads do likewise.
	ReplaceInline(From, To, SearchCase);
	return MoveTemp(*this);
}

// Builds the result in a new string and returns the number of replacements. The search goes on
// behind each match in the original text, so inserted text is never searched again and matches do
// not overlap: "aa" in "aaa" is replaced once and the last "a" stays.
int32 FString::ReplaceInline(const TCHAR* SearchText, const TCHAR* ReplacementText, ESearchCase::Type SearchCase)
{
	const int32 SearchLen = FCString::Strlen(SearchText);
	if (IsEmpty() || SearchLen == 0)
	{
		return 0;
	}
	// Both texts may point into this string, so they are copied before it changes.
	const FString Search(SearchLen, SearchText);
	// A null replacement counts as empty text, which deletes the matches.
	const FString Replacement(ReplacementText ? ReplacementText : TEXT(""));
	const int32 Length = Len();
	int32 Index = FindIn(**this, Length, *Search, SearchLen, 0, SearchCase);
	if (Index == INDEX_NONE)
	{
		return 0;
	}
	FString Result;
	Result.Reserve(Length);
	int32 Copied = 0;
	int32 NumReplaced = 0;
	while (Index != INDEX_NONE)
	{
		// Copies the untouched stretch between the previous match and this one. For "a-b-c" with
		// "-" these are "a" and "b", and the "c" follows after the loop.
		Result.AppendChars(**this + Copied, Index - Copied);
		Result.Append(Replacement);
		Copied = Index + SearchLen;
		++NumReplaced;
		Index = FindIn(**this, Length, *Search, SearchLen, Copied, SearchCase);
	}
	Result.AppendChars(**this + Copied, Length - Copied);
	*this = MoveTemp(Result);
	return NumReplaced;
}

void FString::ReplaceCharInline(TCHAR SearchChar, TCHAR ReplacementChar, ESearchCase::Type SearchCase)
{
	// A zero as replacement would cut the string short, and a zero never occurs as searchable
	// text.
	if (SearchChar == 0 || ReplacementChar == 0)
	{
		return;
	}
	const TCHAR Folded = Fold(SearchChar, SearchCase);
	for (TCHAR& Char : *this)
	{
		if (Fold(Char, SearchCase) == Folded)
		{
			Char = ReplacementChar;
		}
	}
}

FString FString::ToUpper() const&
{
	FString Result(*this);
	Result.ToUpperInline();
	return Result;
}

FString FString::ToUpper() &&
{
	ToUpperInline();
	return MoveTemp(*this);
}

void FString::ToUpperInline()
{
	for (TCHAR& Char : *this)
	{
		Char = FChar::ToUpper(Char);
	}
}

FString FString::ToLower() const&
{
	FString Result(*this);
	Result.ToLowerInline();
	return Result;
}

FString FString::ToLower() &&
{
	ToLowerInline();
	return MoveTemp(*this);
}

void FString::ToLowerInline()
{
	for (TCHAR& Char : *this)
	{
		Char = FChar::ToLower(Char);
	}
}

FString FString::TrimStart() const&
{
	FString Result(*this);
	Result.TrimStartInline();
	return Result;
}

FString FString::TrimStart() &&
{
	TrimStartInline();
	return MoveTemp(*this);
}

void FString::TrimStartInline()
{
	int32 Count = 0;
	while (Count < Len() && IsWhitespace(Data[Count]))
	{
		++Count;
	}
	// The whole run is removed in one move rather than unit by unit. A count of zero returns at
	// once.
	RemoveAt(0, Count);
}

FString FString::TrimEnd() const&
{
	FString Result(*this);
	Result.TrimEndInline();
	return Result;
}

FString FString::TrimEnd() &&
{
	TrimEndInline();
	return MoveTemp(*this);
}

void FString::TrimEndInline()
{
	int32 End = Len();
	while (End > 0 && IsWhitespace(Data[End - 1]))
	{
		--End;
	}
	RemoveAt(End, Len() - End);
}

FString FString::TrimStartAndEnd() const&
{
	FString Result(*this);
	Result.TrimStartAndEndInline();
	return Result;
}

FString FString::TrimStartAndEnd() &&
{
	TrimStartAndEndInline();
	return MoveTemp(*this);
}

void FString::TrimStartAndEndInline()
{
	// With the end trimmed first, the removal at the front has fewer units to shift.
	TrimEndInline();
	TrimStartInline();
}

FString FString::TrimQuotes(bool* bQuotesRemoved) const
{
	const int32 Length = Len();
	// The length test keeps a lone quote mark from counting as both the opening and the closing
	// one.
	const bool bQuoted = Length >= 2 && Data[0] == TEXT('"') && Data[Length - 1] == TEXT('"');
	if (bQuotesRemoved)
	{
		*bQuotesRemoved = bQuoted;
	}
	return bQuoted ? Mid(1, Length - 2) : *this;
}

void FString::TrimCharInline(TCHAR CharacterToTrim, bool* bCharRemoved)
{
	int32 Start = 0;
	int32 End = Len();
	// Removes the whole run on each side, not just one unit. If the text holds nothing else, Start
	// meets End and the result is empty.
	while (Start < End && Data[Start] == CharacterToTrim)
	{
		++Start;
	}
	while (End > Start && Data[End - 1] == CharacterToTrim)
	{
		--End;
	}
	// Must be worked out before the assignment below, which changes Len().
	if (bCharRemoved)
	{
		*bCharRemoved = Start > 0 || End < Len();
	}
	*this = Mid(Start, End - Start);
}

FString FString::LeftPad(int32 ChCount) const
{
	// ChCount is the full width wanted, not the number of spaces: "7" padded to 3 gets two. Longer
	// text is returned whole.
	const int32 Pad = ChCount - Len();
	return Pad > 0 ? ChrN(Pad, TEXT(' ')) + *this : *this;
}

FString FString::RightPad(int32 ChCount) const
{
	const int32 Pad = ChCount - Len();
	return Pad > 0 ? *this + ChrN(Pad, TEXT(' ')) : *this;
}

FString FString::Reverse() const
{
	FString Result(*this);
	Result.ReverseString();
	return Result;
}

void FString::ReverseString()
{
	std::reverse(begin(), end());
}

bool FString::IsNumeric() const
{
	return !IsEmpty() && FCString::IsNumeric(**this);
}

FString FString::Chr(TCHAR Ch)
{
	FString Result;
	Result.AppendChar(Ch);
	return Result;
}

FString FString::ChrN(int32 NumCharacters, TCHAR Char)
{
	FString Result;
	if (NumCharacters > 0 && Char != 0)
	{
		// One more unit than asked for is filled, and the last then becomes the terminator.
		Result.Data.Init(Char, NumCharacters + 1);
		Result.Data.Last() = 0;
	}
	return Result;
}

FString FString::FromInt(int32 Num)
{
	return LexToString(static_cast<int64>(Num));
}

FString FString::SanitizeFloat(double InFloat, const int32 InMinFractionalDigits)
{
	// Handled apart because the digit trimming below expects ordinary decimal text.
	if (std::isnan(InFloat))
	{
		return FString(TEXT("nan"));
	}
	if (std::isinf(InFloat))
	{
		return FString(InFloat < 0 ? TEXT("-inf") : TEXT("inf"));
	}
	// Large enough for the longest "%f" output: the greatest double has 309 digits before the
	// point, plus sign, point, six decimals and terminator.
	char Buffer[400];
	std::snprintf(Buffer, sizeof(Buffer), "%f", InFloat);
	std::string Text(Buffer);
	const size_t Dot = Text.find('.');
	if (Dot != std::string::npos)
	{
		size_t End = Text.size();
		// Drops trailing zeros behind the point: 1.5 prints as "1.500000" and becomes "1.5", while
		// "2.000000" becomes "2." and then loses the point too.
		while (End > Dot + 1 && Text[End - 1] == '0')
		{
			--End;
		}
		Text.resize(End);
		if (Text.back() == '.')
		{
			Text.pop_back();
		}
	}
	// Zeros are now put back up to the minimum, so 2 with one digit wanted becomes "2.0". At most
	// 32 digits are padded.
	const int32 MinDigits = std::clamp(InMinFractionalDigits, 0, 32);
	if (MinDigits > 0)
	{
		size_t NewDot = Text.find('.');
		if (NewDot == std::string::npos)
		{
			Text += '.';
			NewDot = Text.size() - 1;
		}
		const size_t Have = Text.size() - NewDot - 1;
		if (Have < static_cast<size_t>(MinDigits))
		{
			Text.append(static_cast<size_t>(MinDigits) - Have, '0');
		}
	}
	// Runs after padding, so both "-0" and "-0.0" are covered; "-0.5" has a nonzero digit and
	// keeps its sign.
	if (Text == "-0" || Text.rfind("-0.", 0) == 0)
	{
		// A value that rounds to zero prints as 0.0 whatever its sign.
		bool bAllZero = true;
		for (char Char : Text)
		{
			bAllZero &= Char == '-' || Char == '0' || Char == '.';
		}
		if (bAllZero)
		{
			Text.erase(0, 1);
		}
	}
	return FString(Text.c_str());
}

void FString::AppendFormatted(const TCHAR* Format, const FPrintfArg* Args, int32 NumArgs)
{
	// Formatted pieces are added behind the existing text as the formatter produces them.
	FStringSink Sink(*this);
	UE::Core::Private::FormatPrintf(Sink, Format, Args, NumArgs);
}

FString FString::Concat(const TCHAR* Lhs, int32 LhsLen, const TCHAR* Rhs, int32 RhsLen)
{
	FString Result;
	Result.Reserve(LhsLen + RhsLen);
	Result.AppendChars(Lhs, LhsLen);
	Result.AppendChars(Rhs, RhsLen);
	return Result;
}

// Folds case before mixing, so strings that differ only in case share a hash, as a map that
// ignores case needs. The multiplication wraps, which is well defined for unsigned values.
uint32 GetTypeHash(const FString& S)
{
	uint32 Hash = 2166136261u;
	for (TCHAR Char : S)
	{
		Hash = (Hash ^ FChar::ToLower(Char)) * 16777619u;
	}
	return Hash;
}

// Mixes the units unfolded, so "Key" and "key" are hashed as different input.
uint32 FStringCaseSensitiveKeyFuncs::GetKeyHash(KeyInitType Key)
{
	uint32 Hash = 2166136261u;
	for (TCHAR Char : Key)
	{
		Hash = (Hash ^ Char) * 16777619u;
	}
	return Hash;
}

FString BytesToHex(const uint8* Bytes, int32 Count)
{
	static constexpr TCHAR Digits[] = TEXT("0123456789ABCDEF");
	FString Result;
	Result.Reserve(Count * 2);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// The high half comes first: 0x3F gives "3" and then "F".
		Result.AppendChar(Digits[Bytes[Index] >> 4]);
		Result.AppendChar(Digits[Bytes[Index] & 15]);
	}
	return Result;
}

// OutBytes must have room for half the digits, rounded up. Returns the number of bytes written.
int32 HexToBytes(const FString& HexString, uint8* OutBytes)
{
	auto Nibble = [](TCHAR Char) -> uint8
	{
		if (FChar::IsDigit(Char))
		{
			return static_cast<uint8>(Char - TEXT('0'));
		}
		if (FChar::IsHexDigit(Char))
		{
			// Setting bit 0x20 turns "A" to "F" into lower case, so one subtraction serves both:
			// "C" becomes "c", which is 2 + 10 = 12.
			return static_cast<uint8>((Char | 0x20) - TEXT('a') + 10);
		}
		// A unit that is no hex digit counts as zero and does not stop the conversion.
		return 0;
	};
	const int32 Length = HexString.Len();
	int32 NumBytes = 0;
	int32 Index = 0;
	// With an odd length the first digit forms a byte alone, as if a zero stood before it: "ABC"
	// gives 0x0A and 0xBC.
	if (Length % 2 == 1)
	{
		OutBytes[NumBytes++] = Nibble(HexString[Index++]);
	}
	for (; Index + 1 < Length; Index += 2)
	{
		OutBytes[NumBytes++] = static_cast<uint8>((Nibble(HexString[Index]) << 4) | Nibble(HexString[Index + 1]));
	}
	return NumBytes;
}

FString LexToString(int64 Value)
{
	// The longest 64-bit value takes 20 characters, sign included, plus the terminator.
	char Buffer[32];
	std::snprintf(Buffer, sizeof(Buffer), "%lld", static_cast<long long>(Value));
	return FString(Buffer);
}

FString LexToString(uint64 Value)
{
	char Buffer[32];
	std::snprintf(Buffer, sizeof(Buffer), "%llu", static_cast<unsigned long long>(Value));
	return FString(Buffer);
}

FString LexToString(double Value)
{
	return FString::SanitizeFloat(Value);
}
