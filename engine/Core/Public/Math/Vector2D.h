/*
 * Provides two-component vector arithmetic for any scalar type, with operators as the base on
 * which the named helpers are built. Most operations return a new value, while Normalize, Set,
 * InitFromString and compound assignment modify the vector. Conversions to and from TVector are
 * declared here but defined in Vector.h, so code that calls them must include that header. Text
 * parsing goes through a shared helper that the three-component type uses as well.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

namespace UE::Math
{
	// Plain value type with public components. Besides positions and directions it can hold a pair
	// of spherical angles in radians, as SphericalToUnitCartesian expects.
	template<typename T>
	struct TVector2
	{
		using FReal = T;

		// The default and EForceInit constructors rely on these initializers for their zeros.
		T X = T(0);
		T Y = T(0);

		static const TVector2 ZeroVector;
		// Has both components set to 1, so its length is the square root of 2. Unit45Deg is the
		// diagonal of length 1.
		static const TVector2 UnitVector;
		static const TVector2 Unit45Deg;

		static TVector2 Zero() { return TVector2(); }
		static TVector2 One() { return TVector2(T(1), T(1)); }

		constexpr TVector2() = default;
		constexpr explicit TVector2(T InF)
			: X(InF), Y(InF)
		{
		}
		constexpr TVector2(T InX, T InY)
			: X(InX), Y(InY)
		{
		}
		explicit constexpr TVector2(EForceInit) {}
		// Explicit because changing the component type may lose precision; same-type copies use
		// the implicit copy constructor.
		template<typename U, typename = std::enable_if_t<!std::is_same_v<T, U>>>
		explicit constexpr TVector2(const TVector2<U>& Other)
			: X(static_cast<T>(Other.X)), Y(static_cast<T>(Other.Y))
		{
		}
		template<typename IntType>
		explicit TVector2(const TIntPoint<IntType>& Point);
		explicit TVector2(const TVector<T>& V);

		constexpr TVector2 operator+(const TVector2& V) const { return TVector2(X + V.X, Y + V.Y); }
		constexpr TVector2 operator-(const TVector2& V) const { return TVector2(X - V.X, Y - V.Y); }
		constexpr TVector2 operator*(const TVector2& V) const { return TVector2(X * V.X, Y * V.Y); }
		constexpr TVector2 operator/(const TVector2& V) const { return TVector2(X / V.X, Y / V.Y); }
		constexpr TVector2 operator+(T A) const { return TVector2(X + A, Y + A); }
		constexpr TVector2 operator-(T A) const { return TVector2(X - A, Y - A); }
		constexpr TVector2 operator*(T Scale) const { return TVector2(X * Scale, Y * Scale); }
		constexpr TVector2 operator/(T Scale) const { return TVector2(X / Scale, Y / Scale); }
		constexpr TVector2 operator-() const { return TVector2(-X, -Y); }
		constexpr T operator|(const TVector2& V) const { return X * V.X + Y * V.Y; }
		// In two dimensions the cross product is a scalar: (1,0) ^ (0,1) gives 1 and the reverse
		// gives -1. Its sign tells to which side V lies, and it is zero for parallel vectors. Use
		// parentheses in larger expressions, as ^ binds more loosely than + and comparisons.
		constexpr T operator^(const TVector2& V) const { return X * V.Y - Y * V.X; }

		// Built on the binary operator, so the old components are read in full before being
		// overwritten.
		TVector2& operator+=(const TVector2& V) { return *this = *this + V; }
		TVector2& operator-=(const TVector2& V) { return *this = *this - V; }
		TVector2& operator*=(const TVector2& V) { return *this = *this * V; }
		TVector2& operator/=(const TVector2& V) { return *this = *this / V; }
		TVector2& operator*=(T Scale) { return *this = *this * Scale; }
		TVector2& operator/=(T Scale) { return *this = *this / Scale; }

		constexpr bool operator==(const TVector2& V) const { return X == V.X && Y == V.Y; }
		constexpr bool operator!=(const TVector2& V) const { return !(*this == V); }
		// The tolerance is inclusive and applies per axis, so two vectors can be farther apart
		// than Tolerance along a diagonal and still match.
		bool Equals(const TVector2& V, T Tolerance = static_cast<T>(UE_KINDA_SMALL_NUMBER)) const { return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance; }

		T& operator[](int32 Index)
		{
			// Without this check, a nonzero index would simply select Y.
			check(Index >= 0 && Index < 2);
			return Index == 0 ? X : Y;
		}
		T operator[](int32 Index) const
		{
			check(Index >= 0 && Index < 2);
			return Index == 0 ? X : Y;
		}
		T& Component(int32 Index) { return (*this)[Index]; }
		T Component(int32 Index) const { return (*this)[Index]; }

		static constexpr T DotProduct(const TVector2& A, const TVector2& B) { return A | B; }
		static constexpr T CrossProduct(const TVector2& A, const TVector2& B) { return A ^ B; }
		static T Distance(const TVector2& A, const TVector2& B) { return (A - B).Size(); }
		// Avoids the square root; compare it with a squared distance.
		static constexpr T DistSquared(const TVector2& A, const TVector2& B) { return (A - B).SizeSquared(); }
		static TVector2 Max(const TVector2& A, const TVector2& B) { return TVector2(FMath::Max(A.X, B.X), FMath::Max(A.Y, B.Y)); }
		static TVector2 Min(const TVector2& A, const TVector2& B) { return TVector2(FMath::Min(A.X, B.X), FMath::Min(A.Y, B.Y)); }
		// Each axis has its own bounds here, whereas ClampAxes applies one range to both.
		static TVector2 Clamp(const TVector2& V, const TVector2& MinValue, const TVector2& MaxValue) { return TVector2(FMath::Clamp(V.X, MinValue.X, MaxValue.X), FMath::Clamp(V.Y, MinValue.Y, MaxValue.Y)); }

		T Dot(const TVector2& V) const { return *this | V; }
		T Cross(const TVector2& V) const { return *this ^ V; }
		T GetMax() const { return FMath::Max(X, Y); }
		T GetAbsMax() const { return FMath::Max(FMath::Abs(X), FMath::Abs(Y)); }
		T GetMin() const { return FMath::Min(X, Y); }
		T Size() const { return FMath::Sqrt(X * X + Y * Y); }
		T Length() const { return Size(); }
		constexpr T SizeSquared() const { return X * X + Y * Y; }
		constexpr T SquaredLength() const { return SizeSquared(); }
		bool IsNearlyZero(T Tolerance = static_cast<T>(UE_KINDA_SMALL_NUMBER)) const { return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance; }
		constexpr bool IsZero() const { return X == T(0) && Y == T(0); }
		// Reports infinities as well as NaN.
		bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y); }

		// Returns a unit-length copy, or zero when the vector is too short. There is no fallback
		// parameter as in the TVector version.
		TVector2 GetSafeNormal(T Tolerance = static_cast<T>(UE_SMALL_NUMBER)) const
		{
			const T SquareSum = SizeSquared();
			// Tolerance is measured against the squared length, and a value exactly equal to it
			// counts as too short. TVector::GetSafeNormal still normalizes in that case.
			if (SquareSum > Tolerance)
			{
				const T Scale = FMath::InvSqrt(SquareSum);
				return TVector2(X * Scale, Y * Scale);
			}
			return TVector2();
		}

		// Scales to unit length in place and reports whether that was possible.
		bool Normalize(T Tolerance = static_cast<T>(UE_SMALL_NUMBER))
		{
			const T SquareSum = SizeSquared();
			if (SquareSum > Tolerance)
			{
				const T Scale = FMath::InvSqrt(SquareSum);
				X *= Scale;
				Y *= Scale;
				return true;
			}
			// On failure the vector is cleared, so callers that ignore the result get zero and not
			// the short input. TVector::Normalize leaves its input untouched instead, so code
			// moved between the two types must allow for this.
			X = T(0);
			Y = T(0);
			return false;
		}

		void ToDirectionAndLength(TVector2& OutDir, T& OutLength) const
		{
			OutLength = Size();
			// Tests the length, not its square, before dividing. For (3,4) the outputs are 5 and
			// (0.6,0.8); for a zero vector both are zero.
			OutDir = OutLength > static_cast<T>(UE_SMALL_NUMBER) ? *this / OutLength : TVector2();
		}

		// Turns +X towards +Y for positive angles: at 90 degrees S is 1 and C is 0, so (1,0)
		// becomes (0,1). Length is preserved apart from rounding.
		TVector2 GetRotated(T AngleDeg) const
		{
			T S;
			T C;
			FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
			return TVector2(C * X - S * Y, S * X + C * Y);
		}

		TVector2 GetAbs() const { return TVector2(FMath::Abs(X), FMath::Abs(Y)); }
		// A zero component yields 1, not 0.
		TVector2 GetSignVector() const { return TVector2(X >= T(0) ? T(1) : T(-1), Y >= T(0) ? T(1) : T(-1)); }
		TVector2 RoundToVector() const { return TVector2(FMath::RoundToFloat(X), FMath::RoundToFloat(Y)); }
		// Limits each axis separately, so the direction may change: (10,1) limited to -5 and 5
		// becomes (5,1).
		TVector2 ClampAxes(T MinAxisVal, T MaxAxisVal) const { return TVector2(FMath::Clamp(X, MinAxisVal, MaxAxisVal), FMath::Clamp(Y, MinAxisVal, MaxAxisVal)); }
		TIntPoint<int32> IntPoint() const;
		TVector<T> SphericalToUnitCartesian() const;

		void Set(T InX, T InY)
		{
			X = InX;
			Y = InY;
		}

		// Writes three decimals, which limits the precision that InitFromString can recover.
		FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), X, Y); }

		// Reads "X=... Y=..." as ToString writes it; false, leaving the vector alone, otherwise.
		bool InitFromString(const FString& InSourceString);

		friend constexpr TVector2 operator*(T Scale, const TVector2& V) { return V * Scale; }
		friend uint32 GetTypeHash(const TVector2& V) { return HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)); }
	};

	template<typename T>
	const TVector2<T> TVector2<T>::ZeroVector(T(0), T(0));
	template<typename T>
	const TVector2<T> TVector2<T>::UnitVector(T(1), T(1));
	// Each component is 1 divided by the square root of 2, so the squares add up to 1 within
	// rounding.
	template<typename T>
	const TVector2<T> TVector2<T>::Unit45Deg(static_cast<T>(0.70710678118654752440), static_cast<T>(0.70710678118654752440));
}

namespace UE::Math::Private
{
	// Finds "Key=" in the text and reads the number after it.
	CORE_API bool ParseFloatField(const FString& Source, const TCHAR* Key, double& OutValue);
}

// Placed after the Private namespace because ParseFloatField must be declared before this body
// names it.
template<typename T>
bool UE::Math::TVector2<T>::InitFromString(const FString& InSourceString)
{
	// Values are read as double whatever T is, then narrowed on assignment.
	double NewX;
	double NewY;
	// Both fields must parse before either member is written; if X succeeds and Y fails, the
	// parsed X is discarded.
	if (!Private::ParseFloatField(InSourceString, TEXT("X="), NewX) || !Private::ParseFloatField(InSourceString, TEXT("Y="), NewY))
	{
		return false;
	}
	X = static_cast<T>(NewX);
	Y = static_cast<T>(NewY);
	return true;
}
