/*
 * Integer triples for grid cells and three-dimensional sizes, with arithmetic done component by
 * component in the chosen integer type. The compound operators reuse the plain ones, so a change
 * to one of those reaches both forms. Conversion from a floating-point vector is explicit because
 * it loses the fraction.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Templates/TypeHash.h"

namespace UE::Math
{
	template<typename InIntType>
	struct TIntVector3
	{
		using IntType = InIntType;

		IntType X = 0;
		IntType Y = 0;
		IntType Z = 0;

		static const TIntVector3 ZeroValue;
		/* All three components are -1, which for an unsigned IntType wraps to the largest value. */
		static const TIntVector3 NoneValue;

		constexpr TIntVector3() = default;
		constexpr TIntVector3(IntType InX, IntType InY, IntType InZ)
			: X(InX), Y(InY), Z(InZ)
		{
		}
		constexpr explicit TIntVector3(IntType InValue)
			: X(InValue), Y(InValue), Z(InValue)
		{
		}
		explicit constexpr TIntVector3(EForceInit) {}
		/* Cuts the fraction off toward zero: (1.9, -1.9, 0.5) becomes (1, -1, 0). Negative
		   positions therefore move up toward zero, so floor them first when they must land in the
		   cell below. The value passes through int64 before narrowing, so it has to fit IntType. */
		template<typename T>
		explicit TIntVector3(const TVector<T>& V)
			: X(static_cast<IntType>(FMath::TruncToInt64(static_cast<double>(V.X)))), Y(static_cast<IntType>(FMath::TruncToInt64(static_cast<double>(V.Y)))), Z(static_cast<IntType>(FMath::TruncToInt64(static_cast<double>(V.Z))))
		{
		}

		constexpr TIntVector3 operator+(const TIntVector3& Other) const { return TIntVector3(X + Other.X, Y + Other.Y, Z + Other.Z); }
		constexpr TIntVector3 operator-(const TIntVector3& Other) const { return TIntVector3(X - Other.X, Y - Other.Y, Z - Other.Z); }
		constexpr TIntVector3 operator*(IntType Scale) const { return TIntVector3(X * Scale, Y * Scale, Z * Scale); }
		/* Truncates toward zero like any integer division, and Divisor must not be zero. */
		constexpr TIntVector3 operator/(IntType Divisor) const { return TIntVector3(X / Divisor, Y / Divisor, Z / Divisor); }
		constexpr TIntVector3 operator-() const { return TIntVector3(-X, -Y, -Z); }
		TIntVector3& operator+=(const TIntVector3& Other) { return *this = *this + Other; }
		TIntVector3& operator-=(const TIntVector3& Other) { return *this = *this - Other; }
		TIntVector3& operator*=(IntType Scale) { return *this = *this * Scale; }
		TIntVector3& operator/=(IntType Divisor) { return *this = *this / Divisor; }

		constexpr bool operator==(const TIntVector3& Other) const { return X == Other.X && Y == Other.Y && Z == Other.Z; }
		constexpr bool operator!=(const TIntVector3& Other) const { return !(*this == Other); }

		IntType& operator[](int32 Index)
		{
			/* Valid indices are 0 to 2. Where check is compiled out, any other index reads Z. */
			check(Index >= 0 && Index < 3);
			return Index == 0 ? X : Index == 1 ? Y : Z;
		}
		IntType operator[](int32 Index) const
		{
			check(Index >= 0 && Index < 3);
			return Index == 0 ? X : Index == 1 ? Y : Z;
		}

		IntType GetMax() const { return FMath::Max3(X, Y, Z); }
		IntType GetMin() const { return FMath::Min3(X, Y, Z); }
		/* Working in double avoids integer overflow in the squares. The result loses its fraction:
		   (1, 2, 2) gives 3 and (1, 1, 1) gives 1, since the root is about 1.73. */
		IntType Size() const { return static_cast<IntType>(FMath::Sqrt(static_cast<double>(X) * X + static_cast<double>(Y) * Y + static_cast<double>(Z) * Z)); }
		bool IsZero() const { return X == 0 && Y == 0 && Z == 0; }

		/* Each component is widened to int64 so that one format string serves every IntType. */
		FString ToString() const { return FString::Printf(TEXT("X=%lld Y=%lld Z=%lld"), static_cast<int64>(X), static_cast<int64>(Y), static_cast<int64>(Z)); }

		friend uint32 GetTypeHash(const TIntVector3& V) { return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), GetTypeHash(V.Z)); }
	};

	/* Static members of a template may be defined in a header, so including it in many source
	   files causes no duplicate definitions. */
	template<typename IntType>
	const TIntVector3<IntType> TIntVector3<IntType>::ZeroValue(0, 0, 0);
	template<typename IntType>
	const TIntVector3<IntType> TIntVector3<IntType>::NoneValue(-1, -1, -1);
}
