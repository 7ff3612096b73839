/*
 * Represents a signed length of time as one 64-bit tick count, with the conversion constants it
 * needs. Constructors and From functions turn units into ticks, arithmetic and comparison work on
 * the tick count alone, and the getters divide it back into units. Component getters return one
 * part of the broken-down span, while the GetTotal functions return the whole span in one unit as
 * a double. Integer division truncates toward zero, so the parts of a negative span are zero or
 * negative.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

namespace ETimespan
{
	inline constexpr int64 NanosecondsPerTick = 100;
	inline constexpr int64 TicksPerDay = 864000000000;
	inline constexpr int64 TicksPerHour = 36000000000;
	inline constexpr int64 TicksPerMicrosecond = 10;
	inline constexpr int64 TicksPerMillisecond = 10000;
	inline constexpr int64 TicksPerMinute = 600000000;
	inline constexpr int64 TicksPerSecond = 10000000;
	inline constexpr int64 TicksPerWeek = 6048000000000;
	// A year of exactly 365 days; leap days are not counted.
	inline constexpr int64 TicksPerYear = 365 * TicksPerDay;
	inline constexpr int64 MaxTicks = 9223372036854775807;
	// Written as a subtraction because 9223372036854775808 does not fit in int64, so the minimum
	// cannot be spelled as a negated literal.
	inline constexpr int64 MinTicks = -9223372036854775807 - 1;
}

// A duration, counted in ticks of 100 nanoseconds.
struct FTimespan
{
	constexpr FTimespan() = default;
	// Explicit, so a bare number is not silently taken as a tick count where seconds or another
	// unit was meant.
	constexpr explicit FTimespan(int64 InTicks)
		: Ticks(InTicks)
	{
	}
	constexpr FTimespan(int32 Hours, int32 Minutes, int32 Seconds)
		: Ticks(FromParts(0, Hours, Minutes, Seconds, 0))
	{
	}
	constexpr FTimespan(int32 Days, int32 Hours, int32 Minutes, int32 Seconds)
		: Ticks(FromParts(Days, Hours, Minutes, Seconds, 0))
	{
	}
	// The nanosecond part is cut to whole ticks: 250 adds 2 ticks, and anything below 100 adds
	// none.
	constexpr FTimespan(int32 Days, int32 Hours, int32 Minutes, int32 Seconds, int32 FractionNano)
		: Ticks(FromParts(Days, Hours, Minutes, Seconds, FractionNano))
	{
	}

	constexpr FTimespan operator+(const FTimespan& Other) const { return FTimespan(Ticks + Other.Ticks); }
	constexpr FTimespan operator-(const FTimespan& Other) const { return FTimespan(Ticks - Other.Ticks); }
	constexpr FTimespan operator-() const { return FTimespan(-Ticks); }
	// Scaling goes through double and drops the fraction of a tick: 5 ticks times 0.5 gives 2.
	// Counts beyond 2^53 ticks may lose their lowest digits on the way.
	constexpr FTimespan operator*(double Scalar) const { return FTimespan(static_cast<int64>(static_cast<double>(Ticks) * Scalar)); }
	constexpr FTimespan operator/(double Scalar) const { return FTimespan(static_cast<int64>(static_cast<double>(Ticks) / Scalar)); }
	// The result takes the sign of the left operand, and the right operand must not be zero.
	constexpr FTimespan operator%(const FTimespan& Other) const { return FTimespan(Ticks % Other.Ticks); }
	// The compound forms reuse the binary operators, so both round in the same way.
	FTimespan& operator+=(const FTimespan& Other) { return *this = *this + Other; }
	FTimespan& operator-=(const FTimespan& Other) { return *this = *this - Other; }
	FTimespan& operator*=(double Scalar) { return *this = *this * Scalar; }
	FTimespan& operator/=(double Scalar) { return *this = *this / Scalar; }

	constexpr bool operator==(const FTimespan& Other) const { return Ticks == Other.Ticks; }
	constexpr bool operator!=(const FTimespan& Other) const { return Ticks != Other.Ticks; }
	constexpr bool operator<(const FTimespan& Other) const { return Ticks < Other.Ticks; }
	constexpr bool operator<=(const FTimespan& Other) const { return Ticks <= Other.Ticks; }
	constexpr bool operator>(const FTimespan& Other) const { return Ticks > Other.Ticks; }
	constexpr bool operator>=(const FTimespan& Other) const { return Ticks >= Other.Ticks; }

	constexpr int64 GetTicks() const { return Ticks; }
	// Whole days without wrapping; the full tick range is under 11 million days, so the result
	// fits int32.
	constexpr int32 GetDays() const { return static_cast<int32>(Ticks / ETimespan::TicksPerDay); }
	// Hours left after whole days. 90061 seconds reads as 1 day, 1 hour, 1 minute and 1 second;
	// minus 36 hours reads as -1 day and -12 hours.
	constexpr int32 GetHours() const { return static_cast<int32>((Ticks / ETimespan::TicksPerHour) % 24); }
	constexpr int32 GetMinutes() const { return static_cast<int32>((Ticks / ETimespan::TicksPerMinute) % 60); }
	constexpr int32 GetSeconds() const { return static_cast<int32>((Ticks / ETimespan::TicksPerSecond) % 60); }
	// The fraction getters each give the entire part below one second in their own unit, not
	// successive remainders: 1.25 seconds gives 250 milliseconds, 250000 microseconds, 2500000
	// ticks and 250000000 nanoseconds.
	constexpr int32 GetFractionMilli() const { return static_cast<int32>((Ticks % ETimespan::TicksPerSecond) / ETimespan::TicksPerMillisecond); }
	constexpr int32 GetFractionMicro() const { return static_cast<int32>((Ticks % ETimespan::TicksPerSecond) / ETimespan::TicksPerMicrosecond); }
	constexpr int32 GetFractionTicks() const { return static_cast<int32>(Ticks % ETimespan::TicksPerSecond); }
	constexpr int32 GetFractionNano() const { return static_cast<int32>((Ticks % ETimespan::TicksPerSecond) * ETimespan::NanosecondsPerTick); }
	constexpr FTimespan GetDuration() const { return FTimespan(Ticks >= 0 ? Ticks : -Ticks); }

	// Unlike GetDays and its siblings, the totals keep the fraction and do not wrap: 90 minutes is
	// 1.5 total hours, while GetHours gives 1.
	constexpr double GetTotalDays() const { return static_cast<double>(Ticks) / ETimespan::TicksPerDay; }
	constexpr double GetTotalHours() const { return static_cast<double>(Ticks) / ETimespan::TicksPerHour; }
	constexpr double GetTotalMinutes() const { return static_cast<double>(Ticks) / ETimespan::TicksPerMinute; }
	constexpr double GetTotalSeconds() const { return static_cast<double>(Ticks) / ETimespan::TicksPerSecond; }
	constexpr double GetTotalMilliseconds() const { return static_cast<double>(Ticks) / ETimespan::TicksPerMillisecond; }
	constexpr double GetTotalMicroseconds() const { return static_cast<double>(Ticks) / ETimespan::TicksPerMicrosecond; }

	constexpr bool IsZero() const { return Ticks == 0; }

	// "+hh:mm:ss.fff" or "-d.hh:mm:ss.fff": a sign always, the day part only for whole days.
	CORE_API FString ToString() const;
	// %d days, %D days (8 digits), %h %m %s (2 digits), %f milliseconds, %u microseconds, %n nanoseconds.
	CORE_API FString ToString(const TCHAR* Format) const;
	static CORE_API bool Parse(const FString& TimespanString, FTimespan& OutTimespan);

	// Half a tick is added away from zero before the cast truncates, which rounds to the nearest
	// tick in both directions. FromMicroseconds(0.25) is 2.5 ticks and becomes 3; -0.25 becomes
	// -3.
	static constexpr FTimespan FromDays(double Days) { return FTimespan(static_cast<int64>(Days * ETimespan::TicksPerDay + (Days >= 0 ? 0.5 : -0.5))); }
	static constexpr FTimespan FromHours(double Hours) { return FTimespan(static_cast<int64>(Hours * ETimespan::TicksPerHour + (Hours >= 0 ? 0.5 : -0.5))); }
	static constexpr FTimespan FromMinutes(double Minutes) { return FTimespan(static_cast<int64>(Minutes * ETimespan::TicksPerMinute + (Minutes >= 0 ? 0.5 : -0.5))); }
	static constexpr FTimespan FromSeconds(double Seconds) { return FTimespan(static_cast<int64>(Seconds * ETimespan::TicksPerSecond + (Seconds >= 0 ? 0.5 : -0.5))); }
	static constexpr FTimespan FromMilliseconds(double Milliseconds) { return FTimespan(static_cast<int64>(Milliseconds * ETimespan::TicksPerMillisecond + (Milliseconds >= 0 ? 0.5 : -0.5))); }
	static constexpr FTimespan FromMicroseconds(double Microseconds) { return FTimespan(static_cast<int64>(Microseconds * ETimespan::TicksPerMicrosecond + (Microseconds >= 0 ? 0.5 : -0.5))); }
	static constexpr FTimespan Zero() { return FTimespan(0); }
	static constexpr FTimespan MaxValue() { return FTimespan(ETimespan::MaxTicks); }
	static constexpr FTimespan MinValue() { return FTimespan(ETimespan::MinTicks); }
	// Both counts are converted before dividing, so 30 minutes over 1 hour gives 0.5 and not an
	// integer 0.
	static constexpr double Ratio(FTimespan Dividend, FTimespan Divisor) { return static_cast<double>(Dividend.Ticks) / static_cast<double>(Divisor.Ticks); }

	friend constexpr FTimespan operator*(double Scalar, const FTimespan& Timespan) { return Timespan * Scalar; }
	friend uint32 GetTypeHash(const FTimespan& Timespan) { return GetTypeHash(Timespan.Ticks); }

private:
	// The reflection of FTimespan reads the offset of its ticks.
	friend struct Z_Construct_UScriptStruct_FTimespan_Statics;

	int64 Ticks = 0;

	// The int64 parameters widen the callers' int32 values before multiplying; a single hour is
	// already 36000000000 ticks, far beyond int32. Parts need not stay in their usual range: 90
	// minutes equals 1 hour 30 minutes, and negative parts subtract.
	static constexpr int64 FromParts(int64 Days, int64 Hours, int64 Minutes, int64 Seconds, int64 FractionNano)
	{
		return ETimespan::TicksPerDay * Days + ETimespan::TicksPerHour * Hours + ETimespan::TicksPerMinute * Minutes + ETimespan::TicksPerSecond * Seconds + FractionNano / ETimespan::NanosecondsPerTick;
	}
};
