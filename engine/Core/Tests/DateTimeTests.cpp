/*
 * Pins down dates, timespans and their text forms by reaching the same value along two routes,
 * such as calendar parts against raw ticks, a timestamp or parsed text. A tick is 100 nanoseconds
 * and tick 0 is midnight on 1 January of year 1, which the other conversions build on. The tests
 * use fixed values and share no state, except for the last one, which reads the system clock and
 * so can check only loose bounds.
 */
#include "CoreTestHelpers.h"

TEST(DateTimeTests, TicksCountHundredNanosecondsFromYearOne)
{
	EXPECT_EQ(FDateTime().GetTicks(), 0);
	EXPECT_EQ(FDateTime(1, 1, 1).GetTicks(), 0);
	// From year 1 to 1970 there are 719162 days of 864000000000 ticks each, which gives this
	// number.
	EXPECT_EQ(FDateTime(1970, 1, 1).GetTicks(), 621355968000000000);
	EXPECT_EQ(FDateTime(1970, 1, 1).GetTicks(), FDateTime::UnixEpochTicks);
	EXPECT_EQ(FDateTime(1, 1, 2).GetTicks(), ETimespan::TicksPerDay);
	EXPECT_EQ(FDateTime(2000, 1, 1, 0, 0, 0, 1).GetTicks() - FDateTime(2000, 1, 1).GetTicks(), ETimespan::TicksPerMillisecond);
	// The largest date is the last tick of year 9999: the parts reach 999 milliseconds, and 9999
	// further ticks fill up that millisecond.
	EXPECT_EQ(FDateTime::MaxValue(), FDateTime(9999, 12, 31, 23, 59, 59, 999) + FTimespan(ETimespan::TicksPerMillisecond - 1));
}

TEST(DateTimeTests, PartsRoundTripAcrossLeapYearsAndCenturies)
{
	struct FCase
	{
		int32 Year, Month, Day, Hour, Minute, Second, Millisecond;
		int32 DayOfYear;
		EDayOfWeek::Type DayOfWeek;
	};
	// The days are chosen around leap days. 1 March 1900 is day 31 + 28 + 1 = 60, as 1900 has no
	// leap day, while 29 February 2000 is day 31 + 29 = 60. The last day of 2024 is day 366.
	const FCase Cases[] = {
		{1, 1, 1, 0, 0, 0, 0, 1, EDayOfWeek::Monday},
		{1900, 3, 1, 12, 0, 0, 0, 60, EDayOfWeek::Thursday},
		{2000, 2, 29, 23, 59, 59, 999, 60, EDayOfWeek::Tuesday},
		{2024, 1, 1, 8, 30, 15, 250, 1, EDayOfWeek::Monday},
		{2024, 12, 31, 1, 2, 3, 4, 366, EDayOfWeek::Tuesday},
		{9999, 12, 31, 23, 59, 59, 999, 365, EDayOfWeek::Friday},
	};
	for (const FCase& Case : Cases)
	{
		const FDateTime Date(Case.Year, Case.Month, Case.Day, Case.Hour, Case.Minute, Case.Second, Case.Millisecond);
		EXPECT_EQ(Date.GetYear(), Case.Year);
		EXPECT_EQ(Date.GetMonth(), Case.Month);
		EXPECT_EQ(Date.GetDay(), Case.Day);
		EXPECT_EQ(Date.GetHour(), Case.Hour);
		EXPECT_EQ(Date.GetMinute(), Case.Minute);
		EXPECT_EQ(Date.GetSecond(), Case.Second);
		EXPECT_EQ(Date.GetMillisecond(), Case.Millisecond);
		EXPECT_EQ(Date.GetDayOfYear(), Case.DayOfYear) << Case.Year;
		EXPECT_EQ(Date.GetDayOfWeek(), Case.DayOfWeek) << Case.Year;
	}

	// A century year is a leap year only if 400 divides it, so 2000 is one and 1900 is not.
	EXPECT_TRUE(FDateTime::IsLeapYear(2000));
	EXPECT_FALSE(FDateTime::IsLeapYear(1900));
	EXPECT_TRUE(FDateTime::IsLeapYear(2024));
	EXPECT_EQ(FDateTime::DaysInMonth(2023, 2), 28);
	EXPECT_EQ(FDateTime::DaysInMonth(2024, 2), 29);
	// Each rejected date has one part out of range: a leap day in a common year, month 13, year 0
	// and hour 24. The accepted one sits at the upper limit of its parts.
	EXPECT_FALSE(FDateTime::Validate(2023, 2, 29, 0, 0, 0, 0));
	EXPECT_FALSE(FDateTime::Validate(2023, 13, 1, 0, 0, 0, 0));
	EXPECT_FALSE(FDateTime::Validate(0, 1, 1, 0, 0, 0, 0));
	EXPECT_FALSE(FDateTime::Validate(2023, 1, 1, 24, 0, 0, 0));
	EXPECT_TRUE(FDateTime::Validate(2023, 1, 31, 23, 59, 59, 999));
}

TEST(DateTimeTests, UnixTimestampsTruncateTowardsZero)
{
	// 19782 days of 86400 seconds plus 47107 seconds for 13:05:07 make 1709211907.
	EXPECT_EQ(FDateTime(2024, 2, 29, 13, 5, 7).ToUnixTimestamp(), 1709211907);
	EXPECT_EQ(FDateTime::FromUnixTimestamp(1709211907), FDateTime(2024, 2, 29, 13, 5, 7));
	EXPECT_EQ(FDateTime::FromUnixTimestamp(0), FDateTime(1970, 1, 1));
	EXPECT_EQ(FDateTime(1969, 12, 31, 23, 59, 59).ToUnixTimestamp(), -1);
	// Half a second before the epoch gives 0, not -1, because the division drops the fraction
	// towards zero. Rounding down would fail here, yet pass the whole second checked above.
	EXPECT_EQ(FDateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixTimestamp(), 0);
	EXPECT_EQ(FDateTime(1970, 1, 1, 0, 0, 1, 999).ToUnixTimestamp(), 1);
}

TEST(DateTimeTests, ArithmeticWithTimespans)
{
	// Starts an hour before New Year, so that adding two and a half hours carries through day,
	// month and year at once.
	const FDateTime Start(2023, 12, 31, 23, 0, 0);
	const FDateTime Later = Start + FTimespan(2, 30, 0);
	EXPECT_EQ(Later, FDateTime(2024, 1, 1, 1, 30, 0));
	EXPECT_EQ((Later - Start).GetTotalMinutes(), 150.0);
	EXPECT_EQ(Later - FTimespan::FromHours(2.5), Start);
	EXPECT_TRUE(Start < Later);
	EXPECT_EQ(Later.GetDate(), FDateTime(2024, 1, 1));
	EXPECT_EQ(Later.GetTimeOfDay(), FTimespan(1, 30, 0));

	// The last argument is in nanoseconds: 5000000 of them are 5 milliseconds, or 50000 ticks.
	const FTimespan Span(1, 2, 3, 4, 5000000);
	EXPECT_EQ(Span.GetDays(), 1);
	EXPECT_EQ(Span.GetHours(), 2);
	EXPECT_EQ(Span.GetMinutes(), 3);
	EXPECT_EQ(Span.GetSeconds(), 4);
	EXPECT_EQ(Span.GetFractionMilli(), 5);
	EXPECT_EQ(FTimespan::FromSeconds(1.5).GetTicks(), 15000000);
	// Half a millisecond is 5000 ticks, so fractions below a millisecond survive, and the sign
	// with them.
	EXPECT_EQ(FTimespan::FromMilliseconds(-0.5).GetTicks(), -5000);
	// A positive span is written with its plus sign. The day and its dot are left out here, but
	// appear for the span of more than a day.
	EXPECT_EQ(Utf8(FTimespan(0, 1, 2).ToString()), "+00:01:02.000");
	EXPECT_EQ(Utf8((-Span).ToString()), "-1.02:03:04.005");

	FTimespan Parsed;
	EXPECT_TRUE(FTimespan::Parse(TEXT("-1.02:03:04.005"), Parsed));
	EXPECT_EQ(Parsed, -Span);
	// The sign and the fraction may be missing from the input, although ToString writes both.
	EXPECT_TRUE(FTimespan::Parse(TEXT("00:01:02"), Parsed));
	EXPECT_EQ(Parsed, FTimespan(0, 1, 2));
	// Minutes above 59 are refused rather than carried over into hours.
	EXPECT_FALSE(FTimespan::Parse(TEXT("00:61:00"), Parsed));
	EXPECT_FALSE(FTimespan::Parse(TEXT("garbage"), Parsed));
}

TEST(DateTimeTests, TextFormsAndParsing)
{
	const FDateTime Date(2024, 3, 7, 14, 5, 9, 42);
	EXPECT_EQ(Utf8(Date.ToString()), "2024.03.07-14.05.09");
	EXPECT_EQ(Utf8(Date.ToIso8601()), "2024-03-07T14:05:09.042Z");
	// The hour is on the 12-hour clock, so 14 becomes 02 with PM. The day of the year is 31 + 29 +
	// 7 = 67, padded to three digits. A doubled percent sign gives one, and an unknown code such
	// as %q loses its percent sign but keeps its letter.
	EXPECT_EQ(Utf8(Date.ToString(TEXT("%d/%m/%y %h:%M %A, day %D, %% %q"))), "07/03/24 02:05 PM, day 067, % q");
	EXPECT_EQ(Utf8(Date.ToHttpDate()), "Thu, 07 Mar 2024 14:05:09 GMT");

	FDateTime Parsed;
	EXPECT_TRUE(FDateTime::Parse(TEXT("2024.03.07-14.05.09"), Parsed));
	EXPECT_EQ(Parsed, FDateTime(2024, 3, 7, 14, 5, 9));
	EXPECT_TRUE(FDateTime::Parse(TEXT("2024.03.07"), Parsed));
	EXPECT_EQ(Parsed, FDateTime(2024, 3, 7));

	const FDateTime Untouched(1999, 1, 1);
	struct FBad
	{
		const TCHAR* Text;
	};
	// In order: a leap day in a common year, hour 25, the wrong separator, empty text, missing
	// seconds, and a stray character after a complete date.
	const FBad BadDates[] = {{TEXT("2023.02.29-00.00.00")}, {TEXT("2024.03.07-25.00.00")}, {TEXT("2024-03-07")}, {TEXT("")}, {TEXT("2024.03.07-14.05")}, {TEXT("2024.03.07x")}};
	for (const FBad& Bad : BadDates)
	{
		// Reset in each round, so that a failed parse that writes to its output is caught for the
		// very text that caused it.
		Parsed = Untouched;
		EXPECT_FALSE(FDateTime::Parse(Bad.Text, Parsed)) << Utf8(Bad.Text);
		EXPECT_EQ(Parsed, Untouched);
	}

	EXPECT_TRUE(FDateTime::ParseIso8601(TEXT("2024-03-07T14:05:09.042Z"), Parsed));
	EXPECT_EQ(Parsed, Date);
	// 16:05 at two hours ahead of UTC is 14:05 UTC, the same moment as Date.
	EXPECT_TRUE(FDateTime::ParseIso8601(TEXT("2024-03-07T16:05:09.042+02:00"), Parsed));
	EXPECT_EQ(Parsed, Date) << "offsets convert to UTC";
	EXPECT_TRUE(FDateTime::ParseIso8601(TEXT("2024-03-07"), Parsed));
	EXPECT_EQ(Parsed, FDateTime(2024, 3, 7));
	EXPECT_FALSE(FDateTime::ParseIso8601(TEXT("2024-02-30"), Parsed));
	// Midnight at one hour ahead of UTC is 23:00 on the day before year 1, which would need a
	// negative tick count.
	EXPECT_FALSE(FDateTime::ParseIso8601(TEXT("0001-01-01T00:00:00+01:00"), Parsed)) << "before the first representable tick";
	EXPECT_FALSE(FDateTime::ParseIso8601(nullptr, Parsed));
}

TEST(DateTimeTests, ClockReadingsArePlausible)
{
	const FDateTime Utc = FDateTime::UtcNow();
	const FDateTime Local = FDateTime::Now();
	EXPECT_GT(Utc.GetYear(), 2020);
	// Time zones reach 14 hours from UTC, so 15 leaves room for the two clocks being read one
	// after the other.
	EXPECT_LT(FMath::Abs((Local - Utc).GetTotalHours()), 15.0);
	EXPECT_EQ(FDateTime::Today(), Local.GetDate());
	const double Before = FPlatformTime::Seconds();
	// Two readings in quick succession may be equal, hence not a strict comparison.
	EXPECT_GE(FPlatformTime::Seconds(), Before);
}
