/*
 * Compares, trims, quotes and unquotes the text of ini files. Quote and Unquote are a pair: what
 * Quote escapes, Unquote turns back, and a value that needs no quotes passes through both
 * unchanged.
 */
#include "Misc/ConfigText.h"

namespace UE::Core::ConfigText
{
	namespace
	{
		TCHAR Fold(TCHAR Char)
		{
			// Folds A to Z alone, for example 65 to 97. Other letters, accented ones included,
			// must match exactly.
			return (Char >= TEXT('A') && Char <= TEXT('Z')) ? static_cast<TCHAR>(Char + 32) : Char;
		}
	}

	bool IsBlank(TCHAR Char)
	{
		return Char == TEXT(' ') || Char == TEXT('\t');
	}

	bool EqualsIgnoreCase(const FString& A, const FString& B)
	{
		if (A.Len() != B.Len())
		{
			return false;
		}
		for (int32 Index = 0; Index < A.Len(); ++Index)
		{
			if (Fold(A[Index]) != Fold(B[Index]))
			{
				return false;
			}
		}
		return true;
	}

	bool EqualsExactly(const FString& A, const FString& B)
	{
		if (A.Len() != B.Len())
		{
			return false;
		}
		for (int32 Index = 0; Index < A.Len(); ++Index)
		{
			if (A[Index] != B[Index])
			{
				return false;
			}
		}
		return true;
	}

	// Works on the range from Start up to but not including End; a range of blanks gives an empty
	// string.
	FString Trim(const FString& Text, int32 Start, int32 End)
	{
		while (Start < End && IsBlank(Text[Start]))
		{
			++Start;
		}
		while (End > Start && IsBlank(Text[End - 1]))
		{
			--End;
		}
		return Text.Mid(Start, End - Start);
	}

	FString Unquote(const FString& Value)
	{
		const int32 Length = Value.Len();
		// The length test keeps a single quote character from counting as both the opening and the
		// closing quote.
		if (Length < 2 || Value[0] != TEXT('"') || Value[Length - 1] != TEXT('"'))
		{
			return Value;
		}
		FString Result;
		Result.Reserve(Length - 2);
		for (int32 Index = 1; Index < Length - 1; ++Index)
		{
			const TCHAR Char = Value[Index];
			// The bound leaves out the closing quote, so a backslash just before it is kept as a
			// plain character.
			if (Char == TEXT('\\') && Index + 1 < Length - 1)
			{
				const TCHAR Next = Value[Index + 1];
				TCHAR Replacement = 0;
				switch (Next)
				{
					case TEXT('"'):
						Replacement = TEXT('"');
						break;
					case TEXT('\\'):
						Replacement = TEXT('\\');
						break;
					case TEXT('n'):
						Replacement = TEXT('\n');
						break;
					case TEXT('r'):
						Replacement = TEXT('\r');
						break;
					case TEXT('t'):
						Replacement = TEXT('\t');
						break;
					default:
						break;
				}
				// Zero means that no escape was recognised. The backslash is then kept, so "\d"
				// stays two characters.
				if (Replacement)
				{
					Result.AppendChar(Replacement);
					++Index;
					continue;
				}
			}
			Result.AppendChar(Char);
		}
		return Result;
	}

	FString Quote(const FString& Value)
	{
		const int32 Length = Value.Len();
		// A quote matters in first place alone, because Unquote leaves text alone unless it starts
		// with one.
		bool bNeedsQuotes = Length > 0 && (IsBlank(Value[0]) || IsBlank(Value[Length - 1]) || Value[0] == TEXT('"'));
		for (int32 Index = 0; Index < Length && !bNeedsQuotes; ++Index)
		{
			bNeedsQuotes = Value[Index] == TEXT('\n') || Value[Index] == TEXT('\r');
		}
		if (!bNeedsQuotes)
		{
			return Value;
		}
		FString Result;
		Result.Reserve(Length + 8);
		Result.AppendChar(TEXT('"'));
		for (int32 Index = 0; Index < Length; ++Index)
		{
			const TCHAR Char = Value[Index];
			switch (Char)
			{
				case TEXT('"'):
					Result += TEXT("\\\"");
					break;
				// Backslashes are doubled just in quoted values, as Unquote does not touch them in
				// unquoted ones.
				case TEXT('\\'):
					Result += TEXT("\\\\");
					break;
				case TEXT('\n'):
					Result += TEXT("\\n");
					break;
				case TEXT('\r'):
					Result += TEXT("\\r");
					break;
				case TEXT('\t'):
					Result += TEXT("\\t");
					break;
				default:
					Result.AppendChar(Char);
					break;
			}
		}
		Result.AppendChar(TEXT('"'));
		return Result;
	}
}
