/*
 * Builds texts as shared, constant data blocks holding a string, a namespace, a key and flags. The
 * factories differ mainly in the flags they give to Make, and operations that change the string
 * produce a new text, leaving the source alone. Numbers are formatted the same way whatever the
 * current culture.
 */
#include "Internationalization/Text.h"

// Default texts share the block of the one empty text, so creating them allocates nothing after
// the first.
FText::FText()
	: Data(GetEmpty().Data)
{
}

const FText& FText::GetEmpty()
{
	// Built straight from data, since the default constructor calls GetEmpty and would re-enter
	// this initialisation.
	static const FText Empty(MakeShared<const FTextData>(FTextData{FString(), FString(), FString(), ETextFlag::Immutable}));
	return Empty;
}

FText FText::Make(FString&& String, uint32 Flags, const TCHAR* Namespace, const TCHAR* Key)
{
	FTextData NewData{MoveTemp(String), FString(Namespace), FString(Key), Flags};
	return FText(MakeShared<const FTextData>(MoveTemp(NewData)));
}

FText FText::FromString(const FString& String)
{
	// The explicit copy selects the rvalue overload; passing String itself would call this
	// function again without end.
	return FromString(FString(String));
}

FText FText::FromString(FString&& String)
{
	const bool bEmpty = String.IsEmpty();
	return Make(MoveTemp(String), ETextFlag::InitializedFromString | (bEmpty ? static_cast<uint32>(ETextFlag::CultureInvariant) : 0u));
}

FText FText::FromName(const FName& Val)
{
	return FromString(Val.ToString());
}

FText FText::FromStringView(const TCHAR* String)
{
	return FromString(FString(String));
}

FText FText::AsCultureInvariant(const FString& String)
{
	return AsCultureInvariant(FString(String));
}

FText FText::AsCultureInvariant(FString&& String)
{
	return Make(MoveTemp(String), ETextFlag::CultureInvariant);
}

FText FText::AsCultureInvariant(FText Text)
{
	FString String = Text.ToString();
	// Existing flags are kept and one is added, but the namespace and key of Text are not passed
	// on.
	return Make(MoveTemp(String), Text.GetFlags() | ETextFlag::CultureInvariant);
}

FText FText::AsLocalizable_Advanced(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* String)
{
	return Make(FString(String), ETextFlag::Immutable, Namespace, Key);
}

namespace
{
	// Invariant-culture number form: digits grouped by three with ",", at most three decimals.
	FString GroupDigits(FString Text)
	{
		const int32 Start = Text.StartsWith(TEXT("-")) ? 1 : 0;
		int32 End = Start;
		while (End < Text.Len() && FChar::IsDigit(Text[End]))
		{
			++End;
		}
		// Inserting from the right keeps the positions still to come valid: "1234567" becomes
		// "1234,567", then "1,234,567". Stopping at Start prevents a leading comma, so "-123"
		// stays as it is.
		for (int32 Index = End - 3; Index > Start; Index -= 3)
		{
			Text.InsertAt(Index, TEXT(','));
		}
		return Text;
	}
}

FText FText::AsNumber(int64 Value)
{
	return Make(GroupDigits(LexToString(Value)), ETextFlag::Transient);
}

FText FText::AsNumber(double Value)
{
	FString Text = FString::Printf(TEXT("%.3f"), Value);
	// Zeros may be trimmed only behind a decimal point: "2.500" becomes "2.5" and "100.000"
	// becomes "100." and then "100". Infinity and NaN print without a point and skip this.
	if (Text.Contains(TEXT(".")))
	{
		while (Text.EndsWith(TEXT("0")))
		{
			Text.LeftChopInline(1);
		}
		if (Text.EndsWith(TEXT(".")))
		{
			Text.LeftChopInline(1);
		}
	}
	// A tiny negative value rounds to "-0.000" and is trimmed to "-0", whose sign would mean
	// nothing.
	if (Text == TEXT("-0"))
	{
		Text = TEXT("0");
	}
	return Make(GroupDigits(MoveTemp(Text)), ETextFlag::Transient);
}

FString FText::BuildSourceString() const
{
	return ToString();
}

bool FText::IsEmptyOrWhitespace() const
{
	for (TCHAR Char : ToString())
	{
		if (!FChar::IsWhitespace(Char))
		{
			return false;
		}
	}
	// Also reached by an empty text, for which the loop does not run.
	return true;
}

FText FText::ToUpper() const
{
	return Make(ToString().ToUpper(), ETextFlag::Transient);
}

FText FText::ToLower() const
{
	return Make(ToString().ToLower(), ETextFlag::Transient);
}
