/*
 * Supplies the constants and scalar functions on which the vector, rotation and transform types
 * build. FMath has only static functions and is never needed as an object. Many wrap the standard
 * library but settle edge cases: inverse trigonometry clamps its input, and rounding to integers
 * passes through SaturatingCast, so NaN and overflow have defined results. Range mapping is
 * layered on GetRangePct and Lerp, and angle differences on the unwind functions. Where float and
 * double overloads exist, the argument type selects both the precision and, for the plain ToInt
 * names, the width of the result.
 */
#pragma once

#include "CoreTypes.h"
#include "Math/NumericLimits.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <type_traits>

#define UE_PI (3.1415926535897932f)
// The names without DOUBLE are float literals; casting one to double keeps the float's rounding
// error.
#define UE_SMALL_NUMBER (1.e-8f)
#define UE_KINDA_SMALL_NUMBER (1.e-4f)
#define UE_BIG_NUMBER (3.4e+38f)
#define UE_EULERS_NUMBER (2.71828182845904523536f)
#define UE_GOLDEN_RATIO (1.6180339887498948482045868343656381f)
// This is 2 to the power 23; from this magnitude on a float has no bits left for a fraction. The
// double version is 2 to the power 52.
#define UE_FLOAT_NON_FRACTIONAL (8388608.f)
#define UE_DOUBLE_PI (3.141592653589793238462643383279502884197169399)
#define UE_DOUBLE_SMALL_NUMBER (1.e-8)
#define UE_DOUBLE_KINDA_SMALL_NUMBER (1.e-4)
#define UE_DOUBLE_BIG_NUMBER (3.4e+38)
#define UE_DOUBLE_EULERS_NUMBER (2.7182818284590452353602874713527)
#define UE_DOUBLE_NON_FRACTIONAL (4503599627370496.0)
#define UE_INV_PI (0.31830988618f)
#define UE_HALF_PI (1.57079632679f)
#define UE_TWO_PI (6.28318530717f)
#define UE_PI_SQUARED (9.86960440108f)
#define UE_DOUBLE_INV_PI (0.31830988618379067154)
#define UE_DOUBLE_HALF_PI (1.57079632679489661923)
#define UE_DOUBLE_TWO_PI (6.28318530717958647692)
#define UE_SQRT_2 (1.4142135623730950488016887242097f)
#define UE_DOUBLE_SQRT_2 (1.4142135623730950488016887242097)
#define UE_DELTA (0.00001f)
#define UE_DOUBLE_DELTA (0.00001)
#define UE_THRESH_VECTOR_NORMALIZED (0.01f)
#define UE_THRESH_QUAT_NORMALIZED (0.01f)
#define UE_THRESH_POINTS_ARE_SAME (0.00002f)
// Read as cosines, this is an angle of about one degree and the next constant an angle of about 89
// degrees.
#define UE_THRESH_NORMALS_ARE_PARALLEL (0.999845f)
#define UE_THRESH_NORMALS_ARE_ORTHOGONAL (0.017455f)

// The engine's older spellings, still used by much code.
#define SMALL_NUMBER UE_SMALL_NUMBER
#define KINDA_SMALL_NUMBER UE_KINDA_SMALL_NUMBER
#define BIG_NUMBER UE_BIG_NUMBER
#define DOUBLE_SMALL_NUMBER UE_DOUBLE_SMALL_NUMBER
#define DOUBLE_KINDA_SMALL_NUMBER UE_DOUBLE_KINDA_SMALL_NUMBER
// A macro replaces the word wherever it stands alone, so code including this header cannot use
// DELTA as an identifier of its own.
#define DELTA UE_DELTA
#define THRESH_VECTOR_NORMALIZED UE_THRESH_VECTOR_NORMALIZED

struct FMath
{
	// If either argument is NaN the comparison is false and B is returned, so the order of
	// arguments matters then. Max behaves the same way.
	template<typename T>
	static constexpr FORCEINLINE T Min(T A, T B) { return A <= B ? A : B; }
	template<typename T>
	static constexpr FORCEINLINE T Max(T A, T B) { return A >= B ? A : B; }
	// Both values are converted to their common type first. Mixing signed and unsigned can
	// surprise: int32 -1 with uint32 1 compares as 4294967295 against 1, so the result is 1.
	template<typename T, typename U, typename = std::enable_if_t<!std::is_same_v<T, U> && std::is_arithmetic_v<T> && std::is_arithmetic_v<U>>>
	static constexpr FORCEINLINE auto Min(T A, U B) { return Min<std::common_type_t<T, U>>(A, B); }
	template<typename T, typename U, typename = std::enable_if_t<!std::is_same_v<T, U> && std::is_arithmetic_v<T> && std::is_arithmetic_v<U>>>
	static constexpr FORCEINLINE auto Max(T A, U B) { return Max<std::common_type_t<T, U>>(A, B); }
	template<typename T>
	static constexpr FORCEINLINE T Min3(T A, T B, T C) { return Min(Min(A, B), C); }
	template<typename T>
	static constexpr FORCEINLINE T Max3(T A, T B, T C) { return Max(Max(A, B), C); }

	// The lower bound is tested first. A NaN X fails both comparisons and comes out as MaxValue.
	template<typename T>
	static constexpr FORCEINLINE T Clamp(T X, T MinValue, T MaxValue) { return X < MinValue ? MinValue : X < MaxValue ? X : MaxValue; }
	template<typename T, typename U, typename V, typename = std::enable_if_t<!(std::is_same_v<T, U> && std::is_same_v<T, V>) && std::is_arithmetic_v<T> && std::is_arithmetic_v<U> && std::is_arithmetic_v<V>>>
	static constexpr FORCEINLINE auto Clamp(T X, U MinValue, V MaxValue)
	{
		using C = std::common_type_t<T, U, V>;
		// Naming C picks the single-type overload, because this one is disabled when all three
		// types match; that prevents endless recursion.
		return Clamp<C>(static_cast<C>(X), static_cast<C>(MinValue), static_cast<C>(MaxValue));
	}

	// The lowest value of a signed integer type must not be passed, since its negation does not
	// fit.
	template<typename T>
	static constexpr FORCEINLINE T Abs(T A) { return A < T(0) ? -A : A; }
	// Both zeros and NaN give 0.
	template<typename T>
	static constexpr FORCEINLINE T Sign(T A) { return A > T(0) ? T(1) : A < T(0) ? T(-1) : T(0); }
	template<typename T>
	static constexpr FORCEINLINE T Square(T A) { return A * A; }
	template<typename T>
	static constexpr FORCEINLINE T Cube(T A) { return A * A * A; }

	// An integer argument is ambiguous between the float and double overloads, so callers have to
	// cast it.
	static FORCEINLINE float Sqrt(float Value) { return std::sqrt(Value); }
	static FORCEINLINE double Sqrt(double Value) { return std::sqrt(Value); }
	// Zero gives infinity and a negative input gives NaN, so callers such as TQuat::Normalize
	// check the size first.
	static FORCEINLINE float InvSqrt(float F) { return 1.0f / std::sqrt(F); }
	static FORCEINLINE double InvSqrt(double F) { return 1.0 / std::sqrt(F); }
	// Computes the full-precision value, so it can replace InvSqrt without loss.
	static FORCEINLINE float InvSqrtEst(float F) { return InvSqrt(F); }
	static FORCEINLINE double InvSqrtEst(double F) { return InvSqrt(F); }

	static FORCEINLINE float Sin(float Value) { return std::sin(Value); }
	static FORCEINLINE double Sin(double Value) { return std::sin(Value); }
	static FORCEINLINE float Cos(float Value) { return std::cos(Value); }
	static FORCEINLINE double Cos(double Value) { return std::cos(Value); }
	static FORCEINLINE float Tan(float Value) { return std::tan(Value); }
	static FORCEINLINE double Tan(double Value) { return std::tan(Value); }
	// Rounding can push a computed sine or cosine just past 1, for which the library function
	// returns NaN. Clamping gives the end of the range instead.
	static FORCEINLINE float Asin(float Value) { return std::asin(Clamp(Value, -1.0f, 1.0f)); }
	static FORCEINLINE double Asin(double Value) { return std::asin(Clamp(Value, -1.0, 1.0)); }
	static FORCEINLINE float Acos(float Value) { return std::acos(Clamp(Value, -1.0f, 1.0f)); }
	static FORCEINLINE double Acos(double Value) { return std::acos(Clamp(Value, -1.0, 1.0)); }
	static FORCEINLINE float Atan(float Value) { return std::atan(Value); }
	static FORCEINLINE double Atan(double Value) { return std::atan(Value); }
	// Y comes first. Taking both signs into account gives the angle over the full circle, from -pi
	// to pi, which a quotient passed to Atan cannot do.
	static FORCEINLINE float Atan2(float Y, float X) { return std::atan2(Y, X); }
	static FORCEINLINE double Atan2(double Y, double X) { return std::atan2(Y, X); }
	static FORCEINLINE float FastAsin(float Value) { return Asin(Value); }
	static FORCEINLINE double FastAsin(double Value) { return Asin(Value); }

	// T is deduced from all three arguments, so the outputs and the angle must have the same type.
	// Value is a copy, so an output may overwrite the variable it came from.
	template<typename T>
	static FORCEINLINE void SinCos(T* ScalarSin, T* ScalarCos, T Value)
	{
		*ScalarSin = std::sin(Value);
		*ScalarCos = std::cos(Value);
	}

	static FORCEINLINE float Exp(float Value) { return std::exp(Value); }
	static FORCEINLINE double Exp(double Value) { return std::exp(Value); }
	static FORCEINLINE float Exp2(float Value) { return std::exp2(Value); }
	static FORCEINLINE double Exp2(double Value) { return std::exp2(Value); }
	static FORCEINLINE float Loge(float Value) { return std::log(Value); }
	static FORCEINLINE double Loge(double Value) { return std::log(Value); }
	// Change of base: LogX(2, 8) is 2.079 / 0.693 = 3. A base of 1 divides by zero.
	static FORCEINLINE float LogX(float Base, float Value) { return std::log(Value) / std::log(Base); }
	static FORCEINLINE double LogX(double Base, double Value) { return std::log(Value) / std::log(Base); }
	static FORCEINLINE float Log2(float Value) { return std::log2(Value); }
	static FORCEINLINE double Log2(double Value) { return std::log2(Value); }
	static FORCEINLINE float Pow(float A, float B) { return std::pow(A, B); }
	static FORCEINLINE double Pow(double A, double B) { return std::pow(A, B); }

	// Like C's fmod, but a near-zero divisor gives 0 instead of NaN.
	static FORCEINLINE float Fmod(float X, float Y) { return Abs(Y) <= 1.e-8f ? 0.0f : std::fmod(X, Y); }
	static FORCEINLINE double Fmod(double X, double Y) { return Abs(Y) <= 1.e-8 ? 0.0 : std::fmod(X, Y); }
	// Both parts keep the sign of the input: -2.5 returns -0.5 and stores -2.
	static FORCEINLINE float Modf(float Value, float* OutIntPart) { return std::modf(Value, OutIntPart); }
	static FORCEINLINE double Modf(double Value, double* OutIntPart) { return std::modf(Value, OutIntPart); }

	// Drops the fraction towards zero, so -2.7 gives -2. Values beyond int32 stop at its limits:
	// 3e9 gives 2147483647.
	static FORCEINLINE int32 TruncToInt32(float F) { return SaturatingCast<int32>(std::trunc(F)); }
	static FORCEINLINE int32 TruncToInt32(double F) { return SaturatingCast<int32>(std::trunc(F)); }
	static FORCEINLINE int64 TruncToInt64(double F) { return SaturatingCast<int64>(std::trunc(F)); }
	// The float overload returns int32 and the double one int64, so changing a variable's type
	// also changes the type of the result. The Floor, Ceil and Round families follow the same
	// pattern.
	static FORCEINLINE int32 TruncToInt(float F) { return TruncToInt32(F); }
	static FORCEINLINE int64 TruncToInt(double F) { return TruncToInt64(F); }
	static FORCEINLINE float TruncToFloat(float F) { return std::trunc(F); }
	static FORCEINLINE double TruncToDouble(double F) { return std::trunc(F); }
	// Despite its name the double overload keeps double precision.
	static FORCEINLINE double TruncToFloat(double F) { return std::trunc(F); }

	// Rounds towards negative infinity, so -2.5 gives -3 where truncation gives -2.
	static FORCEINLINE int32 FloorToInt32(float F) { return SaturatingCast<int32>(std::floor(F)); }
	static FORCEINLINE int32 FloorToInt32(double F) { return SaturatingCast<int32>(std::floor(F)); }
	static FORCEINLINE int64 FloorToInt64(double F) { return SaturatingCast<int64>(std::floor(F)); }
	static FORCEINLINE int32 FloorToInt(float F) { return FloorToInt32(F); }
	static FORCEINLINE int64 FloorToInt(double F) { return FloorToInt64(F); }
	static FORCEINLINE float FloorToFloat(float F) { return std::floor(F); }
	static FORCEINLINE double FloorToDouble(double F) { return std::floor(F); }
	static FORCEINLINE double FloorToFloat(double F) { return std::floor(F); }

	static FORCEINLINE int32 CeilToInt32(float F) { return SaturatingCast<int32>(std::ceil(F)); }
	static FORCEINLINE int32 CeilToInt32(double F) { return SaturatingCast<int32>(std::ceil(F)); }
	static FORCEINLINE int64 CeilToInt64(double F) { return SaturatingCast<int64>(std::ceil(F)); }
	static FORCEINLINE int32 CeilToInt(float F) { return CeilToInt32(F); }
	static FORCEINLINE int64 CeilToInt(double F) { return CeilToInt64(F); }
	static FORCEINLINE float CeilToFloat(float F) { return std::ceil(F); }
	static FORCEINLINE double CeilToDouble(double F) { return std::ceil(F); }
	static FORCEINLINE double CeilToFloat(double F) { return std::ceil(F); }

	// Halves round up (towards positive infinity), as the engine's RoundToInt does.
	static FORCEINLINE int32 RoundToInt32(float F) { return FloorToInt32(F + 0.5f); }
	// Adding a half and flooring sends 2.5 to 3 and -2.5 to -2.
	static FORCEINLINE int32 RoundToInt32(double F) { return FloorToInt32(F + 0.5); }
	static FORCEINLINE int64 RoundToInt64(double F) { return FloorToInt64(F + 0.5); }
	static FORCEINLINE int32 RoundToInt(float F) { return RoundToInt32(F); }
	static FORCEINLINE int64 RoundToInt(double F) { return RoundToInt64(F); }
	static FORCEINLINE float RoundToFloat(float F) { return std::floor(F + 0.5f); }
	static FORCEINLINE double RoundToDouble(double F) { return std::floor(F + 0.5); }
	static FORCEINLINE double RoundToFloat(double F) { return std::floor(F + 0.5); }
	// nearbyint follows the current floating-point rounding mode; under the default one, 2.5 gives
	// 2 and 3.5 gives 4.
	static FORCEINLINE float RoundHalfToEven(float F) { return std::nearbyint(F); }
	static FORCEINLINE double RoundHalfToEven(double F) { return std::nearbyint(F); }
	// Halves move away from zero: 2.5 gives 3 and -2.5 gives -3.
	static FORCEINLINE float RoundHalfFromZero(float F) { return std::round(F); }
	static FORCEINLINE double RoundHalfFromZero(double F) { return std::round(F); }
	// Subtracting a half and taking the ceiling sends halves towards zero: 2.5 gives 2, while 2.6
	// gives 3. Negative input is mirrored so that -2.5 gives -2.
	static FORCEINLINE float RoundHalfToZero(float F) { return F < 0.0f ? -std::ceil(-F - 0.5f) : std::ceil(F - 0.5f); }
	static FORCEINLINE double RoundHalfToZero(double F) { return F < 0.0 ? -std::ceil(-F - 0.5) : std::ceil(F - 0.5); }

	// F minus its floor: always in [0, 1).
	static FORCEINLINE float Frac(float Value) { return Value - std::floor(Value); }
	// For -1.25 the floor is -2, so the result is 0.75; Fractional gives -0.25.
	static FORCEINLINE double Frac(double Value) { return Value - std::floor(Value); }
	// F minus its truncation: keeps the sign of F.
	static FORCEINLINE float Fractional(float Value) { return Value - std::trunc(Value); }
	static FORCEINLINE double Fractional(double Value) { return Value - std::trunc(Value); }

	// Alpha is not clamped, so values outside 0 to 1 extrapolate. For integer types the cast drops
	// the fraction: from 0 to 10 at 0.25 gives 2.
	template<typename T, typename U>
	static constexpr FORCEINLINE T Lerp(const T& A, const T& B, const U& Alpha) { return static_cast<T>(A + Alpha * (B - A)); }
	// Weighting each end separately reaches finite ends exactly. With floats from 1e8 to 1 at
	// Alpha 1, Lerp loses the 1 in B - A and gives 0, while this gives 1.
	template<typename T, typename U>
	static constexpr FORCEINLINE T LerpStable(const T& A, const T& B, const U& Alpha) { return static_cast<T>((A * (1.0 - Alpha)) + (B * Alpha)); }
	template<typename T>
	static constexpr FORCEINLINE T GetRangePct(T MinValue, T MaxValue, T Value)
	{
		const T Divisor = MaxValue - MinValue;
		// An empty range would divide by zero, so it acts as a step: 1 from MaxValue upwards, 0
		// below. Otherwise the result is not clamped: 25 in the range 10 to 20 gives 1.5. A
		// reversed range works too.
		return Divisor == T(0) ? (Value >= MaxValue ? T(1) : T(0)) : (Value - MinValue) / Divisor;
	}
	template<typename T>
	static FORCEINLINE T SmoothStep(T A, T B, T X)
	{
		// These two tests also protect the division below: with ordinary numbers it is reached
		// only when A <= X < B, so B - A is not zero.
		if (X < A)
		{
			return T(0);
		}
		if (X >= B)
		{
			return T(1);
		}
		const T Fraction = (X - A) / (B - A);
		// The curve has zero slope at both ends. A Fraction of 0.25 gives 0.0625 * 2.5 = 0.15625.
		return Fraction * Fraction * (T(3) - T(2) * Fraction);
	}

	// The tolerance is absolute, not relative. Neighbouring floats near 1000 are about 0.00006
	// apart, so there the default accepts only equal values. NaN is never nearly equal.
	template<typename T>
	static FORCEINLINE bool IsNearlyEqual(T A, T B, T ErrorTolerance = static_cast<T>(UE_SMALL_NUMBER)) { return Abs(A - B) <= ErrorTolerance; }
	template<typename T, typename U, typename = std::enable_if_t<!std::is_same_v<T, U> && std::is_floating_point_v<T> && std::is_floating_point_v<U>>>
	static FORCEINLINE bool IsNearlyEqual(T A, U B)
	{
		using C = std::common_type_t<T, U>;
		// Widening both values to the common type lets a float be compared with a double; naming C
		// selects the single-type overload above.
		return IsNearlyEqual<C>(static_cast<C>(A), static_cast<C>(B));
	}
	template<typename T, typename U, typename V, typename = std::enable_if_t<std::is_floating_point_v<T> && std::is_floating_point_v<U> && std::is_floating_point_v<V> && !(std::is_same_v<T, U> && std::is_same_v<T, V>)>>
	static FORCEINLINE bool IsNearlyEqual(T A, U B, V ErrorTolerance)
	{
		using C = std::common_type_t<T, U, V>;
		return IsNearlyEqual<C>(static_cast<C>(A), static_cast<C>(B), static_cast<C>(ErrorTolerance));
	}
	template<typename T>
	static FORCEINLINE bool IsNearlyZero(T Value, T ErrorTolerance = static_cast<T>(UE_SMALL_NUMBER)) { return Abs(Value) <= ErrorTolerance; }
	template<typename T, typename U, typename = std::enable_if_t<!std::is_same_v<T, U> && std::is_floating_point_v<T> && std::is_floating_point_v<U>>>
	static FORCEINLINE bool IsNearlyZero(T Value, U ErrorTolerance)
	{
		using C = std::common_type_t<T, U>;
		return IsNearlyZero<C>(static_cast<C>(Value), static_cast<C>(ErrorTolerance));
	}

	template<typename T>
	static FORCEINLINE bool IsNaN(T A) { return std::isnan(A); }
	template<typename T>
	static FORCEINLINE bool IsFinite(T A) { return std::isfinite(A); }
	// Sees the sign bit, so it tells -0.0 from 0.0, which a comparison with zero cannot.
	template<typename T>
	static FORCEINLINE bool IsNegativeOrNegativeZero(T A) { return std::signbit(A); }

	// T has to be a floating type; for an integer type the conversion factor truncates to 0.
	template<typename T>
	static constexpr FORCEINLINE auto DegreesToRadians(T const& DegVal) { return DegVal * (std::is_same_v<T, float> ? static_cast<T>(UE_PI / 180.f) : static_cast<T>(UE_DOUBLE_PI / 180.0)); }
	template<typename T>
	static constexpr FORCEINLINE auto RadiansToDegrees(T const& RadVal) { return RadVal * (std::is_same_v<T, float> ? static_cast<T>(180.f / UE_PI) : static_cast<T>(180.0 / UE_DOUBLE_PI)); }

	// Maps an angle to (-180, 180].
	template<typename T>
	static FORCEINLINE T UnwindDegrees(T A)
	{
		// After fmod the angle is strictly between -360 and 360, so one correction suffices: 270
		// becomes -90, 540 becomes 180, and -180 becomes 180.
		A = std::fmod(A, T(360));
		if (A > T(180))
		{
			A -= T(360);
		}
		else if (A <= T(-180))
		{
			A += T(360);
		}
		return A;
	}

	template<typename T>
	static FORCEINLINE T UnwindRadians(T A)
	{
		const T TwoPi = static_cast<T>(UE_DOUBLE_TWO_PI);
		A = std::fmod(A, TwoPi);
		if (A > static_cast<T>(UE_DOUBLE_PI))
		{
			A -= TwoPi;
		}
		else if (A <= -static_cast<T>(UE_DOUBLE_PI))
		{
			A += TwoPi;
		}
		return A;
	}

	// The signed shortest turn from A1 to A2. From 350 to 10 the difference -340 unwinds to 20.
	// Exactly opposite angles give +180.
	template<typename T>
	static FORCEINLINE T FindDeltaAngleDegrees(T A1, T A2) { return UnwindDegrees(A2 - A1); }
	template<typename T>
	static FORCEINLINE T FindDeltaAngleRadians(T A1, T A2) { return UnwindRadians(A2 - A1); }

	template<typename T>
	static FORCEINLINE T Wrap(T X, T Min, T Max)
	{
		// Max must not be below Min, because a negative Size would move the value away from the
		// range.
		const T Size = Max - Min;
		if (Size == T(0))
		{
			// A range of zero width has a single possible result, whatever X is.
			return Max;
		}
		T EndVal = X;
		// Each pass moves by one Size, so the cost grows with the distance, and X must be near
		// enough that adding Size still changes it. Both ends are kept: in 0 to 10, 10 stays 10,
		// while 12 becomes 2.
		while (EndVal < Min)
		{
			EndVal += Size;
		}
		while (EndVal > Max)
		{
			EndVal -= Size;
		}
		return EndVal;
	}

	// Snaps to the nearest multiple of Grid, with halves going up: for a grid of 5, 7 gives 5 and
	// 7.5 gives 10. A zero grid means no snapping and avoids the division.
	template<typename T>
	static FORCEINLINE T GridSnap(T Location, T Grid) { return Grid == T(0) ? Location : std::floor((Location + Grid / T(2)) / Grid) * Grid; }

	// MaxValue itself is excluded, which suits index checks against a count; IsWithinInclusive
	// accepts it.
	template<typename T, typename U>
	static constexpr FORCEINLINE bool IsWithin(const T& TestValue, const U& MinValue, const U& MaxValue) { return TestValue >= MinValue && TestValue < MaxValue; }
	template<typename T, typename U>
	static constexpr FORCEINLINE bool IsWithinInclusive(const T& TestValue, const U& MinValue, const U& MaxValue) { return TestValue >= MinValue && TestValue <= MaxValue; }

	// Value & (Value - 1) clears the lowest set bit, leaving zero only if there was just one: 16 &
	// 15 is 0, 12 & 11 is 8. The first test rejects zero and negative values.
	template<typename T>
	static constexpr FORCEINLINE bool IsPowerOfTwo(T Value) { return Value > 0 && (Value & (Value - 1)) == 0; }
	// 5 gives 8, and 0 gives 1. The next power must fit the type, so Arg may be at most 2 to the
	// power 31, or 63 for the 64-bit version.
	static FORCEINLINE uint32 RoundUpToPowerOfTwo(uint32 Arg) { return Arg <= 1 ? 1 : std::bit_ceil(Arg); }
	static FORCEINLINE uint64 RoundUpToPowerOfTwo64(uint64 Arg) { return Arg <= 1 ? 1 : std::bit_ceil(Arg); }
	// 10 has 28 leading zeros, giving 31 - 28 = 3. Zero has no logarithm and returns 0, the same
	// as 1.
	static FORCEINLINE uint32 FloorLog2(uint32 Value) { return Value == 0 ? 0 : 31 - std::countl_zero(Value); }
	static FORCEINLINE uint64 FloorLog2_64(uint64 Value) { return Value == 0 ? 0 : 63 - std::countl_zero(Value); }
	// Subtracting 1 first keeps exact powers from rounding up: 8 gives 32 - 29 = 3, and 9 gives 32
	// - 28 = 4.
	static FORCEINLINE uint32 CeilLogTwo(uint32 Arg) { return Arg <= 1 ? 0 : 32 - std::countl_zero(Arg - 1); }
	static FORCEINLINE uint32 CountLeadingZeros(uint32 Value) { return std::countl_zero(Value); }
	static FORCEINLINE uint32 CountTrailingZeros(uint32 Value) { return Value == 0 ? 32 : std::countr_zero(Value); }
	// A negative int32 is sign-extended when converted to the parameter type, so -1 counts 64 bits
	// rather than 32.
	static FORCEINLINE uint32 CountBits(uint64 Bits) { return std::popcount(Bits); }

	// Meant for non-negative integers and a positive divisor: 10 by 4 is 13 / 4 = 3. The sum
	// Dividend + Divisor - 1 must fit the type.
	template<typename T>
	static constexpr FORCEINLINE T DivideAndRoundUp(T Dividend, T Divisor) { return (Dividend + Divisor - 1) / Divisor; }
	template<typename T>
	static constexpr FORCEINLINE T DivideAndRoundDown(T Dividend, T Divisor) { return Dividend / Divisor; }

	template<typename T>
	static FORCEINLINE T FInterpTo(T Current, T Target, T DeltaTime, T InterpSpeed)
	{
		// Here a speed of zero or less means jumping straight to the target, whereas zero speed in
		// FInterpConstantTo stays put.
		if (InterpSpeed <= T(0))
		{
			return Target;
		}
		const T Dist = Target - Current;
		// Compares the squared distance, so the value snaps within 1e-4 of the target; otherwise
		// it would keep creeping closer without arriving.
		if (Square(Dist) < static_cast<T>(UE_SMALL_NUMBER))
		{
			return Target;
		}
		// Moves by a share of the remaining distance, so it slows down as it nears the target:
		// from 0 to 100 with speed 5 and DeltaTime 0.1 it gives 50, then 75. Clamping the share to
		// 1 prevents overshooting on long frames.
		return Current + Dist * Clamp<T>(DeltaTime * InterpSpeed, T(0), T(1));
	}

	template<typename T>
	static FORCEINLINE T FInterpConstantTo(T Current, T Target, T DeltaTime, T InterpSpeed)
	{
		const T Dist = Target - Current;
		if (Square(Dist) < static_cast<T>(UE_SMALL_NUMBER))
		{
			return Target;
		}
		const T Step = InterpSpeed * DeltaTime;
		// Limits the move to Step either way, so the pace is constant and the last move lands on
		// the target. From 0 to 100 at speed 50 with DeltaTime 0.1, each call moves 5. Step must
		// not be negative, or the clamp bounds cross.
		return Current + Clamp<T>(Dist, -Step, Step);
	}

	template<typename T>
	static FORCEINLINE T InterpEaseInOut(T A, T B, float Alpha, float Exp)
	{
		// Two mirrored power curves that meet at 0.5. With Exp 2, an Alpha of 0.25 gives 0.125 and
		// 0.75 gives 0.875. Alpha is expected in 0 to 1, since a negative base with a fractional
		// exponent gives NaN.
		const float Modified = Alpha < 0.5f ? 0.5f * std::pow(2.f * Alpha, Exp) : 1.f - 0.5f * std::pow(2.f * (1.f - Alpha), Exp);
		return Lerp(A, B, Modified);
	}

	// Random numbers from one generator per thread, seeded by SRand or from the clock.
	static CORE_API int32 Rand();
	static CORE_API void RandInit(int32 Seed);
	static CORE_API float FRand();
	static CORE_API void SRandInit(int32 Seed);
	static CORE_API float SRand();
	static CORE_API int32 RandHelper(int32 A);
	static CORE_API int64 RandHelper64(int64 A);
	static CORE_API int32 RandRange(int32 Min, int32 Max);
	static CORE_API int64 RandRange(int64 Min, int64 Max);
	static CORE_API double FRandRange(double InMin, double InMax);
	static CORE_API bool RandBool();

	template<typename ToType, typename FromType>
	static FORCEINLINE ToType SaturatingCast(FromType Value)
	{
		// NaN becomes 0; out-of-range values clamp to the target's limits.
		if (!(Value == Value))
		{
			return ToType(0);
		}
		// The limits are handled before the cast, because converting an out-of-range floating
		// value to an integer is undefined behaviour.
		if (Value <= static_cast<FromType>(std::numeric_limits<ToType>::lowest()))
		{
			return std::numeric_limits<ToType>::lowest();
		}
		// The comparison must include equality. The largest int32 is not representable as a float
		// and becomes 2147483648, so a value equal to the converted limit is already too large to
		// cast.
		if (Value >= static_cast<FromType>(std::numeric_limits<ToType>::max()))
		{
			return std::numeric_limits<ToType>::max();
		}
		return static_cast<ToType>(Value);
	}

	template<typename T>
	static FORCEINLINE T GetMappedRangeValueClamped(T InMin, T InMax, T OutMin, T OutMax, T Value)
	{
		// Clamping the percentage rather than the result also works when the output range runs
		// downwards. Mapping 0..10 to 100..200, 15 gives a percentage of 1.5, clamped to 1, hence
		// 200.
		const T ClampedPct = Clamp<T>(GetRangePct(InMin, InMax, Value), T(0), T(1));
		return Lerp(OutMin, OutMax, ClampedPct);
	}

	template<typename T>
	static FORCEINLINE T GetMappedRangeValueUnclamped(T InMin, T InMax, T OutMin, T OutMax, T Value)
	{
		// Without the clamp the mapping continues past the ends: 15 in the same example gives 250.
		return Lerp(OutMin, OutMax, GetRangePct(InMin, InMax, Value));
	}

	// For a 2-D vector type with X and Y: ranges given as vectors, as the engine's overload takes them.
	template<typename VectorType, typename T, typename = decltype(std::declval<VectorType>().X)>
	static FORCEINLINE T GetMappedRangeValueClamped(const VectorType& InputRange, const VectorType& OutputRange, const T Value)
	{
		// X holds the start and Y the end of each range. Naming double selects the five-argument
		// version and does the arithmetic in double before converting to the type of Value.
		return static_cast<T>(GetMappedRangeValueClamped<double>(InputRange.X, InputRange.Y, OutputRange.X, OutputRange.Y, Value));
	}

	template<typename VectorType, typename T, typename = decltype(std::declval<VectorType>().X)>
	static FORCEINLINE T GetMappedRangeValueUnclamped(const VectorType& InputRange, const VectorType& OutputRange, const T Value)
	{
		return static_cast<T>(GetMappedRangeValueUnclamped<double>(InputRange.X, InputRange.Y, OutputRange.X, OutputRange.Y, Value));
	}
};
