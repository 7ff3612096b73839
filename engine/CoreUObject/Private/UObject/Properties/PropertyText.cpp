/*
 * Reads and writes the basic pieces of property text: blanks, quoted and bare tokens, lists and
 * numbers. The readers take a position in a null-terminated buffer and return the position after
 * what they consumed, or null on failure, so callers chain them and test for null in between.
 * EndsBareToken decides where an unquoted token stops; ReadToken, MatchesWord and NeedsQuotes
 * share it so that writing and reading agree. Numbers are narrowed to ASCII for the C library, and
 * the length it used is mapped back onto the original buffer.
 */
#include "PropertyText.h"

#include "UObject/UnrealType.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace UE::CoreUObject::Private
{
	namespace
	{
		bool IsWhitespace(TCHAR Character)
		{
			return Character == TEXT(' ') || Character == TEXT('\t') || Character == TEXT('\r') || Character == TEXT('\n');
		}

		// The terminating zero counts as an end too, so a loop that tests only this function stops
		// at the end of the buffer.
		bool EndsBareToken(TCHAR Character)
		{
			return Character == 0 || IsWhitespace(Character) || Character == TEXT(',') || Character == TEXT('(') || Character == TEXT(')') || Character == TEXT('=') || Character == TEXT('"');
		}

		// The run of characters a number can be made of, as ASCII.
		std::string NumberRun(const TCHAR* Buffer, int32& OutLength)
		{
			std::string Run;
			OutLength = 0;
			// The range check comes before the narrowing cast: U+0131 cut to eight bits would
			// otherwise pass as the digit 1.
			while (Buffer[OutLength] && Buffer[OutLength] < 128)
			{
				const char Character = static_cast<char>(Buffer[OutLength]);
				const bool bNumberCharacter = (Character >= '0' && Character <= '9') || (Character >= 'a' && Character <= 'f') || (Character >= 'A' && Character <= 'F') || Character == 'x' || Character == 'X' || Character == '+' || Character == '-' || Character == '.';
				if (!bNumberCharacter)
				{
					break;
				}
				Run.push_back(Character);
				++OutLength;
			}
			return Run;
		}

		// Reads the run of number characters at Buffer with Convert (a strto* of the C library, with
		// errno cleared before it); returns how many characters it used, 0 where it read no number.
		template<typename TValue, typename TConvert>
		int32 ConvertNumberRun(const TCHAR* Buffer, TConvert Convert, TValue& OutValue, int32& OutLength)
		{
			const std::string Run = NumberRun(Buffer, OutLength);
			if (Run.empty())
			{
				return 0;
			}
			errno = 0;
			char* End = nullptr;
			OutValue = Convert(Run.c_str(), &End);
			// The run holds one char for each TCHAR, so this count also serves as an offset into
			// Buffer.
			return static_cast<int32>(End - Run.c_str());
		}

		// A whole number as Convert (strtoll or strtoull) reads it, with any base prefix C knows;
		// null where it reads no digits or the value is out of range. "1.0" reads as 1: the fraction
		// is dropped as the engine does.
		template<typename TValue>
		const TCHAR* ImportWholeNumber(const TCHAR* Buffer, TValue (*Convert)(const char*, char**, int), TValue& OutValue)
		{
			int32 Length = 0;
			TValue Value = 0;
			// Base 0 lets the prefix choose: "0x1F" gives 31 and "010" gives 8.
			const int32 Used = ConvertNumberRun(Buffer, [Convert](const char* Text, char** End) { return Convert(Text, End, 0); }, Value, Length);
			if (Used == 0 || errno == ERANGE)
			{
				return nullptr;
			}
			OutValue = Value;
			// For "1.0" Used is 1 and Length is 3, so the position moves past the fraction. For
			// "5f" Used is 1 with no point after it, and the "f" is left unread.
			return Buffer + (Buffer[Used] == TEXT('.') ? Length : Used);
		}
	}

	FString FromAscii(const char* Text)
	{
		FString Result;
		for (const char* Character = Text; *Character; ++Character)
		{
			Result.AppendChar(static_cast<TCHAR>(static_cast<unsigned char>(*Character)));
		}
		return Result;
	}

	const TCHAR* SkipWhitespace(const TCHAR* Buffer)
	{
		while (Buffer && IsWhitespace(*Buffer))
		{
			++Buffer;
		}
		return Buffer;
	}

	bool MatchesWord(const TCHAR* Buffer, const TCHAR* Word)
	{
		int32 Index = 0;
		for (; Word[Index]; ++Index)
		{
			if (FChar::ToLower(Buffer[Index]) != FChar::ToLower(Word[Index]))
			{
				return false;
			}
		}
		// The word must end here as well, so "Truest" does not match "True".
		return EndsBareToken(Buffer[Index]);
	}

	const TCHAR* ReadQuotedString(const TCHAR* Buffer, FString& Out)
	{
		if (!Buffer || *Buffer != TEXT('"'))
		{
			return nullptr;
		}
		Out.Reset();
		++Buffer;
		while (*Buffer && *Buffer != TEXT('"'))
		{
			// A backslash right before the terminator is taken as an ordinary character, so the
			// loop cannot step past the end; the missing closing quote then fails the read.
			if (*Buffer == TEXT('\\') && Buffer[1])
			{
				++Buffer;
				switch (*Buffer)
				{
					case TEXT('n'):
						Out.AppendChar(TEXT('\n'));
						break;
					case TEXT('t'):
						Out.AppendChar(TEXT('\t'));
						break;
					case TEXT('r'):
						Out.AppendChar(TEXT('\r'));
						break;
					default:
						Out.AppendChar(*Buffer);
						break;
				}
				++Buffer;
				continue;
			}
			Out.AppendChar(*Buffer++);
		}
		if (*Buffer != TEXT('"'))
		{
			return nullptr;
		}
		return Buffer + 1;
	}

	const TCHAR* ReadToken(const TCHAR* Buffer, FString& Out)
	{
		Buffer = SkipWhitespace(Buffer);
		if (!Buffer)
		{
			return nullptr;
		}
		if (*Buffer == TEXT('"'))
		{
			return ReadQuotedString(Buffer, Out);
		}
		const TCHAR* Start = Buffer;
		while (!EndsBareToken(*Buffer))
		{
			++Buffer;
		}
		// Nothing before a delimiter is a failure, which is why NeedsQuotes asks for quotes around
		// an empty string.
		if (Buffer == Start)
		{
			return nullptr;
		}
		Out = FString(static_cast<int32>(Buffer - Start), Start);
		return Buffer;
	}

	bool NeedsQuotes(const FString& Value)
	{
		if (Value.IsEmpty())
		{
			return true;
		}
		for (TCHAR Character : Value)
		{
			if (EndsBareToken(Character) || Character == TEXT('\\') || Character == TEXT('\''))
			{
				return true;
			}
		}
		return false;
	}

	// Escapes the characters that ReadQuotedString turns back, so a new escape has to be added to
	// both.
	void AppendQuoted(FString& ValueStr, const FString& Value)
	{
		ValueStr.AppendChar(TEXT('"'));
		for (TCHAR Character : Value)
		{
			switch (Character)
			{
				case TEXT('"'):
					ValueStr += TEXT("\\\"");
					break;
				case TEXT('\\'):
					ValueStr += TEXT("\\\\");
					break;
				case TEXT('\n'):
					ValueStr += TEXT("\\n");
					break;
				case TEXT('\r'):
					ValueStr += TEXT("\\r");
					break;
				case TEXT('\t'):
					ValueStr += TEXT("\\t");
					break;
				default:
					ValueStr.AppendChar(Character);
					break;
			}
		}
		ValueStr.AppendChar(TEXT('"'));
	}

	// Depth counts open brackets: for "(A=1,B=2),C=3" the inner comma is passed over and the
	// result points at the comma before C. Quoted strings are skipped whole, so brackets and
	// commas inside them do not count. Text that ends with a bracket still open gives null.
	const TCHAR* SkipValue(const TCHAR* Buffer)
	{
		int32 Depth = 0;
		while (*Buffer)
		{
			if (*Buffer == TEXT('"'))
			{
				FString Ignored;
				Buffer = ReadQuotedString(Buffer, Ignored);
				if (!Buffer)
				{
					return nullptr;
				}
				continue;
			}
			if (*Buffer == TEXT('('))
			{
				++Depth;
			}
			else if (*Buffer == TEXT(')'))
			{
				if (Depth == 0)
				{
					return Buffer;
				}
				--Depth;
			}
			else if (*Buffer == TEXT(',') && Depth == 0)
			{
				return Buffer;
			}
			++Buffer;
		}
		return Depth == 0 ? Buffer : nullptr;
	}

	const TCHAR* ReadListItems(const TCHAR* Buffer, TFunctionRef<const TCHAR*(const TCHAR*)> ReadItem)
	{
		Buffer = SkipWhitespace(Buffer);
		if (*Buffer == TEXT(')'))
		{
			return Buffer + 1;
		}
		while (true)
		{
			Buffer = ReadItem(Buffer);
			if (!Buffer)
			{
				return nullptr;
			}
			Buffer = SkipWhitespace(Buffer);
			if (*Buffer == TEXT(','))
			{
				// ReadItem is called again even if ")" comes next, so whether a trailing comma is
				// accepted is up to the item reader.
				++Buffer;
				continue;
			}
			if (*Buffer == TEXT(')'))
			{
				return Buffer + 1;
			}
			return nullptr;
		}
	}

	void ExportNumber(FString& ValueStr, int64 Value)
	{
		char Text[32];
		std::snprintf(Text, sizeof(Text), "%lld", static_cast<long long>(Value));
		ValueStr += FromAscii(Text);
	}

	void ExportNumber(FString& ValueStr, uint64 Value)
	{
		char Text[32];
		std::snprintf(Text, sizeof(Text), "%llu", static_cast<unsigned long long>(Value));
		ValueStr += FromAscii(Text);
	}

	void ExportNumber(FString& ValueStr, double Value)
	{
		// "%f" writes out every integer digit. The largest double has 309, which with sign, point
		// and six decimals makes 317 characters.
		char Text[512];
		std::snprintf(Text, sizeof(Text), "%f", Value);
		ValueStr += FromAscii(Text);
	}

	const TCHAR* ImportSignedNumber(const TCHAR* Buffer, int64& OutValue)
	{
		Buffer = SkipWhitespace(Buffer);
		long long Value = 0;
		const TCHAR* End = ImportWholeNumber(Buffer, &std::strtoll, Value);
		if (End)
		{
			OutValue = Value;
		}
		return End;
	}

	const TCHAR* ImportUnsignedNumber(const TCHAR* Buffer, uint64& OutValue)
	{
		Buffer = SkipWhitespace(Buffer);
		if (*Buffer == TEXT('-'))
		{
			int64 Signed = 0;
			const TCHAR* End = ImportSignedNumber(Buffer, Signed);
			if (!End)
			{
				return nullptr;
			}
			// A negative number wraps: "-1" becomes 18446744073709551615.
			OutValue = static_cast<uint64>(Signed);
			return End;
		}
		unsigned long long Value = 0;
		const TCHAR* End = ImportWholeNumber(Buffer, &std::strtoull, Value);
		if (End)
		{
			OutValue = Value;
		}
		return End;
	}

	const TCHAR* ImportFloatingNumber(const TCHAR* Buffer, double& OutValue)
	{
		Buffer = SkipWhitespace(Buffer);
		int32 Length = 0;
		double Value = 0;
		const int32 Used = ConvertNumberRun(Buffer, &std::strtod, Value, Length);
		if (Used == 0)
		{
			return nullptr;
		}
		OutValue = Value;
		const TCHAR* Rest = Buffer + Used;
		// For "1.5f" strtod uses 3 characters; the suffix is stepped over here so that the caller
		// finds a delimiter next.
		if (*Rest == TEXT('f') || *Rest == TEXT('F'))
		{
			++Rest;
		}
		return Rest;
	}
}
