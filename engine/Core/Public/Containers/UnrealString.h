/*
 * Owns a growable character array and builds the string operations on it: construction from
 * several encodings, appending, path joining, searching, formatting and conversion to and from
 * numbers. Nearly everything reads text through operator* and Len, which hide the difference
 * between an array with no entries and one holding just a terminator. Operators taking a temporary
 * reuse its buffer, while those taking const references build a new string. The free functions at
 * the end connect the class to string views, hashed containers and generic text conversion.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/StringView.h"
#include "Misc/AssertionMacros.h"
#include "Misc/CString.h"
#include "Misc/Char.h"
#include "Misc/PrintfFormatter.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <type_traits>

// A string of UTF-16 code units. The character array holds a terminating zero whenever it is not
// empty. Equality, ordering and hashing ignore the case of ASCII letters, as in the engine.
class FString
{
public:
	using ElementType = TCHAR;

	FString() = default;
	FString(const FString&) = default;
	// Moving hands over the character array instead of copying it; noexcept lets containers that
	// check for it move strings when they grow.
	FString(FString&&) noexcept = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&&) noexcept = default;

	CORE_API FString(const TCHAR* Str);
	// One code unit per byte (the bytes are taken as Latin-1).
	CORE_API FString(const ANSICHAR* Str);
	// The separate character type is what tells UTF-8 text from the Latin-1 bytes of the overload
	// above; a plain char pointer picks the other one.
	CORE_API FString(const UTF8CHAR* Str);
	// The count comes before the pointer here, the reverse of FStringView's constructor and of
	// Append.
	CORE_API FString(int32 InCount, const TCHAR* InSrc);
	CORE_API FString(int32 InCount, const ANSICHAR* InSrc);
	CORE_API FString(int32 InCount, const UTF8CHAR* InSrc);
	CORE_API explicit FString(const TArray<TCHAR>& InCharArray);
	// Copies the viewed characters, so the string may outlive the view. Being explicit, it makes
	// that copy visible at the call.
	explicit FString(FStringView View)
		: FString(View.Len(), View.GetData())
	{
	}

	FString(const FString& Other, int32 ExtraSlack)
	{
		Data.Reserve(Other.Data.Num() + ExtraSlack);
		Data = Other.Data;
	}

	// A literal nullptr is refused at compile time rather than being weighed against the several
	// pointer constructors. A null held in a typed pointer variable is not caught by this.
	FString(TYPE_OF_NULLPTR) = delete;

	CORE_API FString& operator=(const TCHAR* Str);

	// Takes the pointer first and swaps the arguments for the counted constructor.
	static FString ConstructFromPtrSize(const TCHAR* Ptr, int32 Size) { return FString(Size, Ptr); }

	// Never returns null: with no array it points at a static empty string, so the result can go
	// straight to functions that need terminated text. The pointer goes stale once the string is
	// changed or destroyed.
	FORCEINLINE const TCHAR* operator*() const { return Data.Num() ? Data.GetData() : TEXT(""); }

	// Callers that edit the array must leave it empty or ending in a zero. Len subtracts one
	// without looking, so the three characters of "cat" without a terminator would count as length
	// 2.
	FORCEINLINE TArray<TCHAR>& GetCharArray() { return Data; }
	FORCEINLINE const TArray<TCHAR>& GetCharArray() const { return Data; }

	// The terminator is not counted: "cat" has 4 entries and length 3. The test for zero entries
	// keeps an unallocated string from reporting -1.
	FORCEINLINE int32 Len() const { return Data.Num() ? Data.Num() - 1 : 0; }
	// Covers both empty forms, no entries at all and a lone terminator.
	FORCEINLINE bool IsEmpty() const { return Data.Num() <= 1; }
	FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }
	FORCEINLINE SIZE_T GetAllocatedSize() const { return Data.GetAllocatedSize(); }

	FORCEINLINE TCHAR& operator[](int32 Index)
	{
		// The terminator's position, Len(), is out of range here, so indexing cannot overwrite it
		// while checks are enabled.
		checkf(IsValidIndex(Index), TEXT("String index out of bounds: %d into a string of length %d"), Index, Len());
		return Data.GetData()[Index];
	}

	FORCEINLINE const TCHAR& operator[](int32 Index) const
	{
		checkf(IsValidIndex(Index), TEXT("String index out of bounds: %d into a string of length %d"), Index, Len());
		return Data.GetData()[Index];
	}

	TCHAR* begin() { return Data.GetData(); }
	const TCHAR* begin() const { return Data.GetData(); }
	// Stops at the terminator, so range-based loops do not see it. With no entries it equals
	// begin(), which makes the loop run zero times.
	TCHAR* end() { return Data.Num() ? Data.GetData() + Data.Num() - 1 : Data.GetData(); }
	const TCHAR* end() const { return Data.Num() ? Data.GetData() + Data.Num() - 1 : Data.GetData(); }

	void Empty(int32 Slack = 0) { Data.Empty(Slack); }
	void Reset(int32 NewReservedSize = 0)
	{
		// Adds room for the terminator to a positive request; zero or less asks for no room at
		// all.
		Data.Reset(NewReservedSize > 0 ? NewReservedSize + 1 : 0);
	}
	// The count is in characters without the terminator, which the extra one makes room for.
	void Reserve(int32 CharacterCount) { Data.Reserve(CharacterCount + 1); }
	void Shrink() { Data.Shrink(); }

	CORE_API FString& Append(const TCHAR* Str, int32 Count);
	FString& Append(const TCHAR* Str) { return Append(Str, FCString::Strlen(Str)); }
	// Uses the stored length, so zeros inside Str are copied too, unlike the pointer overload,
	// which stops at the first one.
	FString& Append(const FString& Str) { return Append(Str.Data.GetData(), Str.Len()); }
	FString& Append(FStringView Str) { return Append(Str.GetData(), Str.Len()); }
	CORE_API FString& AppendChar(TCHAR InChar);
	CORE_API FString& AppendChars(const TCHAR* Str, int32 Count);
	CORE_API void AppendInt(int32 InNum);

	FString& operator+=(const TCHAR* Str) { return Append(Str); }
	FString& operator+=(const FString& Str) { return Append(Str); }
	FString& operator+=(TCHAR InChar) { return AppendChar(InChar); }
	FString& operator+=(FStringView Str) { return Append(Str); }

	// Joins with a "/" unless this string is empty, already ends in "/" or "\", or Str begins with "/".
	CORE_API void PathAppend(const TCHAR* Str, int32 StrLength);
	void PathAppend(const FString& Str) { PathAppend(*Str, Str.Len()); }

	FString& operator/=(const TCHAR* Str)
	{
		PathAppend(Str, FCString::Strlen(Str));
		return *this;
	}

	FString& operator/=(const FString& Str)
	{
		PathAppend(*Str, Str.Len());
		return *this;
	}

	// Widens the narrow text into a temporary string first, one code unit per byte, then joins it
	// like the others.
	FString& operator/=(const ANSICHAR* Str) { return *this /= FString(Str); }

	CORE_API void InsertAt(int32 Index, TCHAR Character);
	CORE_API void InsertAt(int32 Index, const FString& Characters);
	CORE_API void RemoveAt(int32 Index, int32 Count = 1, EAllowShrinking AllowShrinking = EAllowShrinking::Yes);
	// Maps the older style of flag onto the enum. It has no default arguments, so shorter calls go
	// to the overload above.
	void RemoveAt(int32 Index, int32 Count, bool bAllowShrinking) { RemoveAt(Index, Count, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No); }

	CORE_API bool RemoveFromStart(const TCHAR* InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	CORE_API bool RemoveFromStart(const FString& InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	CORE_API bool RemoveFromEnd(const TCHAR* InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	CORE_API bool RemoveFromEnd(const FString& InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	// Counts are clamped to the string, so no call reads outside it.
	CORE_API FString Left(int32 Count) const;
	CORE_API FString LeftChop(int32 Count) const;
	CORE_API FString Right(int32 Count) const;
	CORE_API FString RightChop(int32 Count) const;
	CORE_API FString Mid(int32 Start, int32 Count = 0x7fffffff) const;
	// The shortened text is built as a separate string and then assigned, so pointers into the old
	// characters must not be kept. The other inline slicing methods work the same way.
	void LeftInline(int32 Count, EAllowShrinking = EAllowShrinking::Yes) { *this = Left(Count); }
	void LeftChopInline(int32 Count, EAllowShrinking = EAllowShrinking::Yes) { *this = LeftChop(Count); }
	void RightInline(int32 Count, EAllowShrinking = EAllowShrinking::Yes) { *this = Right(Count); }
	void RightChopInline(int32 Count, EAllowShrinking = EAllowShrinking::Yes) { *this = RightChop(Count); }
	void MidInline(int32 Start, int32 Count = 0x7fffffff, EAllowShrinking = EAllowShrinking::Yes) { *this = Mid(Start, Count); }

	// FromStart searches from StartPosition on; FromEnd finds the last match that begins before
	// StartPosition (the whole string when StartPosition is INDEX_NONE).
	CORE_API int32 Find(const TCHAR* SubStr, int32 SubStrLen, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;

	int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const
	{
		// Null is answered with INDEX_NONE before Strlen can read it. The Contains overload taking
		// a pointer inherits this and returns false.
		return SubStr ? Find(SubStr, FCString::Strlen(SubStr), SearchCase, SearchDir, StartPosition) : INDEX_NONE;
	}

	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const
	{
		// Passes the stored length, so a search text containing zeros is used whole.
		return Find(*SubStr, SubStr.Len(), SearchCase, SearchDir, StartPosition);
	}

	bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}

	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}

	CORE_API bool FindChar(TCHAR InChar, int32& Index) const;
	CORE_API bool FindLastChar(TCHAR InChar, int32& Index) const;

	// Count is an exclusive end: with 3, positions 2, 1 and 0 are tested in that order. Passing a
	// returned index back as Count continues the search to the left of that match.
	template<typename PredicateType>
	int32 FindLastCharByPredicate(PredicateType Pred, int32 Count) const
	{
		check(Count >= 0 && Count <= Len());
		for (int32 Index = Count - 1; Index >= 0; --Index)
		{
			if (Pred(Data.GetData()[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template<typename PredicateType>
	int32 FindLastCharByPredicate(PredicateType Pred) const
	{
		return FindLastCharByPredicate(Pred, Len());
	}

	// The default is case-sensitive, unlike operator==: "Abc" and "abc" are equal under the
	// operator but not here. The same goes for Compare and operator<.
	CORE_API bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	CORE_API int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	CORE_API bool StartsWith(const TCHAR* InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	CORE_API bool StartsWith(const FString& InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	CORE_API bool EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	CORE_API bool EndsWith(const FString& InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	// '*' matches any run of characters, '?' any one character.
	CORE_API bool MatchesWildcard(const TCHAR* Wildcard, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool MatchesWildcard(const FString& Wildcard, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return MatchesWildcard(*Wildcard, SearchCase); }

	// Splits at the first (or last) occurrence of InS; false, leaving the outputs alone, when it is absent.
	CORE_API bool Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	// Empties OutArray, then splits at every (case-sensitive) occurrence of the delimiter; with
	// InCullEmpty, empty parts are dropped. An empty delimiter yields no parts.
	CORE_API int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* pchDelim, bool InCullEmpty = true) const;
	CORE_API int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims, bool InCullEmpty = true) const;
	CORE_API int32 ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* pchExtraDelim = nullptr, bool InCullEmpty = true) const;
	CORE_API int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool InCullEmpty = true) const;

	// Replaces every non-overlapping occurrence, scanning left to right; the inserted text is not
	// searched again. An empty From changes nothing.
	CORE_API FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const&;
	// Overload chosen when the string is a temporary or has been passed through MoveTemp; a named
	// string uses the const version and is left unchanged. The case and trimming methods below are
	// paired in the same way.
	CORE_API FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) &&;
	CORE_API int32 ReplaceInline(const TCHAR* SearchText, const TCHAR* ReplacementText, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	CORE_API void ReplaceCharInline(TCHAR SearchChar, TCHAR ReplacementChar, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	// Only the ASCII letters change case.
	CORE_API FString ToUpper() const&;
	CORE_API FString ToUpper() &&;
	CORE_API void ToUpperInline();
	CORE_API FString ToLower() const&;
	CORE_API FString ToLower() &&;
	CORE_API void ToLowerInline();

	CORE_API FString TrimStart() const&;
	CORE_API FString TrimStart() &&;
	CORE_API void TrimStartInline();
	CORE_API FString TrimEnd() const&;
	CORE_API FString TrimEnd() &&;
	CORE_API void TrimEndInline();
	CORE_API FString TrimStartAndEnd() const&;
	CORE_API FString TrimStartAndEnd() &&;
	CORE_API void TrimStartAndEndInline();
	CORE_API FString TrimQuotes(bool* bQuotesRemoved = nullptr) const;
	CORE_API void TrimCharInline(TCHAR CharacterToTrim, bool* bCharRemoved);

	CORE_API FString LeftPad(int32 ChCount) const;
	CORE_API FString RightPad(int32 ChCount) const;

	CORE_API FString Reverse() const;
	CORE_API void ReverseString();

	CORE_API bool IsNumeric() const;
	bool ToBool() const { return FCString::ToBool(**this); }

	static CORE_API FString Chr(TCHAR Ch);
	static CORE_API FString ChrN(int32 NumCharacters, TCHAR Char);
	static CORE_API FString FromInt(int32 Num);
	// The shortest "%f" form with at least InMinFractionalDigits digits after the point.
	static CORE_API FString SanitizeFloat(double InFloat, const int32 InMinFractionalDigits = 1);

	template<typename RangeType>
	static FString Join(const RangeType& Range, const TCHAR* Separator)
	{
		FString Result;
		// A flag, rather than a test for an empty Result, decides on the separator so that empty
		// elements keep their place: "" and "a" joined with "," give ",a". An empty range gives an
		// empty string.
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			if (!bFirst)
			{
				Result += Separator;
			}
			bFirst = false;
			Result += Element;
		}
		return Result;
	}

	// Like Join, but appends what Proj returns, calling it once per element in range order. That
	// makes it usable for elements that cannot be appended to a string themselves.
	template<typename RangeType, typename ProjectionType>
	static FString JoinBy(const RangeType& Range, const TCHAR* Separator, ProjectionType Proj)
	{
		FString Result;
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			if (!bFirst)
			{
				Result += Separator;
			}
			bFirst = false;
			Result += Proj(Element);
		}
		return Result;
	}

	// Fmt is taken by reference so that a literal keeps its array type for the check below.
	// Arguments are taken by value, so array arguments decay to pointers.
	template<typename FmtType, typename... Types>
	static FString Printf(const FmtType& Fmt, Types... Args)
	{
		// Catches a narrow literal at compile time. An FString fails too, since it has no
		// conversion to a pointer; dereference it with * instead.
		static_assert(std::is_convertible_v<const FmtType&, const TCHAR*>, "Formatting string must be a TCHAR array");
		// The extra zero at the end keeps the array from having no entries when there are no
		// arguments, which C++ does not allow. It is not counted: two arguments give three entries
		// but a count of 2.
		const FPrintfArg Packed[] = {FPrintfArg::Make(Args)..., FPrintfArg::Make(0)};
		FString Result;
		Result.AppendFormatted(Fmt, Packed, sizeof...(Types));
		return Result;
	}

	// Packs its arguments exactly as Printf does, but writes onto the end of this string and
	// returns it for chaining.
	template<typename FmtType, typename... Types>
	FString& Appendf(const FmtType& Fmt, Types... Args)
	{
		static_assert(std::is_convertible_v<const FmtType&, const TCHAR*>, "Formatting string must be a TCHAR array");
		const FPrintfArg Packed[] = {FPrintfArg::Make(Args)..., FPrintfArg::Make(0)};
		AppendFormatted(Fmt, Packed, sizeof...(Types));
		return *this;
	}

	// NumArgs is the number of real arguments, so the filler entry added by the two templates
	// above lies just past it.
	CORE_API void AppendFormatted(const TCHAR* Format, const FPrintfArg* Args, int32 NumArgs);

	// Both operands stay untouched and the result is a new string built from the two known
	// lengths.
	friend FString operator+(const FString& Lhs, const FString& Rhs) { return Concat(*Lhs, Lhs.Len(), *Rhs, Rhs.Len()); }
	// Appends into the temporary's own buffer. In A + B + C the first addition creates a string
	// and the second extends it, so a chain does not copy the whole left part at each step.
	friend FString operator+(FString&& Lhs, const FString& Rhs) { return MoveTemp(Lhs.Append(Rhs)); }
	friend FString operator+(const FString& Lhs, const TCHAR* Rhs) { return Concat(*Lhs, Lhs.Len(), Rhs, FCString::Strlen(Rhs)); }
	friend FString operator+(FString&& Lhs, const TCHAR* Rhs) { return MoveTemp(Lhs.Append(Rhs)); }
	friend FString operator+(const TCHAR* Lhs, const FString& Rhs) { return Concat(Lhs, FCString::Strlen(Lhs), *Rhs, Rhs.Len()); }
	// Here the temporary is on the right, so the left text is inserted at its front and its
	// existing characters shift up to make room.
	friend FString operator+(const TCHAR* Lhs, FString&& Rhs)
	{
		Rhs.InsertAt(0, FString(Lhs));
		return MoveTemp(Rhs);
	}

	// Works on a copy of Lhs and leaves the separator rule to PathAppend. The overloads taking a
	// temporary join in place instead and move the result out.
	friend FString operator/(const FString& Lhs, const TCHAR* Rhs)
	{
		FString Result(Lhs);
		Result /= Rhs;
		return Result;
	}

	friend FString operator/(FString&& Lhs, const TCHAR* Rhs)
	{
		Lhs /= Rhs;
		return MoveTemp(Lhs);
	}

	friend FString operator/(const FString& Lhs, const FString& Rhs)
	{
		FString Result(Lhs);
		Result /= Rhs;
		return Result;
	}

	friend FString operator/(FString&& Lhs, const FString& Rhs)
	{
		Lhs /= Rhs;
		return MoveTemp(Lhs);
	}

	friend FString operator/(const TCHAR* Lhs, const FString& Rhs)
	{
		FString Result(Lhs);
		Result /= Rhs;
		return Result;
	}

	// Case must be ignored explicitly because Equals defaults to the opposite.
	friend bool operator==(const FString& Lhs, const FString& Rhs) { return Lhs.Equals(Rhs, ESearchCase::IgnoreCase); }
	// A null pointer is treated as an empty string, so comparing an empty string with null gives
	// true. Stricmp works on terminated text and so stops at the first zero.
	friend bool operator==(const FString& Lhs, const TCHAR* Rhs) { return FCString::Stricmp(*Lhs, Rhs ? Rhs : TEXT("")) == 0; }
	friend bool operator==(const TCHAR* Lhs, const FString& Rhs) { return Rhs == Lhs; }
	friend bool operator!=(const FString& Lhs, const FString& Rhs) { return !(Lhs == Rhs); }
	friend bool operator!=(const FString& Lhs, const TCHAR* Rhs) { return !(Lhs == Rhs); }
	friend bool operator!=(const TCHAR* Lhs, const FString& Rhs) { return !(Rhs == Lhs); }
	// The four ordering operators share one comparison with the same case rule as operator==, so
	// two strings that differ just in ASCII case are neither less nor greater.
	friend bool operator<(const FString& Lhs, const FString& Rhs) { return Lhs.Compare(Rhs, ESearchCase::IgnoreCase) < 0; }
	friend bool operator<=(const FString& Lhs, const FString& Rhs) { return Lhs.Compare(Rhs, ESearchCase::IgnoreCase) <= 0; }
	friend bool operator>(const FString& Lhs, const FString& Rhs) { return Lhs.Compare(Rhs, ESearchCase::IgnoreCase) > 0; }
	friend bool operator>=(const FString& Lhs, const FString& Rhs) { return Lhs.Compare(Rhs, ESearchCase::IgnoreCase) >= 0; }

private:
	// Holds either no entries or the text plus one terminating zero. Code in this class that
	// changes the array has to restore that form before returning.
	TArray<TCHAR> Data;

	// Lengths are passed in so that operator+ can use the stored ones; for a plain pointer the
	// caller measures it first.
	static CORE_API FString Concat(const TCHAR* Lhs, int32 LhsLen, const TCHAR* Rhs, int32 RhsLen);
};

// Case-insensitive, consistent with operator==.
CORE_API uint32 GetTypeHash(const FString& S);

// Together with GetNum this lets an FString convert to a string view; the view's constructor finds
// the pair through the argument's type. The view points into the string, so changing or destroying
// the string invalidates it.
inline const TCHAR* GetData(const FString& String) { return *String; }
inline int32 GetNum(const FString& String) { return String.Len(); }

// Key rules for hashed containers in which "Abc" and "abc" must be separate keys. They have to be
// named explicitly, because the string's own operator== and GetTypeHash treat the two as the same.
struct FStringCaseSensitiveKeyFuncs
{
	using KeyInitType = const FString&;
	using ElementInitType = const FString&;
	static constexpr bool bAllowDuplicateKeys = false;
	// The element is its own key and is returned by reference, so no string is copied during a
	// lookup.
	static KeyInitType GetSetKey(ElementInitType Element) { return Element; }
	// Keys that match here must also hash alike, so a change to this comparison has to be kept in
	// step with GetKeyHash.
	static bool Matches(KeyInitType A, KeyInitType B) { return A.Equals(B, ESearchCase::CaseSensitive); }
	static CORE_API uint32 GetKeyHash(KeyInitType Key);
};

CORE_API FString BytesToHex(const uint8* Bytes, int32 Count);
// OutBytes comes without a size, so the caller has to provide a buffer large enough for the
// decoded text.
CORE_API int32 HexToBytes(const FString& HexString, uint8* OutBytes);

inline FString LexToString(const FString& Value) { return Value; }
// This overload is needed: without it a character pointer would convert to bool, a built-in
// conversion preferred over constructing an FString, and text would come out as "true".
inline FString LexToString(const TCHAR* Value) { return FString(Value); }
inline FString LexToString(bool Value) { return Value ? FString(TEXT("true")) : FString(TEXT("false")); }
CORE_API FString LexToString(int64 Value);
CORE_API FString LexToString(uint64 Value);
CORE_API FString LexToString(double Value);
// The 32-bit overloads widen and forward, so a value prints the same in either width: -5 stays -5
// when sign-extended, and unsigned values are extended with zeros.
inline FString LexToString(int32 Value) { return LexToString(static_cast<int64>(Value)); }
inline FString LexToString(uint32 Value) { return LexToString(static_cast<uint64>(Value)); }
inline FString LexToString(float Value) { return LexToString(static_cast<double>(Value)); }

// The target type selects the parser, which lets templates read a value without naming its type.
// This set mirrors the LexToString overloads for numbers, bool and FString.
inline void LexFromString(FString& OutValue, const TCHAR* Buffer) { OutValue = Buffer; }
inline void LexFromString(int32& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atoi(Buffer); }
inline void LexFromString(int64& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atoi64(Buffer); }
// The base is fixed at 10, so a leading zero does not switch to octal. The null argument means the
// position where parsing stopped is not reported.
inline void LexFromString(uint32& OutValue, const TCHAR* Buffer) { OutValue = static_cast<uint32>(FCString::Strtoui64(Buffer, nullptr, 10)); }
inline void LexFromString(uint64& OutValue, const TCHAR* Buffer) { OutValue = FCString::Strtoui64(Buffer, nullptr, 10); }
inline void LexFromString(float& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atof(Buffer); }
inline void LexFromString(double& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atod(Buffer); }
inline void LexFromString(bool& OutValue, const TCHAR* Buffer) { OutValue = FCString::ToBool(Buffer); }
