/*
 * Classifies and converts single characters from their code values alone, without the C locale, so
 * results are the same in every environment. Letters and digits are ASCII only, while the
 * whitespace and line-break tests also know some Unicode codes.
 */
#pragma once

#include "CoreTypes.h"

// Letter case is folded for the ASCII letters only, as the engine does for its own comparisons.
template<typename CharType>
struct TChar
{
	static constexpr CharType ToUpper(CharType Char) { return IsLower(Char) ? static_cast<CharType>(Char - 32) : Char; }
	static constexpr CharType ToLower(CharType Char) { return IsUpper(Char) ? static_cast<CharType>(Char + 32) : Char; }
	// Codes below 'A' wrap to huge unsigned values, so one comparison checks both ends: '@' (64)
	// minus 65 gives 4294967295, which is not below 26.
	static constexpr bool IsUpper(CharType Char) { return static_cast<uint32>(Char) - 'A' < 26u; }
	static constexpr bool IsLower(CharType Char) { return static_cast<uint32>(Char) - 'a' < 26u; }
	static constexpr bool IsAlpha(CharType Char) { return IsUpper(Char) || IsLower(Char); }
	static constexpr bool IsDigit(CharType Char) { return static_cast<uint32>(Char) - '0' < 10u; }
	static constexpr bool IsAlnum(CharType Char) { return IsAlpha(Char) || IsDigit(Char); }
	// Setting bit 0x20 folds A-F onto a-f: 'F' (0x46) becomes 0x66, which is 5 past 'a' and
	// passes.
	static constexpr bool IsHexDigit(CharType Char) { return IsDigit(Char) || (static_cast<uint32>(Char) | 0x20u) - 'a' < 6u; }
	static constexpr bool IsOctDigit(CharType Char) { return static_cast<uint32>(Char) - '0' < 8u; }
	static constexpr bool IsPrint(CharType Char) { return static_cast<uint32>(Char) >= 0x20u && Char != 0x7f; }
	static constexpr bool IsPunct(CharType Char)
	{
		const uint32 C = static_cast<uint32>(Char);
		return (C >= 0x21 && C <= 0x2f) || (C >= 0x3a && C <= 0x40) || (C >= 0x5b && C <= 0x60) || (C >= 0x7b && C <= 0x7e);
	}
	static constexpr bool IsIdentifier(CharType Char) { return IsAlnum(Char) || Char == '_'; }
	static constexpr bool IsUnderscore(CharType Char) { return Char == '_'; }

	static constexpr bool IsWhitespace(CharType Char)
	{
		const uint32 C = static_cast<uint32>(Char);
		if (C == ' ' || (C >= 0x09 && C <= 0x0d))
		{
			return true;
		}
		// A one-byte 0xa0 can be part of a UTF-8 sequence, so single-byte types stop at the ASCII
		// whitespace.
		if constexpr (sizeof(CharType) > 1)
		{
			return C == 0x85 || C == 0xa0 || C == 0x1680 || (C >= 0x2000 && C <= 0x200a) || C == 0x2028 || C == 0x2029 || C == 0x202f || C == 0x205f || C == 0x3000;
		}
		return false;
	}

	static constexpr bool IsLinebreak(CharType Char)
	{
		const uint32 C = static_cast<uint32>(Char);
		return (C >= 0x0a && C <= 0x0d) || C == 0x85 || C == 0x2028 || C == 0x2029;
	}

	// Has no range check, so call it only after IsDigit: '7' gives 7, but 'A' gives 17.
	static constexpr int32 ConvertCharDigitToInt(CharType Char) { return static_cast<int32>(Char) - '0'; }
};

using FChar = TChar<TCHAR>;
using FCharWide = TChar<WIDECHAR>;
using FCharAnsi = TChar<ANSICHAR>;
