/*
 * Parses curves from nested "(Name=Value,...)" text. FCurveTextReader owns the cursor and the
 * grammar, while ReadKey, ReadRichCurve and the two import functions pass it callbacks that choose
 * a reader for each field name. Unknown fields are skipped, and any malformed value makes every
 * enclosing reader return false. The import functions parse into a local object, sort its keys,
 * and only then assign the target and move the caller's buffer.
 */
#include "CurveTextImport.h"

#include "Curves/CurveFloat.h"
#include "Curves/RichCurve.h"
#include "UObject/UObjectGlobals.h"

#include <cstdlib>
#include <string>

namespace
{
	// Walks null-terminated text without copying it. Every loop stops at the terminator, so the
	// cursor does not run past the end.
	class FCurveTextReader
	{
	public:
		explicit FCurveTextReader(const TCHAR* InBuffer)
			: Cursor(InBuffer)
		{
		}

		const TCHAR* GetCursor() const { return Cursor; }

		void SkipSpace()
		{
			while (*Cursor == u' ' || *Cursor == u'\t' || *Cursor == u'\r' || *Cursor == u'\n')
			{
				++Cursor;
			}
		}

		// Skips leading space even when the character does not match, so a failed call may still
		// move the cursor.
		bool Consume(TCHAR Expected)
		{
			SkipSpace();
			if (*Cursor != Expected)
			{
				return false;
			}
			++Cursor;
			return true;
		}

		bool Peek(TCHAR Expected)
		{
			SkipSpace();
			return *Cursor == Expected;
		}

		FString ReadIdentifier()
		{
			SkipSpace();
			const TCHAR* Start = Cursor;
			while ((*Cursor >= u'a' && *Cursor <= u'z') || (*Cursor >= u'A' && *Cursor <= u'Z') || (*Cursor >= u'0' && *Cursor <= u'9') || *Cursor == u'_')
			{
				++Cursor;
			}
			return FString(static_cast<int32>(Cursor - Start), Start);
		}

		// A bare value: everything up to the next separator, outside quotes.
		FString ReadBareValue()
		{
			SkipSpace();
			const TCHAR* Start = Cursor;
			bool bInQuotes = false;
			while (*Cursor != 0 && (bInQuotes || (*Cursor != u',' && *Cursor != u')')))
			{
				if (*Cursor == u'"' || *Cursor == u'\'')
				{
					bInQuotes = !bInQuotes;
				}
				++Cursor;
			}
			// An unclosed quote has run the cursor to the end of the text. The empty result is
			// what callers take as failure.
			if (bInQuotes)
			{
				return FString();
			}
			FString Value(static_cast<int32>(Cursor - Start), Start);
			Value.TrimEndInline();
			return Value;
		}

		bool SkipValue()
		{
			SkipSpace();
			if (*Cursor != u'(')
			{
				// The result can be ignored: after an unclosed quote the cursor is at the end, and
				// the enclosing list then fails for want of a ')'.
				ReadBareValue();
				return true;
			}
			// Depth counts open parentheses outside double quotes. For "((1,2),3)" it goes 1, 2,
			// 1, 0, and the cursor stops just after the last one.
			int32 Depth = 0;
			bool bInQuotes = false;
			for (; *Cursor != 0; ++Cursor)
			{
				if (*Cursor == u'"')
				{
					bInQuotes = !bInQuotes;
				}
				else if (!bInQuotes && *Cursor == u'(')
				{
					++Depth;
				}
				else if (!bInQuotes && *Cursor == u')' && --Depth == 0)
				{
					++Cursor;
					return true;
				}
			}
			return false;
		}

		bool ReadFloat(float& OutValue)
		{
			const FString Text = ReadBareValue();
			if (Text.IsEmpty())
			{
				return false;
			}
			std::string Narrow;
			for (const TCHAR Char : Text)
			{
				// Only ASCII survives the narrowing cast unchanged, so anything else is refused
				// first.
				if (Char > 0x7F)
				{
					return false;
				}
				Narrow.push_back(static_cast<char>(Char));
			}
			char* End = nullptr;
			const float Parsed = std::strtof(Narrow.c_str(), &End);
			// The whole text must be a number, so "1.5x" fails. strtof also accepts "inf" and
			// "nan" and turns "1e39" into infinity; the finite check refuses these.
			if (End == Narrow.c_str() || *End != 0 || !FMath::IsFinite(Parsed))
			{
				return false;
			}
			OutValue = Parsed;
			return true;
		}

		// Runs Field(Name) for each "Name=Value" of a parenthesised list; Field consumes the value.
		template<typename FieldFunc>
		bool ReadStruct(FieldFunc&& Field)
		{
			if (!Consume(u'('))
			{
				return false;
			}
			if (Consume(u')'))
			{
				return true;
			}
			for (;;)
			{
				const FString Name = ReadIdentifier();
				// A name is required after every comma, so "(A=1,)" fails while "()" is accepted
				// above.
				if (Name.IsEmpty() || !Consume(u'=') || !Field(Name))
				{
					return false;
				}
				if (Consume(u')'))
				{
					return true;
				}
				if (!Consume(u','))
				{
					return false;
				}
			}
		}

		// Same list form as ReadStruct but without names; Element must consume exactly one element
		// and return false to abort.
		template<typename ElementFunc>
		bool ReadArray(ElementFunc&& Element)
		{
			if (!Consume(u'('))
			{
				return false;
			}
			if (Consume(u')'))
			{
				return true;
			}
			for (;;)
			{
				if (!Element())
				{
					return false;
				}
				if (Consume(u')'))
				{
					return true;
				}
				if (!Consume(u','))
				{
					return false;
				}
			}
		}

	private:
		const TCHAR* Cursor;
	};

	// The position of a name in the list becomes the enum value, so the names must follow the
	// enum's numeric order from zero without gaps. An unknown name fails and leaves OutValue
	// alone.
	template<typename EnumType>
	bool ReadEnum(FCurveTextReader& Reader, std::initializer_list<const TCHAR*> Names, TEnumAsByte<EnumType>& OutValue)
	{
		const FString Text = Reader.ReadIdentifier();
		int32 Index = 0;
		for (const TCHAR* Name : Names)
		{
			if (Text == Name)
			{
				OutValue = static_cast<EnumType>(Index);
				return true;
			}
			++Index;
		}
		return false;
	}

	bool ReadExtrapolation(FCurveTextReader& Reader, TEnumAsByte<ERichCurveExtrapolation>& OutValue)
	{
		return ReadEnum(Reader, {TEXT("RCCE_Cycle"), TEXT("RCCE_CycleWithOffset"), TEXT("RCCE_Oscillate"), TEXT("RCCE_Linear"), TEXT("RCCE_Constant"), TEXT("RCCE_None")}, OutValue);
	}

	// Fields may come in any order, and those absent from the text keep the values FRichCurveKey
	// starts with.
	bool ReadKey(FCurveTextReader& Reader, FRichCurveKey& OutKey)
	{
		return Reader.ReadStruct([&Reader, &OutKey](const FString& Name)
		{
			if (Name == TEXT("InterpMode"))
			{
				return ReadEnum(Reader, {TEXT("RCIM_Linear"), TEXT("RCIM_Constant"), TEXT("RCIM_Cubic"), TEXT("RCIM_None")}, OutKey.InterpMode);
			}
			if (Name == TEXT("TangentMode"))
			{
				return ReadEnum(Reader, {TEXT("RCTM_Auto"), TEXT("RCTM_User"), TEXT("RCTM_Break"), TEXT("RCTM_None"), TEXT("RCTM_SmartAuto")}, OutKey.TangentMode);
			}
			if (Name == TEXT("Time"))
			{
				return Reader.ReadFloat(OutKey.Time);
			}
			if (Name == TEXT("Value"))
			{
				return Reader.ReadFloat(OutKey.Value);
			}
			if (Name == TEXT("ArriveTangent"))
			{
				return Reader.ReadFloat(OutKey.ArriveTangent);
			}
			if (Name == TEXT("LeaveTangent"))
			{
				return Reader.ReadFloat(OutKey.LeaveTangent);
			}
			// Tangent weights and other fields this curve does not keep.
			return Reader.SkipValue();
		});
	}

	bool ReadRichCurve(FCurveTextReader& Reader, FRichCurve& OutCurve)
	{
		return Reader.ReadStruct([&Reader, &OutCurve](const FString& Name)
		{
			if (Name == TEXT("Keys"))
			{
				// If Keys appears twice, the later list replaces the earlier one instead of
				// extending it.
				OutCurve.Keys.Empty();
				return Reader.ReadArray([&Reader, &OutCurve]()
				{
					FRichCurveKey Key;
					if (!ReadKey(Reader, Key))
					{
						return false;
					}
					OutCurve.Keys.Add(Key);
					return true;
				});
			}
			if (Name == TEXT("DefaultValue"))
			{
				return Reader.ReadFloat(OutCurve.DefaultValue);
			}
			if (Name == TEXT("PreInfinityExtrap"))
			{
				return ReadExtrapolation(Reader, OutCurve.PreInfinityExtrap);
			}
			if (Name == TEXT("PostInfinityExtrap"))
			{
				return ReadExtrapolation(Reader, OutCurve.PostInfinityExtrap);
			}
			return Reader.SkipValue();
		});
	}

	// Evaluation looks keys up by binary search, so text with keys out of order is put in order.
	void SortKeys(FRichCurve& Curve)
	{
		// Stable, so keys that share a time keep their order in the text, which decides the value
		// on each side of a step.
		Curve.Keys.StableSort([](const FRichCurveKey& A, const FRichCurveKey& B)
		{
			return A.Time < B.Time;
		});
	}

	// Looks up an object already in memory and does not load one; the result is null when nothing
	// matches or the object is not a UCurveFloat.
	UCurveFloat* FindCurveAsset(const FString& Reference)
	{
		FString Path = Reference;
		int32 QuoteIndex = INDEX_NONE;
		// Drops the class name and quotes around a path: CurveFloat'/Game/C.C' becomes /Game/C.C.
		// Text without quotes is used as it is.
		if (Path.FindChar(u'\'', QuoteIndex) || Path.FindChar(u'"', QuoteIndex))
		{
			Path = Path.Mid(QuoteIndex + 1);
			Path.RemoveFromEnd(TEXT("'"));
			Path.RemoveFromEnd(TEXT("\""));
		}
		return Cast<UCurveFloat>(StaticFindObject(UCurveFloat::StaticClass(), nullptr, *Path));
	}
}

bool CurveTextImport::ImportRichCurve(const TCHAR*& Buffer, FRichCurve& OutCurve)
{
	FCurveTextReader Reader(Buffer);
	FRichCurve Parsed;
	if (!ReadRichCurve(Reader, Parsed))
	{
		return false;
	}
	SortKeys(Parsed);
	OutCurve = MoveTemp(Parsed);
	Buffer = Reader.GetCursor();
	return true;
}

bool CurveTextImport::ImportRuntimeFloatCurve(const TCHAR*& Buffer, FRuntimeFloatCurve& OutCurve)
{
	FCurveTextReader Reader(Buffer);
	FRuntimeFloatCurve Parsed;
	const bool bRead = Reader.ReadStruct([&Reader, &Parsed](const FString& Name)
	{
		if (Name == TEXT("EditorCurveData"))
		{
			if (!ReadRichCurve(Reader, Parsed.EditorCurveData))
			{
				return false;
			}
			// ReadRichCurve leaves keys in text order, so each caller has to sort before handing
			// the curve on.
			SortKeys(Parsed.EditorCurveData);
			return true;
		}
		if (Name == TEXT("ExternalCurve"))
		{
			const FString Reference = Reader.ReadBareValue();
			if (Reference.IsEmpty())
			{
				return false;
			}
			// "None" and a reference that finds no object both give null, and the import still
			// succeeds; GetRichCurve then uses the inline curve.
			Parsed.ExternalCurve = Reference == TEXT("None") ? nullptr : FindCurveAsset(Reference);
			return true;
		}
		return Reader.SkipValue();
	});
	if (!bRead)
	{
		return false;
	}
	OutCurve = MoveTemp(Parsed);
	Buffer = Reader.GetCursor();
	return true;
}
