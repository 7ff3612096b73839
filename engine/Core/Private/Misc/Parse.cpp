/*
 * Pulls values and switches out of command-line style text by searching for a key without regard
 * to ASCII case. Both Value overloads take the first match wherever it stands, even inside a
 * longer word, and the integer one parses the text that the string one returns. Param is stricter
 * and searches on until a match stands as a word of its own behind a dash or slash.
 */
#include "Misc/Parse.h"

namespace
{
	TCHAR ToLowerAscii(TCHAR Char)
	{
		return (Char >= TEXT('A') && Char <= TEXT('Z')) ? static_cast<TCHAR>(Char + 32) : Char;
	}

	bool IsSpace(TCHAR Char)
	{
		return Char == TEXT(' ') || Char == TEXT('\t') || Char == TEXT('\r') || Char == TEXT('\n');
	}

	// The first place where Match starts, ignoring case; null when it never does.
	const TCHAR* FindIgnoringCase(const TCHAR* Stream, const TCHAR* Match)
	{
		if (!Stream || !Match || !*Match)
		{
			return nullptr;
		}
		for (const TCHAR* Start = Stream; *Start; ++Start)
		{
			const TCHAR* A = Start;
			const TCHAR* B = Match;
			while (*A && *B && ToLowerAscii(*A) == ToLowerAscii(*B))
			{
				++A;
				++B;
			}
			if (!*B)
			{
				return Start;
			}
		}
		return nullptr;
	}
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FString& OutValue, bool bShouldStopOnSeparator)
{
	const TCHAR* Found = FindIgnoringCase(Stream, Match);
	if (!Found)
	{
		return false;
	}
	const TCHAR* Cursor = Found;
	// Steps past the key by its length: for "Res=" in "Res=80 x", Cursor ends on the '8'.
	while (*Match)
	{
		++Match;
		++Cursor;
	}
	FString Result;
	// A quoted value keeps its spaces and separators; without a closing quote it runs to the end
	// of the stream.
	if (*Cursor == TEXT('"'))
	{
		++Cursor;
		while (*Cursor && *Cursor != TEXT('"'))
		{
			Result.AppendChar(*Cursor++);
		}
	}
	else
	{
		while (*Cursor && !IsSpace(*Cursor) && !(bShouldStopOnSeparator && (*Cursor == TEXT(',') || *Cursor == TEXT(')'))))
		{
			Result.AppendChar(*Cursor++);
		}
	}
	OutValue = Result;
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int32& OutValue)
{
	FString Text;
	if (!Value(Stream, Match, Text))
	{
		return false;
	}
	int64 Number = 0;
	int32 Index = 0;
	const bool bNegative = Text.Len() > 0 && Text[0] == TEXT('-');
	if (bNegative || (Text.Len() > 0 && Text[0] == TEXT('+')))
	{
		++Index;
	}
	for (; Index < Text.Len() && Text[Index] >= TEXT('0') && Text[Index] <= TEXT('9'); ++Index)
	{
		Number = Number * 10 + (Text[Index] - TEXT('0'));
		// Capping at 2^31 in each round stops a long run of digits from overflowing int64, yet
		// leaves room for -2147483648. The positive side is cut to 2147483647 below.
		if (Number > 0x80000000LL)
		{
			Number = 0x80000000LL;
		}
	}
	Number = bNegative ? -Number : Number;
	OutValue = static_cast<int32>(Number > 0x7FFFFFFF ? 0x7FFFFFFF : Number);
	return true;
}

bool FParse::Param(const TCHAR* Stream, const TCHAR* InParam)
{
	if (!Stream || !InParam || !*InParam)
	{
		return false;
	}
	const TCHAR* Start = Stream;
	while (const TCHAR* Found = FindIgnoringCase(Start, InParam))
	{
		const bool bDashBefore = Found > Stream && (Found[-1] == TEXT('-') || Found[-1] == TEXT('/'));
		// The dash must open the stream or follow a space, so "x-log" does not count as "log".
		const bool bWordBefore = Found - 1 == Stream || (Found - 1 > Stream && IsSpace(Found[-2]));
		const TCHAR* End = Found;
		for (const TCHAR* Rest = InParam; *Rest; ++Rest)
		{
			++End;
		}
		const bool bWordAfter = *End == 0 || IsSpace(*End);
		if (bDashBefore && bWordBefore && bWordAfter)
		{
			return true;
		}
		// Resuming one character further lets "-logs -log" still succeed on its second word.
		Start = Found + 1;
	}
	return false;
}
