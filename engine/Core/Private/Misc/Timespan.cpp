/*
 * Turns a time span into text and back. ToString writes a sign and then the fields of the absolute
 * duration, with days in the default layout only when there are any. Parse reads that layout
 * strictly, sums everything in ticks and applies the sign last; on failure it returns before
 * touching OutTimespan.
 */
#include "Misc/Timespan.h"

FString FTimespan::ToString() const
{
	return GetDays() == 0 ? ToString(TEXT("%h:%m:%s.%f")) : ToString(TEXT("%d.%h:%m:%s.%f"));
}

FString FTimespan::ToString(const TCHAR* Format) const
{
	FString Result;
	if (!Format)
	{
		return Result;
	}
	// Taking the fields from the absolute value keeps a minus out of each of them. Zero gets a
	// "+".
	const FTimespan Duration = GetDuration();
	Result += Ticks < 0 ? TEXT("-") : TEXT("+");
	for (; *Format; ++Format)
	{
		// A '%' at the very end is copied as it is, since stepping past it would carry the loop
		// beyond the terminator.
		if (*Format != TEXT('%') || Format[1] == 0)
		{
			Result.AppendChar(*Format);
			continue;
		}
		switch (*++Format)
		{
			case TEXT('d'):
				Result.Appendf(TEXT("%i"), Duration.GetDays());
				break;
			case TEXT('D'):
				Result.Appendf(TEXT("%08i"), Duration.GetDays());
				break;
			case TEXT('h'):
				Result.Appendf(TEXT("%02i"), Duration.GetHours());
				break;
			case TEXT('m'):
				Result.Appendf(TEXT("%02i"), Duration.GetMinutes());
				break;
			case TEXT('s'):
				Result.Appendf(TEXT("%02i"), Duration.GetSeconds());
				break;
			case TEXT('f'):
				Result.Appendf(TEXT("%03i"), Duration.GetFractionMilli());
				break;
			case TEXT('u'):
				Result.Appendf(TEXT("%06i"), Duration.GetFractionMicro());
				break;
			case TEXT('t'):
				Result.Appendf(TEXT("%07i"), Duration.GetFractionTicks());
				break;
			case TEXT('n'):
				Result.Appendf(TEXT("%09i"), Duration.GetFractionNano());
				break;
			default:
				// The '%' before an unknown letter is dropped, which also makes "%%" give one '%'.
				Result.AppendChar(*Format);
				break;
		}
	}
	return Result;
}

bool FTimespan::Parse(const FString& TimespanString, FTimespan& OutTimespan)
{
	// [-|+][d.]hh:mm:ss[.fff]
	FString Text = TimespanString.TrimStartAndEnd();
	bool bNegative = false;
	if (Text.StartsWith(TEXT("-")) || Text.StartsWith(TEXT("+")))
	{
		bNegative = Text[0] == TEXT('-');
		Text.RightChopInline(1);
	}
	int32 Days = 0;
	FString DayPart;
	FString TimePart = Text;
	const int32 Colon = Text.Find(TEXT(":"));
	const int32 FirstDot = Text.Find(TEXT("."));
	// A dot before the first colon ends the day count; a later one starts the fraction.
	// "1.02:03:04.5" has both.
	if (FirstDot != INDEX_NONE && (Colon == INDEX_NONE || FirstDot < Colon))
	{
		DayPart = Text.Left(FirstDot);
		TimePart = Text.Mid(FirstDot + 1);
		// IsNumeric accepts signs and a dot, hence the extra checks. Eight digits at most keep
		// Atoi within int32.
		if (DayPart.IsEmpty() || !DayPart.IsNumeric() || DayPart.Contains(TEXT(".")) || DayPart.Contains(TEXT("-")) || DayPart.Contains(TEXT("+")) || DayPart.Len() > 8)
		{
			return false;
		}
		Days = FCString::Atoi(*DayPart);
	}
	FString Fraction;
	FString Clock = TimePart;
	TimePart.Split(TEXT("."), &Clock, &Fraction);
	TArray<FString> Fields;
	// Empty fields are kept, so "01::02:03" counts as four and is refused.
	Clock.ParseIntoArray(Fields, TEXT(":"), false);
	if (Fields.Num() != 3)
	{
		return false;
	}
	int32 Values[3];
	for (int32 Index = 0; Index < 3; ++Index)
	{
		if (Fields[Index].Len() != 2 || !FChar::IsDigit(Fields[Index][0]) || !FChar::IsDigit(Fields[Index][1]))
		{
			return false;
		}
		Values[Index] = FCString::Atoi(*Fields[Index]);
	}
	if (Values[0] > 23 || Values[1] > 59 || Values[2] > 59)
	{
		return false;
	}
	int64 FractionTicks = 0;
	if (!Fraction.IsEmpty())
	{
		if (Fraction.Len() > 7)
		{
			return false;
		}
		for (int32 Index = 0; Index < 7; ++Index)
		{
			// Filling up to seven digits turns the fraction into ticks of 100 ns: ".5" becomes
			// 5000000, half a second.
			const TCHAR Char = Index < Fraction.Len() ? Fraction[Index] : TEXT('0');
			if (!FChar::IsDigit(Char))
			{
				return false;
			}
			FractionTicks = FractionTicks * 10 + (Char - TEXT('0'));
		}
	}
	const int64 Total = FTimespan(Days, Values[0], Values[1], Values[2]).GetTicks() + FractionTicks;
	OutTimespan = FTimespan(bNegative ? -Total : Total);
	return true;
}
