#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Misc/Timespan.h"
#include "Templates/TypeHash.h"

namespace EDayOfWeek
{
	enum Type : uint8
	{
		Monday = 0,
		Tuesday,
		Wednesday,
		Thursday,
		Friday,
		Saturday,
		Sunday
	};
}
using EDayOfWeek_Type = EDayOfWeek::Type;

enum class EMonthOfYear : uint8
{
	January = 1,
	February,
	March,
	April,
	May,
	June,
	July,
	August,
	September,
	October,
	November,
	December
};

// A point in time: ticks of 100 nanoseconds since midnight, 1 January of the year 1 (proleptic
// Gregorian calendar), for the years 1 to 9999.
struct FDateTime
{
	constexpr FDateTime() = default;
	constexpr explicit FDateTime(int64 InTicks)
		: Ticks(InTicks)
	{
	}
	// The parts must form a valid date and time (see Validate).
	CORE_API FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour = 0, int32 Minute = 0, int32 Second = 0, int32 Millisecond = 0);

	constexpr FDateTime operator+(const FTimespan& Other) const { return FDateTime(Ticks + Other.GetTicks()); }
	constexpr FDateTime operator-(const FTimespan& Other) const { return FDateTime(Ticks - Other.GetTicks()); }
	constexpr FTimespan operator-(const FDateTime& Other) const { return FTimespan(Ticks - Other.Ticks); }
	FDateTime& operator+=(const FTimespan& Other) { return *this = *this + Other; }
	FDateTime& operator-=(const FTimespan& Other) { return *this = *this - Other; }

	constexpr bool operator==(const FDateTime& Other) const { return Ticks == Other.Ticks; }
	constexpr bool operator!=(const FDateTime& Other) const { return Ticks != Other.Ticks; }
	constexpr bool operator<(const FDateTime& Other) const { return Ticks < Other.Ticks; }
	constexpr bool operator<=(const FDateTime& Other) const { return Ticks <= Other.Ticks; }
	constexpr bool operator>(const FDateTime& Other) const { return Ticks > Other.Ticks; }
	constexpr bool operator>=(const FDateTime& Other) const { return Ticks >= Other.Ticks; }

	constexpr int64 GetTicks() const { return Ticks; }
	constexpr FDateTime GetDate() const { return FDateTime(Ticks - (Ticks % ETimespan::TicksPerDay)); }
	CORE_API void GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const;
	CORE_API int32 GetYear() const;
	CORE_API int32 GetMonth() const;
	CORE_API int32 GetDay() const;
	EMonthOfYear GetMonthOfYear() const { return static_cast<EMonthOfYear>(GetMonth()); }
	CORE_API EDayOfWeek::Type GetDayOfWeek() const;
	CORE_API int32 GetDayOfYear() const;
	constexpr int32 GetHour() const { return static_cast<int32>((Ticks / ETimespan::TicksPerHour) % 24); }
	CORE_API int32 GetHour12() const;
	constexpr int32 GetMinute() const { return static_cast<int32>((Ticks / ETimespan::TicksPerMinute) % 60); }
	constexpr int32 GetSecond() const { return static_cast<int32>((Ticks / ETimespan::TicksPerSecond) % 60); }
	constexpr int32 GetMillisecond() const { return static_cast<int32>((Ticks / ETimespan::TicksPerMillisecond) % 1000); }
	constexpr FTimespan GetTimeOfDay() const { return FTimespan(Ticks % ETimespan::TicksPerDay); }
	bool IsAfternoon() const { return GetHour() >= 12; }
	bool IsMorning() const { return GetHour() < 12; }
	CORE_API double GetJulianDay() const;
	double GetModifiedJulianDay() const { return GetJulianDay() - 2400000.5; }

	// Whole seconds since 1970-01-01 00:00:00, truncated towards zero as the engine does.
	CORE_API int64 ToUnixTimestamp() const;
	double ToUnixTimestampDecimal() const { return static_cast<double>(Ticks - UnixEpochTicks) / ETimespan::TicksPerSecond; }
	static constexpr FDateTime FromUnixTimestamp(int64 UnixTime) { return FDateTime(UnixEpochTicks + UnixTime * ETimespan::TicksPerSecond); }
	static FDateTime FromUnixTimestampDecimal(double UnixTime) { return FDateTime(UnixEpochTicks + static_cast<int64>(UnixTime * ETimespan::TicksPerSecond)); }

	// "YYYY.MM.DD-HH.MM.SS".
	CORE_API FString ToString() const;
	// %a am/pm, %A AM/PM, %d day, %D day of year, %m month, %y two-digit year, %Y year, %h 12-hour,
	// %H 24-hour, %M minute, %S second, %s millisecond, %% a percent sign.
	CORE_API FString ToString(const TCHAR* Format) const;
	// "YYYY-MM-DDTHH:MM:SS.sssZ".
	CORE_API FString ToIso8601() const;
	CORE_API FString ToHttpDate() const;
	CORE_API FString ToFormattedString(const TCHAR* Format) const;

	// Reads ToString's form; false, leaving OutDateTime alone, for anything else or an invalid date.
	static CORE_API bool Parse(const FString& DateTimeString, FDateTime& OutDateTime);
	static CORE_API bool ParseIso8601(const TCHAR* DateTimeString, FDateTime& OutDateTime);

	static CORE_API int32 DaysInMonth(int32 Year, int32 Month);
	static CORE_API int32 DaysInYear(int32 Year);
	static CORE_API bool IsLeapYear(int32 Year);
	static CORE_API bool Validate(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond);

	static CORE_API FDateTime Now();
	static CORE_API FDateTime UtcNow();
	static FDateTime Today() { return Now().GetDate(); }
	static constexpr FDateTime MinValue() { return FDateTime(0); }
	static constexpr FDateTime MaxValue() { return FDateTime(3652059 * ETimespan::TicksPerDay - 1); }

	friend uint32 GetTypeHash(const FDateTime& DateTime) { return GetTypeHash(DateTime.Ticks); }

	static constexpr int64 UnixEpochTicks = 621355968000000000;

private:
	// The reflection of FDateTime reads the offset of its ticks.
	friend struct Z_Construct_UScriptStruct_FDateTime_Statics;

	int64 Ticks = 0;
};
