#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

enum EName : uint32
{
	NAME_None = 0,
};

enum EFindName
{
	FNAME_Find,
	FNAME_Add,
	FNAME_Replace_Not_Safe_For_Threading,
};

#define NAME_NO_NUMBER_INTERNAL 0
#define NAME_INTERNAL_TO_EXTERNAL(x) ((x) - 1)
#define NAME_EXTERNAL_TO_INTERNAL(x) ((x) + 1)
#define NAME_SIZE 1024

// An interned, case-insensitive name: an index into a global table of plain names plus a number.
// A trailing "_<digits>" (without a leading zero) is kept as the number, so "Foo_3" is the plain
// name "Foo" with number 4. The table keeps the first spelling it saw for display and is safe to
// use from any thread.
class FName
{
public:
	constexpr FName() = default;
	constexpr FName(EName) {}
	FName(const TCHAR* Name, EFindName FindType = FNAME_Add) { Init(Name, Name ? FCString::Strlen(Name) : 0, FindType, true); }
	FName(const ANSICHAR* Name, EFindName FindType = FNAME_Add) { InitAnsi(Name, Name ? static_cast<int32>(std::char_traits<ANSICHAR>::length(Name)) : 0, FindType); }
	FName(int32 Len, const TCHAR* Name, EFindName FindType = FNAME_Add) { Init(Name, Len, FindType, true); }
	explicit FName(const FString& Name, EFindName FindType = FNAME_Add) { Init(*Name, Name.Len(), FindType, true); }
	FName(const TCHAR* Name, int32 InNumber, EFindName FindType = FNAME_Add)
	{
		Init(Name, Name ? FCString::Strlen(Name) : 0, FindType, false);
		if (ComparisonIndex != 0 || InNumber != NAME_NO_NUMBER_INTERNAL)
		{
			Number = InNumber;
		}
	}
	FName(FName Other, int32 InNumber)
		: ComparisonIndex(Other.ComparisonIndex), Number(InNumber)
	{
	}
	FName(EName Name, int32 InNumber)
		: ComparisonIndex(static_cast<uint32>(Name)), Number(InNumber)
	{
	}

	bool IsNone() const { return ComparisonIndex == 0 && Number == NAME_NO_NUMBER_INTERNAL; }
	bool IsValid() const { return true; }

	int32 GetNumber() const { return Number; }
	void SetNumber(int32 NewNumber) { Number = NewNumber; }
	uint32 GetComparisonIndex() const { return ComparisonIndex; }
	uint32 GetDisplayIndex() const { return ComparisonIndex; }

	CORE_API FString ToString() const;
	CORE_API void ToString(FString& Out) const;
	CORE_API void AppendString(FString& Out) const;
	CORE_API FString GetPlainNameString() const;
	CORE_API uint32 GetStringLength() const;

	bool operator==(FName Other) const { return ComparisonIndex == Other.ComparisonIndex && Number == Other.Number; }
	bool operator!=(FName Other) const { return !(*this == Other); }
	bool operator==(EName Other) const { return *this == FName(Other); }
	bool operator!=(EName Other) const { return !(*this == Other); }
	CORE_API bool operator==(const TCHAR* Other) const;
	bool operator!=(const TCHAR* Other) const { return !(*this == Other); }

	bool IsEqual(FName Other) const { return *this == Other; }

	// Alphabetical, ignoring case, numbers compared last.
	CORE_API int32 Compare(FName Other) const;
	bool LexicalLess(FName Other) const { return Compare(Other) < 0; }
	// Order of the table indices: fast, stable during the run, but not alphabetical.
	bool FastLess(FName Other) const { return ComparisonIndex != Other.ComparisonIndex ? ComparisonIndex < Other.ComparisonIndex : Number < Other.Number; }
	bool operator<(FName Other) const { return LexicalLess(Other); }
	bool operator>(FName Other) const { return Other.LexicalLess(*this); }

	friend uint32 GetTypeHash(FName Name) { return HashCombineFast(Name.ComparisonIndex * 0x9E3779B1u, static_cast<uint32>(Name.Number)); }

	static CORE_API FString NameToDisplayString(const FString& InDisplayName, bool bIsBool);
	static CORE_API int32 GetNumNames();

private:
	uint32 ComparisonIndex = 0;
	int32 Number = NAME_NO_NUMBER_INTERNAL;

	CORE_API void Init(const TCHAR* Name, int32 Len, EFindName FindType, bool bSplitNumber);
	CORE_API void InitAnsi(const ANSICHAR* Name, int32 Len, EFindName FindType);
};

struct FNameLexicalLess
{
	bool operator()(FName A, FName B) const { return A.LexicalLess(B); }
};

struct FNameFastLess
{
	bool operator()(FName A, FName B) const { return A.FastLess(B); }
};

inline FString LexToString(FName Name) { return Name.ToString(); }
inline void LexFromString(FName& Name, const TCHAR* Str) { Name = FName(Str); }

// A name given by its literal, found or added in the table each time it is turned into an FName.
class FLazyName
{
public:
	constexpr FLazyName(const TCHAR* InLiteral)
		: Literal(InLiteral)
	{
	}
	operator FName() const { return FName(Literal); }
	FName Resolve() const { return FName(Literal); }
	bool operator==(FName Other) const { return Resolve() == Other; }

private:
	const TCHAR* Literal;
};
