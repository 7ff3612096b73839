/*
 * Four-component vector whose arithmetic, equality and hash treat W as a full component, while the
 * functions with a 3 in their name leave it out. The binary operators build new values and the
 * compound assignments are written through them, so a change to one carries over to its assigning
 * form. The body of the TVector constructor that takes a TVector4 is here because it reads the
 * members of both types.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

namespace UE::Math
{
	template<typename T>
	struct TVector4
	{
		using FReal = T;

		T X = T(0);
		T Y = T(0);
		T Z = T(0);
		/* A default-constructed value is therefore (0, 0, 0, 1), not all zeros. */
		T W = T(1);

		constexpr TVector4() = default;
		constexpr TVector4(T InX, T InY, T InZ, T InW = T(1))
			: X(InX), Y(InY), Z(InZ), W(InW)
		{
		}
		constexpr TVector4(const TVector<T>& V, T InW = T(1))
			: X(V.X), Y(V.Y), Z(V.Z), W(InW)
		{
		}
		constexpr TVector4(const TVector2<T>& XY, const TVector2<T>& ZW)
			: X(XY.X), Y(XY.Y), Z(ZW.X), W(ZW.Y)
		{
		}
		/* X, Y and Z keep their zero initializers; only W must be overridden to get an all-zero
		   vector. */
		explicit constexpr TVector4(EForceInit)
			: W(T(0))
		{
		}

		constexpr TVector4 operator+(const TVector4& V) const { return TVector4(X + V.X, Y + V.Y, Z + V.Z, W + V.W); }
		constexpr TVector4 operator-(const TVector4& V) const { return TVector4(X - V.X, Y - V.Y, Z - V.Z, W - V.W); }
		constexpr TVector4 operator*(const TVector4& V) const { return TVector4(X * V.X, Y * V.Y, Z * V.Z, W * V.W); }
		constexpr TVector4 operator/(const TVector4& V) const { return TVector4(X / V.X, Y / V.Y, Z / V.Z, W / V.W); }
		constexpr TVector4 operator*(T Scale) const { return TVector4(X * Scale, Y * Scale, Z * Scale, W * Scale); }
		constexpr TVector4 operator/(T Scale) const { return TVector4(X / Scale, Y / Scale, Z / Scale, W / Scale); }
		constexpr TVector4 operator-() const { return TVector4(-X, -Y, -Z, -W); }
		TVector4& operator+=(const TVector4& V) { return *this = *this + V; }
		TVector4& operator-=(const TVector4& V) { return *this = *this - V; }
		TVector4& operator*=(T Scale) { return *this = *this * Scale; }
		TVector4& operator/=(T Scale) { return *this = *this / Scale; }
		constexpr bool operator==(const TVector4& V) const { return X == V.X && Y == V.Y && Z == V.Z && W == V.W; }
		constexpr bool operator!=(const TVector4& V) const { return !(*this == V); }
		/* The tolerance applies to each component separately and is inclusive. A NaN in any
		   component makes the result false, because comparisons with NaN fail. */
		bool Equals(const TVector4& V, T Tolerance = static_cast<T>(UE_KINDA_SMALL_NUMBER)) const
		{
			return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance && FMath::Abs(W - V.W) <= Tolerance;
		}

		T& operator[](int32 Index)
		{
			/* The selection below returns W for whatever index is left over, so without this check
			   an index of 7 would silently read or write W. */
			check(Index >= 0 && Index < 4);
			return Index == 0 ? X : Index == 1 ? Y : Index == 2 ? Z : W;
		}
		T operator[](int32 Index) const
		{
			check(Index >= 0 && Index < 4);
			return Index == 0 ? X : Index == 1 ? Y : Index == 2 ? Z : W;
		}

		T Size3() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
		T SizeSquared3() const { return X * X + Y * Y + Z * Z; }
		T Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z + W * W); }
		T SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
		/* Infinities count as well, since the test is for finite values and not for NaN alone. */
		bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W); }

		FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f W=%3.3f"), X, Y, Z, W); }

		friend constexpr TVector4 operator*(T Scale, const TVector4& V) { return V * Scale; }
		friend constexpr T Dot3(const TVector4& A, const TVector4& B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; }
		friend constexpr T Dot4(const TVector4& A, const TVector4& B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z + A.W * B.W; }
		friend uint32 GetTypeHash(const TVector4& V) { return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), HashCombine(GetTypeHash(V.Z), GetTypeHash(V.W))); }
	};

	/* W is dropped without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6). */
	template<typename T>
	TVector<T>::TVector(const TVector4<T>& V)
		: X(V.X), Y(V.Y), Z(V.Z)
	{
	}
}
