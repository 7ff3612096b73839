/*
 * Text values pair a display string with a namespace, a key and flags, and let all of that be read
 * but not edited in place. Static factories build a value, and the inline queries then read
 * through the one shared reference, so passing texts around costs a reference rather than a string
 * copy. Changing case returns another text. The macros at the end are the short forms for
 * literals.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"

namespace ETextFlag
{
	// Each value is a separate bit, so several can be held together in the uint32 of the text data
	// and tested with a bitwise and.
	enum Type : uint32
	{
		Transient = 1 << 0,
		CultureInvariant = 1 << 1,
		ConvertedProperty = 1 << 2,
		Immutable = 1 << 3,
		InitializedFromString = 1 << 4,
	};
}

namespace ETextComparisonLevel
{
	enum Type
	{
		Default,
		Primary,
		Secondary,
		Tertiary,
		Quaternary,
		Quinary,
	};
}

// Localised text. The text data is immutable and shared: copies of an FText point at the same
// data, and every empty FText made by the default constructor shares the one empty text.
class FText
{
public:
	CORE_API FText();
	FText(const FText&) = default;
	FText(FText&&) = default;
	FText& operator=(const FText&) = default;
	FText& operator=(FText&&) = default;

	static CORE_API const FText& GetEmpty();

	static CORE_API FText FromString(const FString& String);
	static CORE_API FText FromString(FString&& String);
	static CORE_API FText FromName(const FName& Val);
	static CORE_API FText FromStringView(const TCHAR* String);
	static CORE_API FText AsCultureInvariant(const FString& String);
	static CORE_API FText AsCultureInvariant(FString&& String);
	static CORE_API FText AsCultureInvariant(FText Text);
	// A localisable literal; this engine has no translations, so it shows its source text.
	static CORE_API FText AsLocalizable_Advanced(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* String);
	static CORE_API FText AsNumber(int64 Value);
	static CORE_API FText AsNumber(double Value);

	// The reference points into the shared text data, so it stays valid only while some FText
	// still holds that data. Copy the string when the text may be a temporary.
	const FString& ToString() const { return Data->DisplayString; }
	CORE_API FString BuildSourceString() const;
	bool IsEmpty() const { return Data->DisplayString.IsEmpty(); }
	CORE_API bool IsEmptyOrWhitespace() const;
	bool IsTransient() const { return (Data->Flags & ETextFlag::Transient) != 0; }
	bool IsCultureInvariant() const { return (Data->Flags & ETextFlag::CultureInvariant) != 0; }
	bool IsFromStringTable() const { return false; }
	bool ShouldGatherForLocalization() const { return !IsCultureInvariant() && !IsTransient() && !IsEmpty(); }

	const FString& GetNamespace() const { return Data->Namespace; }
	const FString& GetKey() const { return Data->Key; }

	CORE_API FText ToUpper() const;
	CORE_API FText ToLower() const;

	// Equality looks at the display strings alone: texts with different keys or flags are equal
	// when they show the same characters. IdenticalTo is the stricter test, since equal strings in
	// two separate data blocks fail it.
	bool EqualTo(const FText& Other, ETextComparisonLevel::Type = ETextComparisonLevel::Default) const { return ToString().Equals(Other.ToString(), ESearchCase::CaseSensitive); }
	bool EqualToCaseIgnored(const FText& Other) const { return ToString().Equals(Other.ToString(), ESearchCase::IgnoreCase); }
	int32 CompareTo(const FText& Other) const { return ToString().Compare(Other.ToString(), ESearchCase::CaseSensitive); }
	int32 CompareToCaseIgnored(const FText& Other) const { return ToString().Compare(Other.ToString(), ESearchCase::IgnoreCase); }
	// True only when both share one text data.
	bool IdenticalTo(const FText& Other) const { return Data == Other.Data; }

	uint32 GetFlags() const { return Data->Flags; }

private:
	struct FTextData
	{
		FString DisplayString;
		FString Namespace;
		FString Key;
		uint32 Flags = 0;
	};

	// The const element type is what keeps sharing sound: a write through one FText would
	// otherwise show up in its copies.
	TSharedRef<const FTextData> Data;

	explicit FText(TSharedRef<const FTextData> InData)
		: Data(MoveTemp(InData))
	{
	}
	static FText Make(FString&& String, uint32 Flags, const TCHAR* Namespace = nullptr, const TCHAR* Key = nullptr);
};

#define NSLOCTEXT(InNamespace, InKey, InTextLiteral) FText::AsLocalizable_Advanced(TEXT(InNamespace), TEXT(InKey), TEXT(InTextLiteral))
// LOCTEXT_NAMESPACE has to be defined as a string literal wherever this macro is used, because it
// is looked up at the point of use.
#define LOCTEXT(InKey, InTextLiteral) FText::AsLocalizable_Advanced(TEXT(LOCTEXT_NAMESPACE), TEXT(InKey), TEXT(InTextLiteral))
// The temporary FString selects the rvalue overload of AsCultureInvariant.
#define INVTEXT(InTextLiteral) FText::AsCultureInvariant(FString(TEXT(InTextLiteral)))

inline FString LexToString(const FText& Text) { return Text.ToString(); }
