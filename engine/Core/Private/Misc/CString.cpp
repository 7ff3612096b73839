/*
 * Parses integers and floating-point numbers from wide or narrow strings without depending on the
 * locale. Each exported overload forwards to a template shared by both character types. The
 * integer parsers get an unsigned magnitude plus sign and overflow flags from ParseMagnitude, then
 * fit these to their own range; the double parser copies the text to a narrow buffer for
 * std::from_chars.
 */
#include "Misc/CString.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace
{
	template<typename CharType>
	const CharType* SkipSpace(const CharType* Str)
	{
		while (*Str && TChar<CharType>::IsWhitespace(*Str))
		{
			++Str;
		}
		return Str;
	}

	int32 DigitValue(uint32 Char)
	{
		// Characters below '0' wrap to huge unsigned values, so one comparison tests both ends of
		// the range.
		if (Char - '0' < 10u)
		{
			return static_cast<int32>(Char - '0');
		}
		if ((Char | 0x20u) - 'a' < 26u)
		{
			return static_cast<int32>((Char | 0x20u) - 'a' + 10);
		}
		// Larger than the highest base, 36, so it ends the digit loop in each base.
		return 99;
	}

	// strtoull-style: optional sign, optional 0x for base 16 (or base 0), saturating on overflow.
	template<typename CharType>
	uint64 ParseMagnitude(const CharType* Str, const CharType** End, int32 Base, bool& bNegative, bool& bOverflow)
	{
		const CharType* Start = Str;
		Str = SkipSpace(Str);
		bNegative = false;
		bOverflow = false;
		if (*Str == '-' || *Str == '+')
		{
			bNegative = *Str == '-';
			++Str;
		}
		// The prefix counts only when a hex digit follows. In "0xg" just the "0" is parsed and End
		// points at the 'x'.
		if ((Base == 0 || Base == 16) && Str[0] == '0' && (Str[1] == 'x' || Str[1] == 'X') && DigitValue(static_cast<uint32>(Str[2])) < 16)
		{
			Str += 2;
			Base = 16;
		}
		else if (Base == 0)
		{
			// Base 0 detects the base from the text: "0x1F" is hex, "017" is octal 15 and "17" is
			// decimal.
			Base = Str[0] == '0' ? 8 : 10;
		}
		if (Base < 2 || Base > 36)
		{
			if (End)
			{
				*End = Start;
			}
			return 0;
		}
		uint64 Value = 0;
		const CharType* DigitsStart = Str;
		for (int32 Digit; (Digit = DigitValue(static_cast<uint32>(*Str))) < Base; ++Str)
		{
			// Tests before multiplying, because unsigned arithmetic would wrap silently. After an
			// overflow the loop goes on consuming digits, so End still lands past the whole
			// number.
			if (Value > (std::numeric_limits<uint64>::max() - Digit) / Base)
			{
				bOverflow = true;
			}
			else
			{
				Value = Value * Base + Digit;
			}
		}
		if (End)
		{
			*End = Str == DigitsStart ? Start : Str;
		}
		return bOverflow ? std::numeric_limits<uint64>::max() : Value;
	}

	template<typename CharType>
	int64 ParseSignedImpl(const CharType* Str, const CharType** End, int32 Base)
	{
		// A null string gives 0 and leaves End unwritten.
		if (!Str)
		{
			return 0;
		}
		bool bNegative;
		bool bOverflow;
		const uint64 Magnitude = ParseMagnitude(Str, End, Base, bNegative, bOverflow);
		if (bNegative)
		{
			// The negative range reaches one further than the positive: a magnitude of 2^63 or
			// more returns the minimum directly, as negating it in int64 would overflow.
			return Magnitude >= uint64(1) << 63 ? std::numeric_limits<int64>::min() : -static_cast<int64>(Magnitude);
		}
		return Magnitude > static_cast<uint64>(std::numeric_limits<int64>::max()) ? std::numeric_limits<int64>::max() : static_cast<int64>(Magnitude);
	}

	template<typename CharType>
	uint64 ParseUnsignedImpl(const CharType* Str, const CharType** End, int32 Base)
	{
		if (!Str)
		{
			return 0;
		}
		bool bNegative;
		bool bOverflow;
		const uint64 Magnitude = ParseMagnitude(Str, End, Base, bNegative, bOverflow);
		// A minus sign wraps as in strtoull, so "-1" gives 18446744073709551615. An overflowed
		// magnitude stays at the maximum whatever its sign.
		return bNegative && !bOverflow ? static_cast<uint64>(-static_cast<int64>(Magnitude)) : Magnitude;
	}

	// Locale-independent: reads the longest prefix that forms a number, like strtod in the C locale.
	template<typename CharType>
	double ParseDoubleImpl(const CharType* Str)
	{
		if (!Str)
		{
			return 0.0;
		}
		Str = SkipSpace(Str);
		char Buffer[512];
		int32 Len = 0;
		// std::from_chars does not accept a leading plus, so it is stepped over here.
		if (*Str == '+')
		{
			++Str;
		}
		// Copying stops at the terminator, at the first non-ASCII character or at 511 characters;
		// later text is not considered.
		while (Len < static_cast<int32>(sizeof(Buffer)) - 1 && Str[Len] && static_cast<uint32>(Str[Len]) < 128)
		{
			Buffer[Len] = static_cast<char>(Str[Len]);
			++Len;
		}
		double Value = 0.0;
		const std::from_chars_result Result = std::from_chars(Buffer, Buffer + Len, Value);
		if (Result.ec == std::errc::result_out_of_range)
		{
			// from_chars leaves the value alone on range errors; give what strtod gives.
			const bool bNegative = Buffer[0] == '-';
			const char* Exponent = Buffer;
			while (Exponent < Result.ptr && *Exponent != 'e' && *Exponent != 'E')
			{
				++Exponent;
			}
			const bool bTiny = Exponent + 1 < Result.ptr && Exponent[1] == '-';
			Value = bTiny ? 0.0 : std::numeric_limits<double>::infinity();
			return bNegative ? -Value : Value;
		}
		// Text that does not start with a number gives 0.
		return Result.ec == std::errc() ? Value : 0.0;
	}
}

namespace UE::Core::Private
{
	int64 ParseSigned(const TCHAR* Str, const TCHAR** End, int32 Base) { return ParseSignedImpl(Str, End, Base); }
	int64 ParseSigned(const ANSICHAR* Str, const ANSICHAR** End, int32 Base) { return ParseSignedImpl(Str, End, Base); }
	uint64 ParseUnsigned(const TCHAR* Str, const TCHAR** End, int32 Base) { return ParseUnsignedImpl(Str, End, Base); }
	uint64 ParseUnsigned(const ANSICHAR* Str, const ANSICHAR** End, int32 Base) { return ParseUnsignedImpl(Str, End, Base); }
	double ParseDouble(const TCHAR* Str) { return ParseDoubleImpl(Str); }
	double ParseDouble(const ANSICHAR* Str) { return ParseDoubleImpl(Str); }
}
