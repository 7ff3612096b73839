/*
 * Turns string, name and text property values into the engine's text form and back, and compares
 * text values. PPF_Delimited tells the importers whether the value stands among others in a list,
 * and so ends at a delimiter, or normally takes up the whole buffer. They return the position
 * after what they read, or null on failure, and store the value only once the read has succeeded.
 * Token and quoting rules come from the PropertyText helpers, so export and import have to keep to
 * the same ones.
 */
#include "PropertyText.h"
#include "UObject/UnrealType.h"

using namespace UE::CoreUObject::Private;

IMPLEMENT_FIELD(FStrProperty)
IMPLEMENT_FIELD(FNameProperty)
IMPLEMENT_FIELD(FTextProperty)

void FStrProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const FString& Value = *static_cast<const FString*>(PropertyValue);
	if (PortFlags & PPF_Delimited)
	{
		AppendQuoted(ValueStr, Value);
	}
	else
	{
		ValueStr += Value;
	}
}

const TCHAR* FStrProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	FString& Value = *static_cast<FString*>(Data);
	if (!(PortFlags & PPF_Delimited))
	{
		// Taken as it stands, blanks and quotes included, to mirror the bare export.
		Value = Buffer;
		return Buffer + Value.Len();
	}
	FString Token;
	const TCHAR* Start = SkipWhitespace(Buffer);
	// An empty bare value is legal here: in "(A=,B=1)" the buffer stands at the comma, where
	// ReadToken would return null. The string is emptied and the delimiter is left for the caller.
	if (*Start == TEXT(',') || *Start == TEXT(')'))
	{
		Value.Reset();
		return Start;
	}
	const TCHAR* End = ReadToken(Start, Token);
	if (!End)
	{
		return nullptr;
	}
	Value = MoveTemp(Token);
	return End;
}

void FNameProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const FString Value = static_cast<const FName*>(PropertyValue)->ToString();
	// The bare form is the whole text, trimmed, unless it opens with a quote: a name that would not read back so is
	// quoted there too.
	const bool bBareNeedsQuotes = Value.StartsWith(TEXT("\"")) || (!Value.IsEmpty() && (FChar::IsWhitespace(Value[0]) || FChar::IsWhitespace(Value[Value.Len() - 1])));
	// A name with an inner blank is quoted inside a list, where the blank would end the token, but
	// written bare on its own, where the whole text is read back.
	if ((PortFlags & PPF_Delimited) ? NeedsQuotes(Value) : bBareNeedsQuotes)
	{
		AppendQuoted(ValueStr, Value);
	}
	else
	{
		ValueStr += Value;
	}
}

const TCHAR* FNameProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	FName& Value = *static_cast<FName*>(Data);
	FString Token;
	const TCHAR* End;
	if (!(PortFlags & PPF_Delimited))
	{
		FString Whole(Buffer);
		Whole.TrimStartAndEndInline();
		if (Whole.StartsWith(TEXT("\"")))
		{
			// Read again from Buffer, not from Whole, because the returned position must point
			// into the caller's text.
			End = ReadQuotedString(SkipWhitespace(Buffer), Token);
			if (!End)
			{
				return nullptr;
			}
		}
		else
		{
			Token = Whole;
			End = Buffer + FCString::Strlen(Buffer);
		}
	}
	else
	{
		End = ReadToken(Buffer, Token);
		if (!End)
		{
			return nullptr;
		}
	}
	Value = Token.IsEmpty() || Token.Equals(TEXT("None"), ESearchCase::IgnoreCase) ? FName() : FName(*Token);
	return End;
}

// Without B the value is compared with empty text. Two texts with different identities still count
// as equal if their display strings agree exactly, case included.
bool FTextProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const FText& TextA = *static_cast<const FText*>(A);
	if (!B)
	{
		return TextA.IsEmpty();
	}
	const FText& TextB = *static_cast<const FText*>(B);
	return TextA.IdenticalTo(TextB) || TextA.ToString().Equals(TextB.ToString(), ESearchCase::CaseSensitive);
}

void FTextProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const FText& Value = *static_cast<const FText*>(PropertyValue);
	// Only a text with a key can be found again for translation, so it is written with namespace,
	// key and source string. Other texts are written as their current display string.
	if (!Value.IsCultureInvariant() && !Value.GetKey().IsEmpty())
	{
		ValueStr += TEXT("NSLOCTEXT(");
		AppendQuoted(ValueStr, Value.GetNamespace());
		ValueStr += TEXT(", ");
		AppendQuoted(ValueStr, Value.GetKey());
		ValueStr += TEXT(", ");
		AppendQuoted(ValueStr, Value.BuildSourceString());
		ValueStr += TEXT(")");
		return;
	}
	ValueStr += TEXT("INVTEXT(");
	AppendQuoted(ValueStr, Value.ToString());
	ValueStr += TEXT(")");
}

namespace
{
	// The quoted arguments of a text macro: NSLOCTEXT("Ns", "Key", "Source").
	const TCHAR* ReadMacroArguments(const TCHAR* Buffer, TArray<FString>& OutArguments)
	{
		Buffer = SkipWhitespace(Buffer);
		if (*Buffer != TEXT('('))
		{
			return nullptr;
		}
		return ReadListItems(Buffer + 1, [&OutArguments](const TCHAR* Item) -> const TCHAR* {
			FString Argument;
			Item = ReadQuotedString(SkipWhitespace(Item), Argument);
			if (Item)
			{
				OutArguments.Add(MoveTemp(Argument));
			}
			return Item;
		});
	}
}

const TCHAR* FTextProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	FText& Value = *static_cast<FText*>(Data);
	const TCHAR* Start = SkipWhitespace(Buffer);
	struct FMacro
	{
		const TCHAR* Name;
		int32 NumArguments;
	};
	static const FMacro Macros[] = {{TEXT("NSLOCTEXT"), 3}, {TEXT("LOCTEXT"), 2}, {TEXT("INVTEXT"), 1}};
	for (const FMacro& Macro : Macros)
	{
		const int32 NameLength = FCString::Strlen(Macro.Name);
		// The "(" check keeps plain text that merely begins with a macro name, such as INVTEXTURE,
		// from being read as a macro. Once both match, a bad argument list fails the import
		// instead of falling back to plain text.
		if (FCString::Strncmp(Start, Macro.Name, NameLength) == 0 && SkipWhitespace(Start + NameLength)[0] == TEXT('('))
		{
			TArray<FString> Arguments;
			const TCHAR* End = ReadMacroArguments(Start + NameLength, Arguments);
			if (!End || Arguments.Num() != Macro.NumArguments)
			{
				return nullptr;
			}
			if (Macro.NumArguments == 3)
			{
				Value = FText::AsLocalizable_Advanced(*Arguments[0], *Arguments[1], *Arguments[2]);
			}
			else if (Macro.NumArguments == 2)
			{
				Value = FText::AsLocalizable_Advanced(TEXT(""), *Arguments[0], *Arguments[1]);
			}
			else
			{
				Value = FText::AsCultureInvariant(Arguments[0]);
			}
			return End;
		}
	}
	if (*Start == TEXT('"'))
	{
		FString Quoted;
		const TCHAR* End = ReadQuotedString(Start, Quoted);
		if (!End)
		{
			return nullptr;
		}
		Value = FText::FromString(MoveTemp(Quoted));
		return End;
	}
	if (!(PortFlags & PPF_Delimited))
	{
		// Built from Buffer, not Start, so leading blanks stay part of the text.
		Value = FText::FromString(FString(Buffer));
		return Buffer + FCString::Strlen(Buffer);
	}
	FString Token;
	const TCHAR* End = ReadToken(Start, Token);
	if (!End)
	{
		return nullptr;
	}
	Value = FText::FromString(MoveTemp(Token));
	return End;
}
