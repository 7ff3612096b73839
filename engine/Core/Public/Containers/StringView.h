/*
 * Wraps a pointer and a length so that text can be sliced, trimmed, compared and searched without
 * copying. Slicing methods clamp their counts and return another view into the same characters,
 * and the inline forms simply assign that result back. Comparisons and searches go through Fold,
 * which applies the case rule one character at a time. Named comparisons (Equals, Compare) default
 * to case-sensitive, while the operators and the prefix, suffix and substring searches ignore case
 * by default.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Misc/CString.h"
#include "Misc/Char.h"

#include <type_traits>

namespace UE::Core::Private
{
	// These wrappers sit outside TStringView because its own GetData member would hide the free
	// functions inside the class. Here the call is resolved through the argument's namespace, so a
	// type can supply GetData and GetNum after this header.
	template<typename RangeType>
	auto RangeData(const RangeType& Range) -> decltype(GetData(Range))
	{
		return GetData(Range);
	}

	template<typename RangeType>
	auto RangeNum(const RangeType& Range) -> decltype(GetNum(Range))
	{
		return GetNum(Range);
	}
}

// A non-owning view of characters, not necessarily zero-terminated; it must not outlive them.
template<typename CharType>
class TStringView
{
public:
	using ElementType = CharType;

	constexpr TStringView() = default;
	// Scans for the terminator; a null pointer gives an empty view.
	constexpr TStringView(const CharType* InData)
		: DataPtr(InData), Size(InData ? TCString<CharType>::Strlen(InData) : 0)
	{
	}
	// The length is taken as given, with no scan, so the text may contain zeros or lack a
	// terminator.
	constexpr TStringView(const CharType* InData, int32 InSize)
		: DataPtr(InData), Size(InSize)
	{
	}
	// Any contiguous character range with GetData and GetNum, such as FString.
	template<typename RangeType, typename = std::enable_if_t<std::is_class_v<RangeType> && !std::is_same_v<RangeType, TStringView> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<decltype(UE::Core::Private::RangeData(std::declval<const RangeType&>()))>>, CharType>>, typename = decltype(UE::Core::Private::RangeNum(std::declval<const RangeType&>()))>
	TStringView(const RangeType& Range)
		: DataPtr(UE::Core::Private::RangeData(Range)), Size(static_cast<int32>(UE::Core::Private::RangeNum(Range)))
	{
	}

	constexpr const CharType* GetData() const { return DataPtr; }
	constexpr int32 Len() const { return Size; }
	constexpr bool IsEmpty() const { return Size == 0; }
	constexpr bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Size; }

	const CharType& operator[](int32 Index) const
	{
		checkf(IsValidIndex(Index), TEXT("String view index out of bounds: %d into %d"), Index, Size);
		return DataPtr[Index];
	}

	constexpr TStringView Left(int32 Count) const { return TStringView(DataPtr, Clamp(Count)); }
	constexpr TStringView LeftChop(int32 Count) const { return TStringView(DataPtr, Size - Clamp(Count)); }
	// Both the start and the length use the clamped count: Right(9) on 4 characters returns all 4,
	// and Right(-1) an empty view at the end.
	constexpr TStringView Right(int32 Count) const { return TStringView(DataPtr + Size - Clamp(Count), Clamp(Count)); }
	constexpr TStringView RightChop(int32 Count) const { return TStringView(DataPtr + Clamp(Count), Size - Clamp(Count)); }
	constexpr TStringView Mid(int32 Position, int32 Count = 0x7fffffff) const
	{
		const int32 Start = Clamp(Position);
		// The end is computed from the unclamped Position, in 64 bits so the default Count cannot
		// overflow. On 6 characters, Mid(-2, 5) covers positions -2 to 3 and so returns the first
		// 3; Mid(4, 5) returns the last 2.
		const int64 End = static_cast<int64>(Position) + (Count < 0 ? 0 : Count);
		const int32 Stop = static_cast<int32>(End < Start ? Start : End > Size ? Size : End);
		return TStringView(DataPtr + Start, Stop - Start);
	}
	void LeftInline(int32 Count) { *this = Left(Count); }
	void LeftChopInline(int32 Count) { *this = LeftChop(Count); }
	void RightInline(int32 Count) { *this = Right(Count); }
	void RightChopInline(int32 Count) { *this = RightChop(Count); }
	void RemovePrefix(int32 Count) { *this = RightChop(Count); }
	void RemoveSuffix(int32 Count) { *this = LeftChop(Count); }

	TStringView TrimStart() const
	{
		int32 Start = 0;
		while (Start < Size && TChar<CharType>::IsWhitespace(DataPtr[Start]))
		{
			++Start;
		}
		return RightChop(Start);
	}

	TStringView TrimEnd() const
	{
		int32 End = Size;
		while (End > 0 && TChar<CharType>::IsWhitespace(DataPtr[End - 1]))
		{
			--End;
		}
		return Left(End);
	}

	// For text that is all whitespace, TrimStart already leaves an empty view and TrimEnd stops at
	// once.
	TStringView TrimStartAndEnd() const { return TrimStart().TrimEnd(); }

	bool Equals(TStringView Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const
	{
		// The lengths are compared first, so RangeEquals never runs past the shorter view.
		return Size == Other.Size && RangeEquals(DataPtr, Other.DataPtr, Size, SearchCase);
	}

	// Only the sign is meaningful to callers that sort: the first differing character decides, and
	// otherwise the shorter view comes first, so "ab" against "abc" gives -1.
	int32 Compare(TStringView Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const
	{
		const int32 Common = Size < Other.Size ? Size : Other.Size;
		for (int32 Index = 0; Index < Common; ++Index)
		{
			const int32 Diff = static_cast<int32>(Fold(DataPtr[Index], SearchCase)) - static_cast<int32>(Fold(Other.DataPtr[Index], SearchCase));
			if (Diff != 0)
			{
				return Diff;
			}
		}
		return Size - Other.Size;
	}

	bool StartsWith(TStringView Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return Prefix.Size <= Size && RangeEquals(DataPtr, Prefix.DataPtr, Prefix.Size, SearchCase);
	}

	bool EndsWith(TStringView Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		// The length test must precede the pointer arithmetic, which would otherwise begin before
		// the view.
		return Suffix.Size <= Size && RangeEquals(DataPtr + Size - Suffix.Size, Suffix.DataPtr, Suffix.Size, SearchCase);
	}

	int32 Find(TStringView Search, int32 StartPosition = 0, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		// A negative start counts as 0. An empty Search matches at the start position if that is
		// within the view or at its end.
		for (int32 Index = StartPosition < 0 ? 0 : StartPosition; Index + Search.Size <= Size; ++Index)
		{
			if (RangeEquals(DataPtr + Index, Search.DataPtr, Search.Size, SearchCase))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	bool Contains(TStringView Search, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return Find(Search, 0, SearchCase) != INDEX_NONE; }

	bool FindChar(CharType InChar, int32& OutIndex) const
	{
		// OutIndex doubles as the loop counter, so it is overwritten even on failure, where it
		// ends as INDEX_NONE. The match is exact in case.
		for (OutIndex = 0; OutIndex < Size; ++OutIndex)
		{
			if (DataPtr[OutIndex] == InChar)
			{
				return true;
			}
		}
		OutIndex = INDEX_NONE;
		return false;
	}

	bool FindLastChar(CharType InChar, int32& OutIndex) const
	{
		for (OutIndex = Size - 1; OutIndex >= 0; --OutIndex)
		{
			if (DataPtr[OutIndex] == InChar)
			{
				return true;
			}
		}
		OutIndex = INDEX_NONE;
		return false;
	}

	constexpr const CharType* begin() const { return DataPtr; }
	constexpr const CharType* end() const { return DataPtr + Size; }

	// Ignores case, like FString's operator==.
	friend bool operator==(TStringView Lhs, TStringView Rhs) { return Lhs.Equals(Rhs, ESearchCase::IgnoreCase); }
	friend bool operator!=(TStringView Lhs, TStringView Rhs) { return !(Lhs == Rhs); }
	friend bool operator<(TStringView Lhs, TStringView Rhs) { return Lhs.Compare(Rhs, ESearchCase::IgnoreCase) < 0; }

private:
	const CharType* DataPtr = nullptr;
	int32 Size = 0;

	// Limits a count to 0..Size; the slicing methods depend on it to stay inside the characters.
	constexpr int32 Clamp(int32 Count) const { return Count < 0 ? 0 : Count > Size ? Size : Count; }

	static CharType Fold(CharType Char, ESearchCase::Type SearchCase) { return SearchCase == ESearchCase::IgnoreCase ? TChar<CharType>::ToLower(Char) : Char; }

	// Checks no lengths itself: callers make sure both ranges hold Count characters. A zero Count
	// is a match, so an empty prefix or suffix fits any view.
	static bool RangeEquals(const CharType* A, const CharType* B, int32 Count, ESearchCase::Type SearchCase)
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
};

using FStringView = TStringView<TCHAR>;
using FWideStringView = TStringView<WIDECHAR>;
using FAnsiStringView = TStringView<ANSICHAR>;
using FUtf8StringView = TStringView<UTF8CHAR>;

// The array count includes the literal's terminator, hence the minus one. The length is known
// without a scan, and the argument must be a literal because TEXT is applied to it.
#define TEXTVIEW(str) FStringView(TEXT(str), static_cast<int32>(UE_ARRAY_COUNT(TEXT(str)) - 1))
#define ANSITEXTVIEW(str) FAnsiStringView(str, static_cast<int32>(UE_ARRAY_COUNT(str) - 1))
