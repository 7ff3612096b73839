/*
 * Converts a single parameter between text and its property's value, leaving most of the work to
 * the property's own import and export. Import sends plain integers through a stricter path that
 * checks their range, and accepts nothing but whitespace after a value. Export decides from the
 * content of a string or name whether it needs quotes, and import reads escapes again for a string
 * that opens with one.
 */
#include "ParameterText.h"

#include "UObject/UnrealType.h"

namespace UE::Launch
{
	namespace
	{
		bool IsWhitespace(TCHAR Character)
		{
			return Character == TEXT(' ') || Character == TEXT('\t') || Character == TEXT('\r') || Character == TEXT('\n');
		}

		const TCHAR* SkipWhitespace(const TCHAR* Text)
		{
			while (*Text && IsWhitespace(*Text))
			{
				++Text;
			}
			return Text;
		}

		bool IsUnsignedInteger(const FProperty& Property)
		{
			return Property.IsA<FByteProperty>() || Property.IsA<FUInt16Property>() || Property.IsA<FUInt32Property>() || Property.IsA<FUInt64Property>();
		}

		// The engine's integer import reads 64 bits and narrows; a number that does not survive the narrowing is not a
		// value of the parameter's type.
		bool ImportInteger(const FNumericProperty& Property, const FString& Text, void* Value)
		{
			// Unsigned types are read as uint64, so values above the int64 maximum are kept.
			if (IsUnsignedInteger(Property))
			{
				uint64 Parsed = 0;
				const TCHAR* Start = SkipWhitespace(*Text);
				// A minus sign counts as a failed read for unsigned types.
				const TCHAR* End = *Start == TEXT('-') ? nullptr : UE::CoreUObject::Private::ImportUnsignedNumber(Start, Parsed);
				if (!End || *SkipWhitespace(End))
				{
					return false;
				}
				Property.SetIntPropertyValue(Value, Parsed);
				// 300 for a byte property is stored as 44, reads back unequal and is refused;
				// Value has been overwritten by then.
				return Property.GetUnsignedIntPropertyValue(Value) == Parsed;
			}
			int64 Parsed = 0;
			const TCHAR* End = UE::CoreUObject::Private::ImportSignedNumber(*Text, Parsed);
			if (!End || *SkipWhitespace(End))
			{
				return false;
			}
			Property.SetIntPropertyValue(Value, Parsed);
			// 40000 in a signed 16-bit property reads back as -25536 and is refused.
			return Property.GetSignedIntPropertyValue(Value) == Parsed;
		}

		bool NeedsQuotes(const FString& Text)
		{
			if (Text.IsEmpty())
			{
				return false;
			}
			// Inner spaces stay bare: "a b" needs no quotes, " a" does.
			if (IsWhitespace(Text[0]) || IsWhitespace(Text[Text.Len() - 1]) || Text[0] == TEXT('"'))
			{
				return true;
			}
			for (const TCHAR Character : Text)
			{
				if (Character < 0x20 || Character == 0x7f)
				{
					return true;
				}
			}
			return false;
		}
	}

	bool ImportParameterText(const FProperty& Property, const FString& Text, void* Value)
	{
		const FNumericProperty* Numeric = CastField<FNumericProperty>(&Property);
		// Enum-backed integers go to the engine's import instead, so that enumerator names can be
		// read.
		if (Numeric && Numeric->IsInteger() && !Numeric->IsEnum())
		{
			return ImportInteger(*Numeric, Text, Value);
		}

		// A string is bare unless it opens with a quote; only the quoted form reads escapes.
		int32 PortFlags = PPF_None;
		if (Property.IsA<FStrProperty>() && *SkipWhitespace(*Text) == TEXT('"'))
		{
			PortFlags = PPF_Delimited;
		}
		const TCHAR* End = Property.ImportText_Direct(*Text, Value, nullptr, PortFlags);
		// Null means the import failed. Text left after the value also fails, but Value has then
		// already been written.
		return End && !*SkipWhitespace(End);
	}

	FString ExportParameterText(const FProperty& Property, const void* Value)
	{
		FString Text;
		if (const FStrProperty* String = CastField<FStrProperty>(&Property))
		{
			const FString& StringValue = *static_cast<const FString*>(Value);
			String->ExportTextItem_Direct(Text, Value, nullptr, nullptr, NeedsQuotes(StringValue) ? PPF_Delimited : PPF_None);
			return Text;
		}
		if (const FNameProperty* Name = CastField<FNameProperty>(&Property))
		{
			Name->ExportTextItem_Direct(Text, Value, nullptr, nullptr, NeedsQuotes(static_cast<const FName*>(Value)->ToString()) ? PPF_Delimited : PPF_None);
			return Text;
		}
		Property.ExportTextItem_Direct(Text, Value, nullptr, nullptr, PPF_None);
		return Text;
	}
}
