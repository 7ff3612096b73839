/*
 * Integer pairs for pixel positions, sizes and grid cells, with arithmetic done component by
 * component in the chosen integer type. Nothing widens or saturates by itself, so results have to
 * fit that type. The two conversions with the floating-point TVector2 are completed at the end,
 * where both types are fully defined: going to floating point is a cast, coming back rounds to the
 * nearest integer.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"
#include "Templates/TypeHash.h"

namespace UE::Math
{
	template<typename InIntType>
	struct TIntPoint
	{
		using IntType = InIntType;

		IntType X = 0;
		IntType Y = 0;

		static const TIntPoint ZeroValue;
		/* With an unsigned IntType the -1 wraps to the largest value of the type. (-1, -1) is an
		   ordinary value to the operators, so callers must compare against it themselves. */
		static const TIntPoint NoneValue;

		constexpr TIntPoint() = default;
		constexpr TIntPoint(IntType InX, IntType InY)
			: X(InX), Y(InY)
		{
		}
		/* Explicit, so that a single number does not silently become a point with both components
		   equal. */
		constexpr explicit TIntPoint(IntType InXY)
			: X(InXY), Y(InXY)
		{
		}
		explicit constexpr TIntPoint(EForceInit) {}

		constexpr TIntPoint operator+(const TIntPoint& Other) const { return TIntPoint(X + Other.X, Y + Other.Y); }
		constexpr TIntPoint operator-(const TIntPoint& Other) const { return TIntPoint(X - Other.X, Y - Other.Y); }
		constexpr TIntPoint operator*(const TIntPoint& Other) const { return TIntPoint(X * Other.X, Y * Other.Y); }
		constexpr TIntPoint operator*(IntType Scale) const { return TIntPoint(X * Scale, Y * Scale); }
		/* Integer division drops the fraction toward zero: (7, -7) / 2 gives (3, -3). The divisor
		   must not be zero. */
		constexpr TIntPoint operator/(IntType Divisor) const { return TIntPoint(X / Divisor, Y / Divisor); }
		constexpr TIntPoint operator/(const TIntPoint& Other) const { return TIntPoint(X / Other.X, Y / Other.Y); }
		constexpr TIntPoint operator-() const { return TIntPoint(-X, -Y); }
		TIntPoint& operator+=(const TIntPoint& Other) { return *this = *this + Other; }
		TIntPoint& operator-=(const TIntPoint& Other) { return *this = *this - Other; }
		TIntPoint& operator*=(IntType Scale) { return *this = *this * Scale; }
		TIntPoint& operator/=(IntType Divisor) { return *this = *this / Divisor; }

		constexpr bool operator==(const TIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
		constexpr bool operator!=(const TIntPoint& Other) const { return !(*this == Other); }

		IntType& operator[](int32 Index)
		{
			/* Only 0 and 1 are valid. Where check is compiled out, any index other than 0 reads Y. */
			check(Index >= 0 && Index < 2);
			return Index == 0 ? X : Y;
		}
		IntType operator[](int32 Index) const
		{
			check(Index >= 0 && Index < 2);
			return Index == 0 ? X : Y;
		}

		TIntPoint ComponentMin(const TIntPoint& Other) const { return TIntPoint(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y)); }
		TIntPoint ComponentMax(const TIntPoint& Other) const { return TIntPoint(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y)); }
		IntType GetMax() const { return FMath::Max(X, Y); }
		IntType GetMin() const { return FMath::Min(X, Y); }
		/* Squares are taken in double so that large 32-bit components do not overflow on the way.
		   The root is then truncated: (3, 4) gives 5 and (1, 1) gives 1. */
		IntType Size() const { return static_cast<IntType>(FMath::Sqrt(static_cast<double>(X) * X + static_cast<double>(Y) * Y)); }
		/* Stays in IntType, so the sum must fit: for int32, (30000, 30000) gives 1800000000, which
		   does. */
		IntType SizeSquared() const { return X * X + Y * Y; }

		/* For positive values a remainder adds one: 7 by 4 gives 2 here and 1 with
		   DivideAndRoundDown. This suits counting the tiles that cover a size. */
		static TIntPoint DivideAndRoundUp(TIntPoint Lhs, IntType Divisor) { return TIntPoint(FMath::DivideAndRoundUp(Lhs.X, Divisor), FMath::DivideAndRoundUp(Lhs.Y, Divisor)); }
		static TIntPoint DivideAndRoundDown(TIntPoint Lhs, IntType Divisor) { return TIntPoint(FMath::DivideAndRoundDown(Lhs.X, Divisor), FMath::DivideAndRoundDown(Lhs.Y, Divisor)); }

		/* The casts make the arguments match %lld for any width of IntType. */
		FString ToString() const { return FString::Printf(TEXT("X=%lld Y=%lld"), static_cast<int64>(X), static_cast<int64>(Y)); }

		friend uint32 GetTypeHash(const TIntPoint& Point) { return HashCombine(GetTypeHash(Point.X), GetTypeHash(Point.Y)); }
	};

	template<typename IntType>
	const TIntPoint<IntType> TIntPoint<IntType>::ZeroValue(0, 0);
	template<typename IntType>
	const TIntPoint<IntType> TIntPoint<IntType>::NoneValue(-1, -1);

	template<typename T>
	template<typename IntType>
	TVector2<T>::TVector2(const TIntPoint<IntType>& Point)
		: X(static_cast<T>(Point.X)), Y(static_cast<T>(Point.Y))
	{
	}

	template<typename T>
	TIntPoint<int32> TVector2<T>::IntPoint() const
	{
		/* Rounds rather than truncates: (1.6, 2.2) becomes (2, 2). */
		return TIntPoint<int32>(FMath::RoundToInt32(X), FMath::RoundToInt32(Y));
	}
}
