/*
 * Provides three-component vector arithmetic for any scalar type: componentwise operators,
 * products, lengths, normalization, projection, rotation, clamping and text conversion. Operations
 * return new values, while compound assignment, Set, Normalize and InitFromString change the
 * vector in place. Named helpers such as Dist, Dot and Cross forward to the operators and size
 * methods, so the formulas live in one place. TVector2 conversions that need a complete TVector
 * are defined after the class, because the include runs from here to Vector2D.h and not back.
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
	// Plain value type with public components and no enforced length. Methods that take a normal
	// or axis rely on the caller to pass a unit vector.
	template<typename T>
	struct TVector
	{
		using FReal = T;

		// These initializers give the default and EForceInit constructors their zeros, so removing
		// them would leave components indeterminate.
		T X = T(0);
		T Y = T(0);
		T Z = T(0);

		// Declared here and defined after the class, since the type is still incomplete at this
		// point.
		static const TVector ZeroVector;
		static const TVector OneVector;
		static const TVector UpVector;
		static const TVector DownVector;
		static const TVector ForwardVector;
		static const TVector BackwardVector;
		static const TVector RightVector;
		static const TVector LeftVector;
		static const TVector XAxisVector;
		static const TVector YAxisVector;
		static const TVector ZAxisVector;

		// Builds its value through the constructor, so unlike ZeroVector it does not depend on a
		// static object.
		static TVector Zero() { return TVector(); }
		static TVector One() { return TVector(T(1)); }
		static TVector UnitX() { return TVector(T(1), T(0), T(0)); }
		static TVector UnitY() { return TVector(T(0), T(1), T(0)); }
		static TVector UnitZ() { return TVector(T(0), T(0), T(1)); }

		constexpr TVector() = default;
		// Explicit, so a lone scalar cannot silently turn into a vector with three equal
		// components.
		constexpr explicit TVector(T InF)
			: X(InF), Y(InF), Z(InF)
		{
		}
		constexpr TVector(T InX, T InY, T InZ)
			: X(InX), Y(InY), Z(InZ)
		{
		}
		explicit constexpr TVector(EForceInit) {}
		constexpr explicit TVector(const TVector2<T>& V, T InZ = T(0))
			: X(V.X), Y(V.Y), Z(InZ)
		{
		}
		// Changing the component type can lose precision, so it must be spelled out. The enable_if
		// leaves same-type copies to the implicit copy constructor.
		template<typename U, typename = std::enable_if_t<!std::is_same_v<T, U>>>
		explicit constexpr TVector(const TVector<U>& Other)
			: X(static_cast<T>(Other.X)), Y(static_cast<T>(Other.Y)), Z(static_cast<T>(Other.Z))
		{
		}
		explicit TVector(const TVector4<T>& V);
		explicit TVector(const FLinearColor& Color);
		template<typename IntType>
		explicit TVector(const TIntVector3<IntType>& V)
			: X(static_cast<T>(V.X)), Y(static_cast<T>(V.Y)), Z(static_cast<T>(V.Z))
		{
		}

		constexpr TVector operator+(const TVector& V) const { return TVector(X + V.X, Y + V.Y, Z + V.Z); }
		constexpr TVector operator-(const TVector& V) const { return TVector(X - V.X, Y - V.Y, Z - V.Z); }
		// Multiplies axis by axis; the dot product is operator|.
		constexpr TVector operator*(const TVector& V) const { return TVector(X * V.X, Y * V.Y, Z * V.Z); }
		// No divisor component is checked, so the caller must rule out zeros where a finite result
		// is needed.
		constexpr TVector operator/(const TVector& V) const { return TVector(X / V.X, Y / V.Y, Z / V.Z); }
		constexpr TVector operator+(T Bias) const { return TVector(X + Bias, Y + Bias, Z + Bias); }
		constexpr TVector operator-(T Bias) const { return TVector(X - Bias, Y - Bias, Z - Bias); }
		constexpr TVector operator*(T Scale) const { return TVector(X * Scale, Y * Scale, Z * Scale); }
		constexpr TVector operator/(T Scale) const { return TVector(X / Scale, Y / Scale, Z / Scale); }
		constexpr TVector operator-() const { return TVector(-X, -Y, -Z); }
		// Cross product: (1,0,0) ^ (0,1,0) gives (0,0,1), and swapping the operands flips the
		// sign. In C++ ^ and | bind more loosely than +, - and comparisons, so wrap them in
		// parentheses inside larger expressions.
		constexpr TVector operator^(const TVector& V) const { return TVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X); }
		constexpr T operator|(const TVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }

		// The right-hand side is computed in full before the assignment, so passing the vector
		// itself as V works.
		TVector& operator+=(const TVector& V) { return *this = *this + V; }
		TVector& operator-=(const TVector& V) { return *this = *this - V; }
		TVector& operator*=(const TVector& V) { return *this = *this * V; }
		TVector& operator/=(const TVector& V) { return *this = *this / V; }
		TVector& operator*=(T Scale) { return *this = *this * Scale; }
		TVector& operator/=(T Scale) { return *this = *this / Scale; }

		// Exact comparison; use Equals for results that carry rounding error.
		constexpr bool operator==(const TVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
		constexpr bool operator!=(const TVector& V) const { return !(*this == V); }
		// Tolerance is inclusive and applies to each axis separately, so it bounds a box around V
		// and not the distance to it.
		bool Equals(const TVector& V, T Tolerance = static_cast<T>(UE_KINDA_SMALL_NUMBER)) const
		{
			return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
		}
		bool AllComponentsEqual(T Tolerance = static_cast<T>(UE_KINDA_SMALL_NUMBER)) const
		{
			// All three pairs are needed because closeness does not carry over: with tolerance 1,
			// (1,0,2) passes X-Y and X-Z but fails Y-Z, which differ by 2.
			return FMath::Abs(X - Y) <= Tolerance && FMath::Abs(X - Z) <= Tolerance && FMath::Abs(Y - Z) <= Tolerance;
		}

		T& operator[](int32 Index)
		{
			// Without this check, an index other than 0 or 1 would fall through to Z.
			check(Index >= 0 && Index < 3);
			return Index == 0 ? X : Index == 1 ? Y : Z;
		}
		T operator[](int32 Index) const
		{
			check(Index >= 0 && Index < 3);
			return Index == 0 ? X : Index == 1 ? Y : Z;
		}
		T& Component(int32 Index) { return (*this)[Index]; }
		T Component(int32 Index) const { return (*this)[Index]; }

		static constexpr TVector CrossProduct(const TVector& A, const TVector& B) { return A ^ B; }
		static constexpr T DotProduct(const TVector& A, const TVector& B) { return A | B; }
		static T Dist(const TVector& A, const TVector& B) { return (A - B).Size(); }
		static T Distance(const TVector& A, const TVector& B) { return Dist(A, B); }
		static T DistXY(const TVector& A, const TVector& B) { return (A - B).Size2D(); }
		static T Dist2D(const TVector& A, const TVector& B) { return DistXY(A, B); }
		// Skips the square root, so compare the result with a squared radius.
		static constexpr T DistSquared(const TVector& A, const TVector& B) { return (A - B).SizeSquared(); }
		static constexpr T DistSquaredXY(const TVector& A, const TVector& B) { return (A - B).SizeSquared2D(); }
		static TVector Max(const TVector& A, const TVector& B) { return TVector(FMath::Max(A.X, B.X), FMath::Max(A.Y, B.Y), FMath::Max(A.Z, B.Z)); }
		static TVector Min(const TVector& A, const TVector& B) { return TVector(FMath::Min(A.X, B.X), FMath::Min(A.Y, B.Y), FMath::Min(A.Z, B.Z)); }

		TVector Cross(const TVector& V) const { return *this ^ V; }
		T Dot(const TVector& V) const { return *this | V; }

		void Set(T InX, T InY, T InZ)
		{
			X = InX;
			Y = InY;
			Z = InZ;
		}

		T GetMax() const { return FMath::Max3(X, Y, Z); }
		// Compares magnitudes: for (-5,2,1) this returns 5, while GetMax returns 2.
		T GetAbsMax() const { return FMath::Max3(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
		T GetMin() const { return FMath::Min3(X, Y, Z); }
		T GetAbsMin() const { return FMath::Min3(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
		TVector ComponentMin(const TVector& Other) const { return Min(*this, Other); }
		TVector ComponentMax(const TVector& Other) const { return Max(*this, Other); }
		TVector GetAbs() const { return TVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }

		T Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
		T Length() const { return Size(); }
		constexpr T SizeSquared() const { return X * X + Y * Y + Z * Z; }
		constexpr T SquaredLength() const { return SizeSquared(); }
		T Size2D() const { return FMath::Sqrt(X * X + Y * Y); }
		constexpr T SizeSquared2D() const { return X * X + Y * Y; }

		bool IsNearlyZero(T Tolerance = static_cast<T>(UE_KINDA_SMALL_NUMBER)) const
		{
			return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
		}
		constexpr bool IsZero() const { return X == T(0) && Y == T(0) && Z == T(0); }
		// Tests the squared length to avoid a root. Near 1 the squared error is about twice the
		// length error, so a tolerance of 0.01 accepts lengths from roughly 0.995 to 1.005.
		bool IsUnit(T LengthSquaredTolerance = static_cast<T>(UE_KINDA_SMALL_NUMBER)) const { return FMath::Abs(T(1) - SizeSquared()) < LengthSquaredTolerance; }
		bool IsNormalized() const { return FMath::Abs(T(1) - SizeSquared()) < static_cast<T>(UE_THRESH_VECTOR_NORMALIZED); }
		// Infinite components also make this true, since the test is for finiteness.
		bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z); }

		// Scales to unit length in place. On false the vector keeps its old value, unlike
		// TVector2::Normalize, which zeroes it.
		bool Normalize(T Tolerance = static_cast<T>(UE_SMALL_NUMBER))
		{
			const T SquareSum = SizeSquared();
			// Tolerance is compared with the squared length: 0.01 rejects lengths up to 0.1. A NaN
			// sum fails the comparison too and returns false.
			if (SquareSum > Tolerance)
			{
				*this *= FMath::InvSqrt(SquareSum);
				return true;
			}
			return false;
		}

		// Has no guard for short vectors; the caller must know the length is not zero.
		TVector GetUnsafeNormal() const { return *this * FMath::InvSqrt(SizeSquared()); }

		// Returns a normalized copy, or ResultIfZero when the squared length is below Tolerance.
		TVector GetSafeNormal(T Tolerance = static_cast<T>(UE_SMALL_NUMBER), const TVector& ResultIfZero = TVector()) const
		{
			const T SquareSum = SizeSquared();
			// An exactly unit vector is returned bit for bit, with no rounding from InvSqrt, and
			// before Tolerance is considered.
			if (SquareSum == T(1))
			{
				return *this;
			}
			if (SquareSum < Tolerance)
			{
				return ResultIfZero;
			}
			return *this * FMath::InvSqrt(SquareSum);
		}

		// Measures and scales X and Y alone and sets Z to zero, so (3,4,9) becomes (0.6,0.8,0).
		// ResultIfZero is returned as given, including its Z.
		TVector GetSafeNormal2D(T Tolerance = static_cast<T>(UE_SMALL_NUMBER), const TVector& ResultIfZero = TVector()) const
		{
			const T SquareSum = SizeSquared2D();
			if (SquareSum < Tolerance)
			{
				return ResultIfZero;
			}
			const T Scale = FMath::InvSqrt(SquareSum);
			return TVector(X * Scale, Y * Scale, T(0));
		}

		void ToDirectionAndLength(TVector& OutDir, T& OutLength) const
		{
			OutLength = Size();
			// The threshold applies to the length itself, not its square. Below it the direction
			// is zero, but OutLength still holds the small measured value.
			OutDir = OutLength > static_cast<T>(UE_SMALL_NUMBER) ? *this * (T(1) / OutLength) : TVector();
		}

		// Zero counts as positive, so no component of the result is ever 0.
		TVector GetSignVector() const { return TVector(X >= T(0) ? T(1) : T(-1), Y >= T(0) ? T(1) : T(-1), Z >= T(0) ? T(1) : T(-1)); }
		// Perspective divide onto the plane Z = 1: (4,6,2) becomes (2,3,1). Z must not be zero.
		TVector Projection() const
		{
			const T RZ = T(1) / Z;
			return TVector(X * RZ, Y * RZ, T(1));
		}
		TVector GridSnap(const T& GridSz) const { return TVector(FMath::GridSnap(X, GridSz), FMath::GridSnap(Y, GridSz), FMath::GridSnap(Z, GridSz)); }
		// Clamps each axis independently, which can change direction: (10,1,0) with Radius 5
		// becomes (5,1,0). GetClampedToMaxSize keeps the direction.
		TVector BoundToCube(T Radius) const { return TVector(FMath::Clamp(X, -Radius, Radius), FMath::Clamp(Y, -Radius, Radius), FMath::Clamp(Z, -Radius, Radius)); }
		TVector GetClampedToSize(T Min, T Max) const
		{
			T VecSize;
			TVector VecDir;
			ToDirectionAndLength(VecDir, VecSize);
			// A vector too short to have a direction stays zero here, even when Min is positive.
			return VecDir * FMath::Clamp(VecSize, Min, Max);
		}
		TVector GetClampedToMaxSize(T MaxSize) const
		{
			// Also catches negative limits, which would otherwise turn positive when squared
			// below.
			if (MaxSize < static_cast<T>(UE_KINDA_SMALL_NUMBER))
			{
				return TVector();
			}
			const T VSq = SizeSquared();
			// Compares squares so that the root is needed just for vectors over the limit. (3,4,0)
			// with MaxSize 2.5 has 25 > 6.25, is scaled by 2.5 / 5 and becomes (1.5,2,0).
			return VSq > MaxSize * MaxSize ? *this * (MaxSize * FMath::InvSqrt(VSq)) : *this;
		}

		// Dividing by A | A lets A have any nonzero length. ProjectOnToNormal drops that division
		// and therefore needs a unit vector.
		TVector ProjectOnTo(const TVector& A) const { return A * ((*this | A) / (A | A)); }
		TVector ProjectOnToNormal(const TVector& Normal) const { return Normal * (*this | Normal); }
		// Subtracts the part along the unit normal twice: (1,0,-1) mirrored by (0,0,1) has dot
		// product -1 and becomes (1,0,1).
		TVector MirrorByVector(const TVector& MirrorNormal) const { return *this - MirrorNormal * (T(2) * (*this | MirrorNormal)); }

		// Rotates around Axis (which must be normalized) by AngleDeg degrees.
		TVector RotateAngleAxis(const T AngleDeg, const TVector& Axis) const
		{
			T S;
			T C;
			FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
			// These products are the shared terms of the axis-angle rotation matrix, whose rows
			// are multiplied out in the return. With Axis (0,0,1) and 90 degrees, S is 1 and C is
			// 0, so (1,0,0) becomes (0,1,0).
			const T XX = Axis.X * Axis.X;
			const T YY = Axis.Y * Axis.Y;
			const T ZZ = Axis.Z * Axis.Z;
			const T XY = Axis.X * Axis.Y;
			const T YZ = Axis.Y * Axis.Z;
			const T ZX = Axis.Z * Axis.X;
			const T XS = Axis.X * S;
			const T YS = Axis.Y * S;
			const T ZS = Axis.Z * S;
			const T OMC = T(1) - C;
			return TVector(
				(OMC * XX + C) * X + (OMC * XY - ZS) * Y + (OMC * ZX + YS) * Z,
				(OMC * XY + ZS) * X + (OMC * YY + C) * Y + (OMC * YZ - XS) * Z,
				(OMC * ZX - YS) * X + (OMC * YZ + XS) * Y + (OMC * ZZ + C) * Z);
		}

		// Signed distance: positive on the side PlaneNormal points to, negative behind it. The
		// normal must be unit length for the result to be in world units.
		static T PointPlaneDist(const TVector& Point, const TVector& PlaneBase, const TVector& PlaneNormal) { return (Point - PlaneBase) | PlaneNormal; }
		static TVector VectorPlaneProject(const TVector& V, const TVector& PlaneNormal) { return V - V.ProjectOnToNormal(PlaneNormal); }
		static bool Parallel(const TVector& Normal1, const TVector& Normal2, T ParallelCosineThreshold = static_cast<T>(UE_THRESH_NORMALS_ARE_PARALLEL))
		{
			// Abs makes opposite directions count as parallel. Both inputs must be unit length for
			// the dot product to be a cosine.
			return FMath::Abs(Normal1 | Normal2) >= ParallelCosineThreshold;
		}
		static bool Orthogonal(const TVector& Normal1, const TVector& Normal2, T OrthogonalCosineThreshold = static_cast<T>(UE_THRESH_NORMALS_ARE_ORTHOGONAL))
		{
			return FMath::Abs(Normal1 | Normal2) <= OrthogonalCosineThreshold;
		}

		// Defined with the rotator and quaternion types.
		TRotator<T> Rotation() const;
		TRotator<T> ToOrientationRotator() const;
		TQuat<T> ToOrientationQuat() const;

		// Returns radians: X is the angle from +Z, Y the angle around Z from +X. Dividing by Size
		// accepts any nonzero length, but SphericalToUnitCartesian restores just the direction:
		// (0,2,0) comes back as (0,1,0).
		TVector2<T> UnitCartesianToSpherical() const { return TVector2<T>(FMath::Acos(Z / Size()), FMath::Atan2(Y, X)); }
		// Angle in radians from +X in the XY plane, positive towards +Y.
		T HeadingAngle() const
		{
			TVector PlaneDir = *this;
			// Z must be cleared before normalizing, or height would shorten the X and Y that Acos
			// relies on.
			PlaneDir.Z = T(0);
			PlaneDir = PlaneDir.GetSafeNormal();
			T Angle = FMath::Acos(PlaneDir.X);
			// Acos covers 0 to pi and cannot tell left from right, so the sign of Y decides:
			// (0,-3,7) flattens to (0,-1,0) and gives -pi/2.
			return PlaneDir.Y < T(0) ? Angle * T(-1) : Angle;
		}

		// Keeps three decimals, so reading the text back through InitFromString can lose
		// precision.
		FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), X, Y, Z); }
		FString ToCompactString() const;
		bool InitFromString(const FString& InSourceString)
		{
			double NewX;
			double NewY;
			double NewZ;
			// All three fields are parsed into locals before Set runs, so a missing or bad field
			// leaves the vector unchanged.
			if (!Private::ParseFloatField(InSourceString, TEXT("X="), NewX) || !Private::ParseFloatField(InSourceString, TEXT("Y="), NewY) || !Private::ParseFloatField(InSourceString, TEXT("Z="), NewZ))
			{
				return false;
			}
			Set(static_cast<T>(NewX), static_cast<T>(NewY), static_cast<T>(NewZ));
			return true;
		}

		friend constexpr TVector operator*(T Scale, const TVector& V) { return V * Scale; }
		friend uint32 GetTypeHash(const TVector& V) { return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), GetTypeHash(V.Z)); }
	};

	// As static members of a template, these definitions may sit in a header without breaking the
	// one-definition rule. The named directions fix the axes: +X forward, +Y right, +Z up.
	template<typename T>
	const TVector<T> TVector<T>::ZeroVector(T(0), T(0), T(0));
	template<typename T>
	const TVector<T> TVector<T>::OneVector(T(1), T(1), T(1));
	template<typename T>
	const TVector<T> TVector<T>::UpVector(T(0), T(0), T(1));
	template<typename T>
	const TVector<T> TVector<T>::DownVector(T(0), T(0), T(-1));
	template<typename T>
	const TVector<T> TVector<T>::ForwardVector(T(1), T(0), T(0));
	template<typename T>
	const TVector<T> TVector<T>::BackwardVector(T(-1), T(0), T(0));
	template<typename T>
	const TVector<T> TVector<T>::RightVector(T(0), T(1), T(0));
	template<typename T>
	const TVector<T> TVector<T>::LeftVector(T(0), T(-1), T(0));
	template<typename T>
	const TVector<T> TVector<T>::XAxisVector(T(1), T(0), T(0));
	template<typename T>
	const TVector<T> TVector<T>::YAxisVector(T(0), T(1), T(0));
	template<typename T>
	const TVector<T> TVector<T>::ZAxisVector(T(0), T(0), T(1));

	// Drops Z. Defined here because it reads the members of TVector.
	template<typename T>
	TVector2<T>::TVector2(const TVector<T>& V)
		: X(V.X), Y(V.Y)
	{
	}

	// Takes X as the angle from +Z and Y as the angle around Z, both in radians, matching
	// UnitCartesianToSpherical.
	template<typename T>
	TVector<T> TVector2<T>::SphericalToUnitCartesian() const
	{
		const T SinTheta = FMath::Sin(X);
		return TVector<T>(FMath::Cos(Y) * SinTheta, FMath::Sin(Y) * SinTheta, FMath::Cos(X));
	}

	// Leaves out axes that are nearly zero, so (1,0,2.5) prints as V(X=1.00, Z=2.50).
	template<typename T>
	FString TVector<T>::ToCompactString() const
	{
		if (IsNearlyZero())
		{
			return FString(TEXT("V(0)"));
		}
		FString Result(TEXT("V("));
		bool bFirst = true;
		const TCHAR* Names[] = {TEXT("X"), TEXT("Y"), TEXT("Z")};
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			// Uses the same tolerance as the early return, so at least one axis is printed once
			// the loop is reached.
			if (!FMath::IsNearlyZero((*this)[Axis], static_cast<T>(UE_KINDA_SMALL_NUMBER)))
			{
				// The separator depends on what has been printed and not on Axis, because leading
				// axes may be skipped.
				if (!bFirst)
				{
					Result += TEXT(", ");
				}
				Result += FString::Printf(TEXT("%s=%.2f"), Names[Axis], (*this)[Axis]);
				bFirst = false;
			}
		}
		Result += TEXT(")");
		return Result;
	}
}

// Clamps each axis to its own pair of bounds, so the result lies in the box from Min to Max. Each
// Min component must not exceed its Max.
template<typename T>
inline UE::Math::TVector<T> ClampVector(const UE::Math::TVector<T>& V, const UE::Math::TVector<T>& Min, const UE::Math::TVector<T>& Max)
{
	return UE::Math::TVector<T>(FMath::Clamp(V.X, Min.X, Max.X), FMath::Clamp(V.Y, Min.Y, Max.Y), FMath::Clamp(V.Z, Min.Z, Max.Z));
}
