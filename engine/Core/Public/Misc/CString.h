/*
 * Operations on zero-terminated strings of one character type: measuring, comparing, searching,
 * bounded copying, number parsing and padding. Case-blind functions fold through TChar, so only
 * ASCII letters match across case. Copying and appending both end in Strncpy, which keeps the
 * termination rule in one place. Numbers go to the shared parsers, and the 32-bit results are
 * clamped afterwards.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/Char.h"

#include <type_traits>

namespace UE::Core::Private
{
	// Numeric parsing shared by the character types; the text is read as ASCII.
	CORE_API int64 ParseSigned(const TCHAR* Str, const TCHAR** End, int32 Base);
	CORE_API int64 ParseSigned(const ANSICHAR* Str, const ANSICHAR** End, int32 Base);
	CORE_API uint64 ParseUnsigned(const TCHAR* Str, const TCHAR** End, int32 Base);
	CORE_API uint64 ParseUnsigned(const ANSICHAR* Str, const ANSICHAR** End, int32 Base);
	CORE_API double ParseDouble(const TCHAR* Str);
	CORE_API double ParseDouble(const ANSICHAR* Str);
}

template<typename T>
struct TCString
{
	using CharType = T;

	// A null string counts as empty, but the comparison functions below dereference their
	// arguments at once and need non-null strings.
	static int32 Strlen(const CharType* String)
	{
		if (!String)
		{
			return 0;
		}
		const CharType* End = String;
		while (*End)
		{
			++End;
		}
		return static_cast<int32>(End - String);
	}

	static int32 Strnlen(const CharType* String, SIZE_T MaxLen)
	{
		SIZE_T Len = 0;
		// The length limit is tested before the character is read, so a buffer of MaxLen
		// characters needs no terminator.
		while (String && Len < MaxLen && String[Len])
		{
			++Len;
		}
		return static_cast<int32>(Len);
	}

	static int32 Strcmp(const CharType* A, const CharType* B)
	{
		for (;; ++A, ++B)
		{
			// Going through the unsigned type orders characters by code. As a signed byte 0xE9
			// would be -23 and sort before 'A' (65); unsigned it is 233 and sorts after it.
			const int32 Diff = static_cast<int32>(static_cast<std::make_unsigned_t<CharType>>(*A)) - static_cast<int32>(static_cast<std::make_unsigned_t<CharType>>(*B));
			// Testing *A alone is enough, because a zero Diff means that B ends here too. For "ab"
			// against "abc" the third step gives 0 - 99 = -99.
			if (Diff != 0 || !*A)
			{
				return Diff;
			}
		}
	}

	static int32 Strncmp(const CharType* A, const CharType* B, SIZE_T Count)
	{
		// A Count of 0 compares nothing and reports the strings as equal.
		for (; Count > 0; --Count, ++A, ++B)
		{
			const int32 Diff = static_cast<int32>(static_cast<std::make_unsigned_t<CharType>>(*A)) - static_cast<int32>(static_cast<std::make_unsigned_t<CharType>>(*B));
			if (Diff != 0 || !*A)
			{
				return Diff;
			}
		}
		return 0;
	}

	static int32 Stricmp(const CharType* A, const CharType* B)
	{
		for (;; ++A, ++B)
		{
			const int32 Diff = LowerCode(*A) - LowerCode(*B);
			if (Diff != 0 || !*A)
			{
				return Diff;
			}
		}
	}

	static int32 Strnicmp(const CharType* A, const CharType* B, SIZE_T Count)
	{
		for (; Count > 0; --Count, ++A, ++B)
		{
			const int32 Diff = LowerCode(*A) - LowerCode(*B);
			if (Diff != 0 || !*A)
			{
				return Diff;
			}
		}
		return 0;
	}

	// Folds only A-Z and a-z, whatever else the text holds.
	static int32 StricmpAscii(const CharType* A, const CharType* B) { return Stricmp(A, B); }
	static int32 StrnicmpAscii(const CharType* A, const CharType* B, SIZE_T Count) { return Strnicmp(A, B, Count); }

	static const CharType* Strstr(const CharType* String, const CharType* Find)
	{
		return FindImpl(String, Find, false);
	}

	static CharType* Strstr(CharType* String, const CharType* Find)
	{
		return const_cast<CharType*>(FindImpl(String, Find, false));
	}

	static const CharType* Stristr(const CharType* String, const CharType* Find)
	{
		return FindImpl(String, Find, true);
	}

	static CharType* Stristr(CharType* String, const CharType* Find)
	{
		return const_cast<CharType*>(FindImpl(String, Find, true));
	}

	static const CharType* Strchr(const CharType* String, CharType Char)
	{
		for (; *String; ++String)
		{
			if (*String == Char)
			{
				return String;
			}
		}
		// Searching for the terminator itself yields a pointer to the end of the string, as strchr
		// does in C.
		return Char == 0 ? String : nullptr;
	}

	static const CharType* Strrchr(const CharType* String, CharType Char)
	{
		const CharType* Last = nullptr;
		for (; *String; ++String)
		{
			if (*String == Char)
			{
				Last = String;
			}
		}
		return Char == 0 ? String : Last;
	}

	// Copies at most MaxLen - 1 characters and always terminates a non-empty destination.
	static CharType* Strncpy(CharType* Dest, const CharType* Src, SIZE_T MaxLen)
	{
		// With no room even for a terminator, nothing may be written.
		if (MaxLen == 0)
		{
			return Dest;
		}
		SIZE_T Index = 0;
		// Index + 1 keeps one slot for the terminator: with MaxLen 4, "hello" becomes "hel" and
		// the zero goes to Dest[3]. Unlike C's strncpy, the rest of the buffer is not filled with
		// zeros.
		for (; Index + 1 < MaxLen && Src[Index]; ++Index)
		{
			Dest[Index] = Src[Index];
		}
		Dest[Index] = 0;
		return Dest;
	}

	template<SIZE_T DestCount>
	static CharType* Strcpy(CharType (&Dest)[DestCount], const CharType* Src)
	{
		return Strncpy(Dest, Src, DestCount);
	}

	static CharType* Strcpy(CharType* Dest, SIZE_T DestCount, const CharType* Src)
	{
		return Strncpy(Dest, Src, DestCount);
	}

	template<SIZE_T DestCount>
	static CharType* Strcat(CharType (&Dest)[DestCount], const CharType* Src)
	{
		return Strcat(Dest, DestCount, Src);
	}

	static CharType* Strcat(CharType* Dest, SIZE_T DestCount, const CharType* Src)
	{
		// Len equals DestCount when no terminator lies within the buffer, and then Dest is left as
		// it is. Otherwise, with DestCount 8 and "abcde" present, Strncpy gets 3 slots: two
		// characters and the terminator.
		const SIZE_T Len = static_cast<SIZE_T>(Strnlen(Dest, DestCount));
		if (Len < DestCount)
		{
			Strncpy(Dest + Len, Src, DestCount - Len);
		}
		return Dest;
	}

	// Out-of-range values saturate and do not wrap: a parsed 3000000000 becomes 2147483647.
	static int32 Atoi(const CharType* String) { return ClampToInt32(UE::Core::Private::ParseSigned(String, nullptr, 10)); }
	static int64 Atoi64(const CharType* String) { return UE::Core::Private::ParseSigned(String, nullptr, 10); }
	static float Atof(const CharType* String) { return static_cast<float>(UE::Core::Private::ParseDouble(String)); }
	static double Atod(const CharType* String) { return UE::Core::Private::ParseDouble(String); }

	static int32 Strtoi(const CharType* Start, CharType** End, int32 Base)
	{
		return ClampToInt32(UE::Core::Private::ParseSigned(Start, const_cast<const CharType**>(End), Base));
	}

	static int64 Strtoi64(const CharType* Start, CharType** End, int32 Base)
	{
		return UE::Core::Private::ParseSigned(Start, const_cast<const CharType**>(End), Base);
	}

	static uint64 Strtoui64(const CharType* Start, CharType** End, int32 Base)
	{
		return UE::Core::Private::ParseUnsigned(Start, const_cast<const CharType**>(End), Base);
	}

	// An optional sign, then digits with at most one '.'; no exponent.
	static bool IsNumeric(const CharType* Str)
	{
		if (*Str == '-' || *Str == '+')
		{
			++Str;
		}
		bool bHasDot = false;
		for (; *Str; ++Str)
		{
			if (*Str == '.')
			{
				if (bHasDot)
				{
					return false;
				}
				bHasDot = true;
			}
			else if (!TChar<CharType>::IsDigit(*Str))
			{
				return false;
			}
		}
		return true;
	}

	// "True", "Yes", "On" (any case) or a non-zero number.
	static bool ToBool(const CharType* Str)
	{
		// Spelled out by character because a string literal has a fixed character type, while
		// CharType varies.
		static constexpr CharType True[] = {'t', 'r', 'u', 'e', 0};
		static constexpr CharType Yes[] = {'y', 'e', 's', 0};
		static constexpr CharType On[] = {'o', 'n', 0};
		if (Stricmp(Str, True) == 0 || Stricmp(Str, Yes) == 0 || Stricmp(Str, On) == 0)
		{
			return true;
		}
		// Clamping matters here: 4294967296 cut down to 32 bits would be 0 and read as false, but
		// clamped it stays non-zero.
		return Atoi(Str) != 0;
	}

	static const CharType* Spc(int32 NumSpaces);
	static const CharType* Tab(int32 NumTabs);

private:
	static int32 LowerCode(CharType Char) { return static_cast<int32>(static_cast<std::make_unsigned_t<CharType>>(TChar<CharType>::ToLower(Char))); }

	static int32 ClampToInt32(int64 Value)
	{
		// The minimum is written as -0x7fffffff - 1 because 0x80000000 does not fit a signed
		// 32-bit literal, and negating it as unsigned would give a positive number.
		return Value > 0x7fffffff ? 0x7fffffff : Value < -0x7fffffff - 1 ? -0x7fffffff - 1 : static_cast<int32>(Value);
	}

	// Tries Find at each position in turn and returns the first full match, or null when there is
	// none or either pointer is null.
	static const CharType* FindImpl(const CharType* String, const CharType* Find, bool bIgnoreCase)
	{
		if (!String || !Find)
		{
			return nullptr;
		}
		// Handled before the loop so that an empty Find also matches in an empty String, where the
		// loop would never run.
		if (!*Find)
		{
			return String;
		}
		for (; *String; ++String)
		{
			const CharType* A = String;
			const CharType* B = Find;
			while (*A && *B && (bIgnoreCase ? TChar<CharType>::ToLower(*A) == TChar<CharType>::ToLower(*B) : *A == *B))
			{
				++A;
				++B;
			}
			// Find is tested before the text so that a match ending exactly at the end counts, as
			// with "ab" in "cab".
			if (!*B)
			{
				return String;
			}
			// The text ran out before Find did, and later starts have even less text left. Looking
			// for "abc" in "xab" stops at the 'a'.
			if (!*A)
			{
				return nullptr;
			}
		}
		return nullptr;
	}
};

template<typename T>
const T* TCString<T>::Spc(int32 NumSpaces)
{
	static const T* Spaces = []()
	{
		// Static storage starts as zeros and the loop fills only the first 255 elements, so
		// Buffer[255] stays the terminator.
		static T Buffer[256];
		for (int32 Index = 0; Index < 255; ++Index)
		{
			Buffer[Index] = ' ';
		}
		return Buffer;
	}();
	NumSpaces = NumSpaces < 0 ? 0 : NumSpaces > 255 ? 255 : NumSpaces;
	// Points into the tail of the shared buffer, so nothing is allocated and the caller must not
	// free it. For 4 spaces the offset is 251, leaving four spaces and the terminator; a request
	// for 300 was cut to 255 above.
	return Spaces + 255 - NumSpaces;
}

template<typename T>
const T* TCString<T>::Tab(int32 NumTabs)
{
	static const T* Tabs = []()
	{
		static T Buffer[256];
		for (int32 Index = 0; Index < 255; ++Index)
		{
			Buffer[Index] = '\t';
		}
		return Buffer;
	}();
	NumTabs = NumTabs < 0 ? 0 : NumTabs > 255 ? 255 : NumTabs;
	// Works like Spc: the fewer tabs are wanted, the closer to the terminator the result starts.
	return Tabs + 255 - NumTabs;
}

using FCString = TCString<TCHAR>;
using FCStringAnsi = TCString<ANSICHAR>;
using FCStringWide = TCString<WIDECHAR>;
