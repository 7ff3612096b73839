/*
 * Converts between calendar dates and a single count of ticks since 0001-01-01, and formats and
 * parses dates as text. TicksFromParts and GetDate are the two directions, and both pass through a
 * day number relative to 1970-01-01. The parsers check their parts with Validate before they build
 * a date, because the constructor asserts on invalid ones. No time zone is stored: a value is UTC
 * or local depending on how it was made.
 */
#include "Misc/DateTime.h"

#include "Misc/AssertionMacros.h"

#include <chrono>
#include <ctime>

namespace
{
	// Days between 0001-01-01 and 1970-01-01.
	constexpr int64 DaysToUnixEpoch = 719162;

	// Days since 1970-01-01 of a proleptic Gregorian date.
	int64 DaysFromCivil(int64 Year, int64 Month, int64 Day)
	{
		// January and February count as the end of the previous year. The leap day then falls on
		// the last day of the shifted year and does not disturb the month lengths before it.
		Year -= Month <= 2;
		// Rounds down for negative years too, so that YearOfEra stays within 0 to 399.
		const int64 Era = (Year >= 0 ? Year : Year - 399) / 400;
		const int64 YearOfEra = Year - Era * 400;
		// With March as month 0, the formula gives the days before each month: 0 for March, 155 /
		// 5 = 31 for April, 308 / 5 = 61 for May.
		const int64 DayOfYear = (153 * (Month + (Month > 2 ? -3 : 9)) + 2) / 5 + Day - 1;
		const int64 DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
		// An era of 400 years has 146097 days, and 719468 moves the zero point from 0000-03-01 to
		// 1970-01-01. For 1970-01-01 the shifted year is 1969, so Era is 4 and DayOfEra 135080:
		// 584388 + 135080 - 719468 = 0.
		return Era * 146097 + DayOfEra - 719468;
	}

	// The inverse of DaysFromCivil, with the same eras and the same year starting in March.
	void CivilFromDays(int64 Days, int32& OutYear, int32& OutMonth, int32& OutDay)
	{
		Days += 719468;
		const int64 Era = (Days >= 0 ? Days : Days - 146096) / 146097;
		const int64 DayOfEra = Days - Era * 146097;
		// Takes out the leap days so that dividing by 365 gives whole years. Day 1460 is the leap
		// day that ends the fourth year: (1460 - 1) / 365 = 3 keeps it there, while 1460 / 365
		// would give 4.
		const int64 YearOfEra = (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365;
		const int64 DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
		const int64 MonthPrime = (5 * DayOfYear + 2) / 153;
		OutDay = static_cast<int32>(DayOfYear - (153 * MonthPrime + 2) / 5 + 1);
		OutMonth = static_cast<int32>(MonthPrime < 10 ? MonthPrime + 3 : MonthPrime - 9);
		// Needs OutMonth from the line before: January and February go back to the following
		// calendar year.
		OutYear = static_cast<int32>(YearOfEra + Era * 400 + (OutMonth <= 2));
	}

	int64 TicksFromParts(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
	{
		const int64 Days = DaysFromCivil(Year, Month, Day) + DaysToUnixEpoch;
		return Days * ETimespan::TicksPerDay + Hour * ETimespan::TicksPerHour + Minute * ETimespan::TicksPerMinute + Second * ETimespan::TicksPerSecond + Millisecond * ETimespan::TicksPerMillisecond;
	}

	// Starts with Monday to match GetDayOfWeek, whose value is used as the index. The names are
	// fixed English text, whatever the culture.
	const TCHAR* const DayNames[] = {TEXT("Mon"), TEXT("Tue"), TEXT("Wed"), TEXT("Thu"), TEXT("Fri"), TEXT("Sat"), TEXT("Sun")};
	const TCHAR* const MonthNames[] = {TEXT("Jan"), TEXT("Feb"), TEXT("Mar"), TEXT("Apr"), TEXT("May"), TEXT("Jun"), TEXT("Jul"), TEXT("Aug"), TEXT("Sep"), TEXT("Oct"), TEXT("Nov"), TEXT("Dec")};

	// Reads exactly Count digits.
	bool ReadDigits(const TCHAR*& Cursor, int32 Count, int32& OutValue)
	{
		// On failure the cursor stays after the digits already read, so callers give up instead of
		// trying again. A terminating zero is not a digit and stops the loop.
		OutValue = 0;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if (!FChar::IsDigit(*Cursor))
			{
				return false;
			}
			OutValue = OutValue * 10 + (*Cursor++ - TEXT('0'));
		}
		return true;
	}

	// Reads one to MaxCount digits.
	bool ReadNumber(const TCHAR*& Cursor, int32 MaxCount, int32& OutValue)
	{
		OutValue = 0;
		int32 Count = 0;
		while (Count < MaxCount && FChar::IsDigit(*Cursor))
		{
			OutValue = OutValue * 10 + (*Cursor++ - TEXT('0'));
			++Count;
		}
		return Count > 0;
	}
}

FDateTime::FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
{
	// Callers must pass a valid date; for text from outside, Parse and ParseIso8601 return false
	// instead.
	checkf(Validate(Year, Month, Day, Hour, Minute, Second, Millisecond), TEXT("Invalid date %d-%d-%d %d:%d:%d.%d"), Year, Month, Day, Hour, Minute, Second, Millisecond);
	Ticks = TicksFromParts(Year, Month, Day, Hour, Minute, Second, Millisecond);
}

void FDateTime::GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const
{
	// Integer division rounds toward zero, so negative ticks need the adjustment to round down:
	// tick -1 belongs to day -1, not to day 0.
	const int64 Days = Ticks >= 0 ? Ticks / ETimespan::TicksPerDay : (Ticks - ETimespan::TicksPerDay + 1) / ETimespan::TicksPerDay;
	CivilFromDays(Days - DaysToUnixEpoch, OutYear, OutMonth, OutDay);
}

int32 FDateTime::GetYear() const
{
	int32 Year;
	int32 Month;
	int32 Day;
	GetDate(Year, Month, Day);
	return Year;
}

int32 FDateTime::GetMonth() const
{
	int32 Year;
	int32 Month;
	int32 Day;
	GetDate(Year, Month, Day);
	return Month;
}

int32 FDateTime::GetDay() const
{
	int32 Year;
	int32 Month;
	int32 Day;
	GetDate(Year, Month, Day);
	return Day;
}

// Whole days since tick 0, modulo 7, with 0 for Monday. For 1970-01-01 that is 719162 % 7 = 3, a
// Thursday.
EDayOfWeek::Type FDateTime::GetDayOfWeek() const
{
	// 0001-01-01 was a Monday.
	return static_cast<EDayOfWeek::Type>((Ticks / ETimespan::TicksPerDay) % 7);
}

int32 FDateTime::GetDayOfYear() const
{
	int32 Year;
	int32 Month;
	int32 Day;
	GetDate(Year, Month, Day);
	// For 1 March of a leap year this gives 1 + 31 + 29 = 61.
	int32 DayOfYear = Day;
	for (int32 PriorMonth = 1; PriorMonth < Month; ++PriorMonth)
	{
		DayOfYear += DaysInMonth(Year, PriorMonth);
	}
	return DayOfYear;
}

int32 FDateTime::GetHour12() const
{
	// Hours 0 and 12 both leave 0 and are shown as 12; 15 becomes 3.
	const int32 Hour = GetHour() % 12;
	return Hour == 0 ? 12 : Hour;
}

double FDateTime::GetJulianDay() const
{
	// The constant is the Julian day of tick 0. It ends in .5 because Julian days begin at noon
	// and dates here at midnight.
	return 1721425.5 + static_cast<double>(Ticks) / ETimespan::TicksPerDay;
}

int64 FDateTime::ToUnixTimestamp() const
{
	return (Ticks - UnixEpochTicks) / ETimespan::TicksPerSecond;
}

FString FDateTime::ToString() const
{
	return ToString(TEXT("%Y.%m.%d-%H.%M.%S"));
}

FString FDateTime::ToString(const TCHAR* Format) const
{
	FString Result;
	if (!Format)
	{
		return Result;
	}
	int32 Year;
	int32 Month;
	int32 Day;
	GetDate(Year, Month, Day);
	for (; *Format; ++Format)
	{
		// A "%" at the very end is copied as it is, which also keeps the next step from running
		// past the terminator.
		if (*Format != TEXT('%') || Format[1] == 0)
		{
			Result.AppendChar(*Format);
			continue;
		}
		switch (*++Format)
		{
			case TEXT('a'):
				Result += IsMorning() ? TEXT("am") : TEXT("pm");
				break;
			case TEXT('A'):
				Result += IsMorning() ? TEXT("AM") : TEXT("PM");
				break;
			case TEXT('d'):
				Result.Appendf(TEXT("%02i"), Day);
				break;
			case TEXT('D'):
				Result.Appendf(TEXT("%03i"), GetDayOfYear());
				break;
			case TEXT('m'):
				Result.Appendf(TEXT("%02i"), Month);
				break;
			case TEXT('y'):
				Result.Appendf(TEXT("%02i"), Year % 100);
				break;
			case TEXT('Y'):
				Result.Appendf(TEXT("%04i"), Year);
				break;
			case TEXT('h'):
				Result.Appendf(TEXT("%02i"), GetHour12());
				break;
			case TEXT('H'):
				Result.Appendf(TEXT("%02i"), GetHour());
				break;
			case TEXT('M'):
				Result.Appendf(TEXT("%02i"), GetMinute());
				break;
			case TEXT('S'):
				Result.Appendf(TEXT("%02i"), GetSecond());
				break;
			case TEXT('s'):
				Result.Appendf(TEXT("%03i"), GetMillisecond());
				break;
			default:
				// For an unknown letter the "%" is dropped and the letter kept, so "%%" gives a
				// single "%".
				Result.AppendChar(*Format);
				break;
		}
	}
	return Result;
}

FString FDateTime::ToFormattedString(const TCHAR* Format) const
{
	return ToString(Format);
}

FString FDateTime::ToIso8601() const
{
	// The Z is literal text and nothing is converted, so the value must already be in UTC. The
	// same goes for GMT in ToHttpDate.
	return ToString(TEXT("%Y-%m-%dT%H:%M:%S.%sZ"));
}

FString FDateTime::ToHttpDate() const
{
	int32 Year;
	int32 Month;
	int32 Day;
	GetDate(Year, Month, Day);
	return FString::Printf(TEXT("%s, %02d %s %04d %02i:%02i:%02i GMT"), DayNames[GetDayOfWeek()], Day, MonthNames[Month - 1], Year, GetHour(), GetMinute(), GetSecond());
}

// Reads the layout that ToString writes by default, but also accepts shorter numbers such as
// 2024.3.7, a missing time and optional milliseconds. OutDateTime is not touched on failure.
bool FDateTime::Parse(const FString& DateTimeString, FDateTime& OutDateTime)
{
	const TCHAR* Cursor = *DateTimeString;
	int32 Year;
	int32 Month;
	int32 Day;
	// A separator is stepped over even when it is wrong; that does no harm because a mismatch
	// returns at once.
	if (!ReadNumber(Cursor, 4, Year) || *Cursor++ != TEXT('.') || !ReadNumber(Cursor, 2, Month) || *Cursor++ != TEXT('.') || !ReadNumber(Cursor, 2, Day))
	{
		return false;
	}
	int32 Hour = 0;
	int32 Minute = 0;
	int32 Second = 0;
	int32 Millisecond = 0;
	if (*Cursor == TEXT('-'))
	{
		++Cursor;
		if (!ReadNumber(Cursor, 2, Hour) || *Cursor++ != TEXT('.') || !ReadNumber(Cursor, 2, Minute) || *Cursor++ != TEXT('.') || !ReadNumber(Cursor, 2, Second))
		{
			return false;
		}
		if (*Cursor == TEXT('.') || *Cursor == TEXT(':'))
		{
			++Cursor;
			// Read as a plain number: ".5" is 5 milliseconds here, while ParseIso8601 takes it as
			// half a second.
			if (!ReadNumber(Cursor, 3, Millisecond))
			{
				return false;
			}
		}
	}
	// The whole string must be used up, and the parts must be valid before the asserting
	// constructor sees them.
	if (*Cursor != 0 || !Validate(Year, Month, Day, Hour, Minute, Second, Millisecond))
	{
		return false;
	}
	OutDateTime = FDateTime(Year, Month, Day, Hour, Minute, Second, Millisecond);
	return true;
}

bool FDateTime::ParseIso8601(const TCHAR* DateTimeString, FDateTime& OutDateTime)
{
	if (!DateTimeString)
	{
		return false;
	}
	const TCHAR* Cursor = DateTimeString;
	int32 Year;
	int32 Month = 1;
	int32 Day = 1;
	if (!ReadDigits(Cursor, 4, Year))
	{
		return false;
	}
	// A year alone means 1 January. Once a month is given the day must follow, so "2024-05" is
	// refused.
	if (*Cursor == TEXT('-'))
	{
		++Cursor;
		if (!ReadDigits(Cursor, 2, Month) || *Cursor++ != TEXT('-') || !ReadDigits(Cursor, 2, Day))
		{
			return false;
		}
	}
	int32 Hour = 0;
	int32 Minute = 0;
	int32 Second = 0;
	int32 Millisecond = 0;
	int32 OffsetMinutes = 0;
	if (*Cursor == TEXT('T') || *Cursor == TEXT('t'))
	{
		++Cursor;
		if (!ReadDigits(Cursor, 2, Hour) || *Cursor++ != TEXT(':') || !ReadDigits(Cursor, 2, Minute))
		{
			return false;
		}
		if (*Cursor == TEXT(':'))
		{
			++Cursor;
			if (!ReadDigits(Cursor, 2, Second))
			{
				return false;
			}
			if (*Cursor == TEXT('.') || *Cursor == TEXT(','))
			{
				++Cursor;
				int32 Digits = 0;
				int32 Fraction = 0;
				while (FChar::IsDigit(*Cursor))
				{
					// Digits after the third are read but dropped, which also keeps Fraction from
					// overflowing: ".123456" gives 123.
					if (Digits < 3)
					{
						Fraction = Fraction * 10 + (*Cursor - TEXT('0'));
					}
					++Digits;
					++Cursor;
				}
				if (Digits == 0)
				{
					return false;
				}
				// Scales short fractions to milliseconds: ".5" is padded twice, from 5 to 50 to
				// 500.
				for (int32 Pad = Digits; Pad < 3; ++Pad)
				{
					Fraction *= 10;
				}
				Millisecond = Fraction;
			}
		}
		if (*Cursor == TEXT('Z') || *Cursor == TEXT('z'))
		{
			++Cursor;
		}
		else if (*Cursor == TEXT('+') || *Cursor == TEXT('-'))
		{
			const int32 Sign = *Cursor++ == TEXT('-') ? -1 : 1;
			int32 OffsetHours;
			int32 OffsetMins = 0;
			if (!ReadDigits(Cursor, 2, OffsetHours))
			{
				return false;
			}
			// The colon and the minutes are optional, so "+05:30", "+0530" and "+05" are all
			// accepted.
			if (*Cursor == TEXT(':'))
			{
				++Cursor;
			}
			if (FChar::IsDigit(*Cursor) && !ReadDigits(Cursor, 2, OffsetMins))
			{
				return false;
			}
			if (OffsetHours > 23 || OffsetMins > 59)
			{
				return false;
			}
			// The sign covers hours and minutes together: "-05:30" is -330. Without an offset the
			// value stays 0 and the time is taken as UTC.
			OffsetMinutes = Sign * (OffsetHours * 60 + OffsetMins);
		}
	}
	if (*Cursor != 0 || !Validate(Year, Month, Day, Hour, Minute, Second, Millisecond))
	{
		return false;
	}
	const FDateTime Local(Year, Month, Day, Hour, Minute, Second, Millisecond);
	// Local time is ahead of UTC by the offset, so it is subtracted: 12:00+02:00 becomes 10:00.
	const FDateTime Utc = Local - FTimespan::FromMinutes(OffsetMinutes);
	// The offset can carry a valid local time past either end of the range, so the result is
	// checked again.
	if (Utc < MinValue() || Utc > MaxValue())
	{
		return false;
	}
	OutDateTime = Utc;
	return true;
}

int32 FDateTime::DaysInMonth(int32 Year, int32 Month)
{
	static constexpr int32 Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
	// Guards the array index; 0 days for an unknown month lets no day fit.
	if (Month < 1 || Month > 12)
	{
		return 0;
	}
	return Month == 2 && IsLeapYear(Year) ? 29 : Days[Month - 1];
}

int32 FDateTime::DaysInYear(int32 Year)
{
	return IsLeapYear(Year) ? 366 : 365;
}

bool FDateTime::IsLeapYear(int32 Year)
{
	// 2000 is a leap year because it divides by 400, while 1900 is not.
	return (Year % 4 == 0) && (Year % 100 != 0 || Year % 400 == 0);
}

bool FDateTime::Validate(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
{
	return Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 && Day <= DaysInMonth(Year, Month) && Hour >= 0 && Hour <= 23 && Minute >= 0 && Minute <= 59 && Second >= 0 && Second <= 59 && Millisecond >= 0 && Millisecond <= 999;
}

FDateTime FDateTime::UtcNow()
{
	const auto SinceEpoch = std::chrono::system_clock::now().time_since_epoch();
	return FDateTime(UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(SinceEpoch).count() / ETimespan::NanosecondsPerTick);
}

FDateTime FDateTime::Now()
{
	const FDateTime Utc = UtcNow();
	const std::time_t Seconds = static_cast<std::time_t>(Utc.ToUnixTimestamp());
	// Zeroed so that the offset is 0 if localtime_r fails to fill it in.
	std::tm Local{};
	localtime_r(&Seconds, &Local);
	// tm_gmtoff is the number of seconds east of UTC, daylight saving included, so the result
	// holds the local clock time in its ticks.
	return Utc + FTimespan::FromSeconds(static_cast<double>(Local.tm_gmtoff));
}
