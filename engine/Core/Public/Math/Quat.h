/*
 * Represents a 3-D rotation as four numbers and converts it to and from angles, axis-angle pairs
 * and directions. Rotating, inverting and reading angles all assume unit length, but the component
 * constructor and the arithmetic operators store whatever they compute, so callers restore it with
 * Normalize. Rotations compose through operator*, vectors go through RotateVector, and blends go
 * through Slerp, which normalizes its result. The rotator and vector methods that need a complete
 * TQuat are defined at the end, so code calling them must include this header.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

namespace UE::Math
{
	// A rotation quaternion. A * B applies B first, then A.
	template<typename T>
	struct TQuat
	{
		using FReal = T;

		// For a unit quaternion, X, Y and Z hold the rotation axis times the sine of half the
		// angle, and W holds the cosine of half the angle. The defaults are therefore a turn by
		// zero.
		T X = T(0);
		T Y = T(0);
		T Z = T(0);
		T W = T(1);

		static const TQuat Identity;

		constexpr TQuat() = default;
		// ForceInitToZero gives four zeros, which is not a rotation; any other value gives the
		// identity.
		explicit constexpr TQuat(EForceInit ZeroOrNot)
			: W(ZeroOrNot == ForceInitToZero ? T(0) : T(1))
		{
		}
		constexpr TQuat(T InX, T InY, T InZ, T InW)
			: X(InX), Y(InY), Z(InZ), W(InW)
		{
		}
		template<typename U, typename = std::enable_if_t<!std::is_same_v<T, U>>>
		explicit constexpr TQuat(const TQuat<U>& Other)
			: X(static_cast<T>(Other.X)), Y(static_cast<T>(Other.Y)), Z(static_cast<T>(Other.Z)), W(static_cast<T>(Other.W))
		{
		}

		explicit TQuat(const TRotator<T>& R)
		{
			// Converts degrees to radians and halves the angle in one factor, so 90 degrees
			// becomes 0.7854, which is 45 degrees in radians.
			const T HalfDegToRad = static_cast<T>(UE_DOUBLE_PI / 360.0);
			T SP;
			T SY;
			T SR;
			T CP;
			T CY;
			T CR;
			// Reducing the angle first keeps precision for large windings. Dropping a full 360
			// turns the half angle by 180 degrees, which at most negates the whole quaternion and
			// leaves the rotation the same.
			FMath::SinCos(&SP, &CP, std::fmod(R.Pitch, T(360)) * HalfDegToRad);
			FMath::SinCos(&SY, &CY, std::fmod(R.Yaw, T(360)) * HalfDegToRad);
			FMath::SinCos(&SR, &CR, std::fmod(R.Roll, T(360)) * HalfDegToRad);
			// The expanded product of the three single-axis rotations. Yaw 90 alone gives (0, 0,
			// 0.7071, 0.7071). Pitch 90 alone gives a negative Y of -0.7071, because positive
			// pitch raises the X axis towards +Z.
			X = CR * SP * SY - SR * CP * CY;
			Y = -CR * SP * CY - SR * CP * SY;
			Z = CR * CP * SY - SR * SP * CY;
			W = CR * CP * CY + SR * SP * SY;
		}

		// Axis must be normalized; the angle is in radians.
		TQuat(const TVector<T>& Axis, T AngleRad)
		{
			T S;
			T C;
			// The half angle is needed because the quaternion acts on both sides of a vector when
			// rotating it. A turn of pi/2 about Z gives (0, 0, 0.7071, 0.7071).
			FMath::SinCos(&S, &C, AngleRad * T(0.5));
			X = S * Axis.X;
			Y = S * Axis.Y;
			Z = S * Axis.Z;
			W = C;
		}

		// Sums, differences and scalings work per component and do not compose rotations; the
		// result usually needs normalizing before it is used as one.
		constexpr TQuat operator+(const TQuat& Q) const { return TQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }
		constexpr TQuat operator-(const TQuat& Q) const { return TQuat(X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W); }
		constexpr TQuat operator-() const { return TQuat(-X, -Y, -Z, -W); }
		constexpr TQuat operator*(T Scale) const { return TQuat(X * Scale, Y * Scale, Z * Scale, W * Scale); }
		constexpr TQuat operator/(T Scale) const { return TQuat(X / Scale, Y / Scale, Z / Scale, W / Scale); }
		TQuat& operator+=(const TQuat& Q) { return *this = *this + Q; }
		TQuat& operator-=(const TQuat& Q) { return *this = *this - Q; }
		TQuat& operator*=(T Scale) { return *this = *this * Scale; }
		TQuat& operator/=(T Scale) { return *this = *this / Scale; }

		constexpr TQuat operator*(const TQuat& Q) const
		{
			// The Hamilton product, whose order matters. Multiplying a 90 degree yaw (0, 0,
			// 0.7071, 0.7071) by itself gives Z = 0.5 + 0.5 = 1 and W = 0.5 - 0.5 = 0, a yaw of
			// 180.
			return TQuat(
				W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
				W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
				W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
				W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
		}
		// Q ends up on the right, so it is applied before the rotation already held.
		TQuat& operator*=(const TQuat& Q) { return *this = *this * Q; }
		TVector<T> operator*(const TVector<T>& V) const { return RotateVector(V); }
		// For unit quaternions this is the cosine of half the angle between the two rotations, and
		// it changes sign if either one is negated.
		constexpr T operator|(const TQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }

		// Exact and per component, so Q and -Q differ here although Equals accepts them as the
		// same rotation.
		constexpr bool operator==(const TQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
		constexpr bool operator!=(const TQuat& Q) const { return !(*this == Q); }

		// Q and -Q are the same rotation, so either matches.
		bool Equals(const TQuat& Q, T Tolerance = static_cast<T>(UE_KINDA_SMALL_NUMBER)) const
		{
			return (FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance && FMath::Abs(Z - Q.Z) <= Tolerance && FMath::Abs(W - Q.W) <= Tolerance)
				|| (FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance && FMath::Abs(Z + Q.Z) <= Tolerance && FMath::Abs(W + Q.W) <= Tolerance);
		}
		bool IsIdentity(T Tolerance = static_cast<T>(UE_SMALL_NUMBER)) const { return Equals(Identity, Tolerance); }

		T SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
		T Size() const { return FMath::Sqrt(SizeSquared()); }
		// Tests the squared length, which avoids a square root; a length between about 0.995 and
		// 1.005 passes. A NaN component makes the comparison false.
		bool IsNormalized() const { return FMath::Abs(T(1) - SizeSquared()) < static_cast<T>(UE_THRESH_QUAT_NORMALIZED); }
		// Infinite components are reported too, not only NaN.
		bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W); }

		// A quaternion too small to normalize becomes the identity.
		void Normalize(T Tolerance = static_cast<T>(UE_SMALL_NUMBER))
		{
			const T SquareSum = SizeSquared();
			// The tolerance is compared with the squared length, so the default 1e-8 means a
			// length of 1e-4. A NaN sum fails this test as well and ends as the identity.
			if (SquareSum >= Tolerance)
			{
				*this *= FMath::InvSqrt(SquareSum);
			}
			else
			{
				*this = Identity;
			}
		}

		TQuat GetNormalized(T Tolerance = static_cast<T>(UE_SMALL_NUMBER)) const
		{
			TQuat Result(*this);
			Result.Normalize(Tolerance);
			return Result;
		}

		// Negating the vector part inverts only a unit quaternion; for other lengths the product
		// with the original is not the identity.
		TQuat Inverse() const { return TQuat(-X, -Y, -Z, W); }

		TVector<T> RotateVector(const TVector<T>& V) const
		{
			const TVector<T> Q(X, Y, Z);
			// Computes Q * V * Inverse(Q) with two cross products instead of two quaternion
			// products. For yaw 90 and V = (1, 0, 0), TT is (0, 1.4142, 0), V + TT * W is (1, 1,
			// 0), and Q ^ TT adds (-1, 0, 0), giving (0, 1, 0).
			const TVector<T> TT = (Q ^ V) * T(2);
			return V + TT * W + (Q ^ TT);
		}

		TVector<T> UnrotateVector(const TVector<T>& V) const
		{
			// Negating the vector part here gives the inverse rotation without building a second
			// quaternion.
			const TVector<T> Q(-X, -Y, -Z);
			const TVector<T> TT = (Q ^ V) * T(2);
			return V + TT * W + (Q ^ TT);
		}

		TVector<T> GetAxisX() const { return RotateVector(TVector<T>(T(1), T(0), T(0))); }
		TVector<T> GetAxisY() const { return RotateVector(TVector<T>(T(0), T(1), T(0))); }
		TVector<T> GetAxisZ() const { return RotateVector(TVector<T>(T(0), T(0), T(1))); }
		TVector<T> GetForwardVector() const { return GetAxisX(); }
		TVector<T> GetRightVector() const { return GetAxisY(); }
		TVector<T> GetUpVector() const { return GetAxisZ(); }
		TVector<T> Vector() const { return GetAxisX(); }

		// The result lies in [0, 2 pi]. A negative W gives more than half a turn: -0.7071 yields
		// 270 degrees, in radians.
		T GetAngle() const { return T(2) * FMath::Acos(W); }
		TVector<T> GetRotationAxis() const
		{
			const T SquareSum = X * X + Y * Y + Z * Z;
			// Almost no rotation leaves the axis undefined, so X is returned instead of dividing
			// by a length near zero.
			if (SquareSum < static_cast<T>(UE_SMALL_NUMBER))
			{
				return TVector<T>(T(1), T(0), T(0));
			}
			const T Scale = FMath::InvSqrt(SquareSum);
			return TVector<T>(X * Scale, Y * Scale, Z * Scale);
		}
		void ToAxisAndAngle(TVector<T>& Axis, T& Angle) const
		{
			// For a unit quaternion the pair is consistent: the axis and angle constructor
			// rebuilds the same four components, sign included, up to rounding.
			Angle = GetAngle();
			Axis = GetRotationAxis();
		}

		T AngularDistance(const TQuat& Q) const
		{
			const T InnerProd = X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W;
			// Turns the cosine of the half angle into that of the full angle. Squaring makes Q and
			// -Q give the same distance, within [0, pi]. Identity against yaw 90 gives 2 * 0.5 - 1
			// = 0, hence pi/2.
			return FMath::Acos((T(2) * InnerProd * InnerProd) - T(1));
		}

		TRotator<T> Rotator() const
		{
			// Equals half the sine of the pitch, so it reaches 0.5 or -0.5 when looking straight
			// up or down. The threshold 0.4999995 corresponds to a pitch of about 89.92 degrees.
			const T SingularityTest = Z * X - W * Y;
			const T YawY = T(2) * (W * Z + X * Y);
			const T YawX = T(1) - T(2) * (Y * Y + Z * Z);
			const T SingularityThreshold = static_cast<T>(0.4999995);
			const T RadToDeg = static_cast<T>(180.0 / UE_DOUBLE_PI);
			TRotator<T> Result;
			if (SingularityTest < -SingularityThreshold)
			{
				Result.Pitch = T(-90);
				Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
				// At the poles yaw and roll turn about the same line, so only their combination is
				// known. Looking down, 2 * atan2(X, W) is minus the sum of yaw and roll, and roll
				// takes what the chosen yaw leaves.
				Result.Roll = TRotator<T>::NormalizeAxis(-Result.Yaw - (T(2) * FMath::Atan2(X, W) * RadToDeg));
			}
			else if (SingularityTest > SingularityThreshold)
			{
				Result.Pitch = T(90);
				Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
				// Looking up, 2 * atan2(X, W) is yaw minus roll. Pitch 90, yaw 30, roll 10 gives
				// 20; if yaw comes out as 0, roll becomes -20, which is the same orientation.
				Result.Roll = TRotator<T>::NormalizeAxis(Result.Yaw - (T(2) * FMath::Atan2(X, W) * RadToDeg));
			}
			else
			{
				Result.Pitch = FMath::Asin(T(2) * SingularityTest) * RadToDeg;
				Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
				Result.Roll = FMath::Atan2(T(-2) * (W * X + Y * Z), T(1) - T(2) * (X * X + Y * Y)) * RadToDeg;
			}
			return Result;
		}

		TVector<T> Euler() const { return Rotator().Euler(); }
		static TQuat MakeFromEuler(const TVector<T>& Euler) { return TQuat(TRotator<T>::MakeFromEuler(Euler)); }
		static TQuat MakeFromRotator(const TRotator<T>& R) { return TQuat(R); }

		// The shortest rotation taking the unit vector A to the unit vector B.
		static TQuat FindBetweenNormals(const TVector<T>& A, const TVector<T>& B)
		{
			const T NormAB = T(1);
			// One plus the cosine of the angle. Together with the cross product it is proportional
			// to the half-angle quaternion, so no trigonometry is needed. From X to Y gives (0, 0,
			// 1, 1), normalized to a yaw of 90.
			T WW = NormAB + (A | B);
			TQuat Result;
			if (WW >= static_cast<T>(1e-6) * NormAB)
			{
				Result = TQuat(A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X, WW);
			}
			else
			{
				// Opposite vectors have no usable cross product, so a half turn about some axis
				// perpendicular to A is chosen. Comparing X and Y ensures the axis is not zero: A
				// = (1, 0, 0) gives the Z axis, and A = (0, 0, 1) gives -Y.
				WW = T(0);
				Result = FMath::Abs(A.X) > FMath::Abs(A.Y) ? TQuat(-A.Z, T(0), A.X, WW) : TQuat(T(0), -A.Z, A.Y, WW);
			}
			Result.Normalize();
			return Result;
		}

		// Normalizing first lets the inputs have any length. If either one normalizes to zero,
		// both products vanish and the result is the identity.
		static TQuat FindBetweenVectors(const TVector<T>& A, const TVector<T>& B) { return FindBetweenNormals(A.GetSafeNormal(), B.GetSafeNormal()); }
		static TQuat FindBetween(const TVector<T>& A, const TVector<T>& B) { return FindBetweenVectors(A, B); }

		static TQuat Slerp_NotNormalized(const TQuat& Quat1, const TQuat& Quat2, T Slerp)
		{
			const T RawCosom = Quat1 | Quat2;
			// A negative dot product means the quaternions lie on opposite halves although they
			// may describe close rotations. The absolute value here and the sign flip of Scale1
			// below make the blend take the shorter way.
			const T Cosom = RawCosom >= T(0) ? RawCosom : -RawCosom;
			T Scale0;
			T Scale1;
			// As the quaternions get close, Sin(Omega) tends to zero and dividing by it loses
			// precision, so nearly equal rotations are blended linearly.
			if (Cosom < static_cast<T>(0.9999))
			{
				// From identity to yaw 90 at 0.5, Omega is 0.7854 and both scales are 0.3827 /
				// 0.7071 = 0.5412, giving Z = 0.3827 and W = 0.9239, a yaw of 45.
				const T Omega = FMath::Acos(Cosom);
				const T InvSin = T(1) / FMath::Sin(Omega);
				Scale0 = FMath::Sin((T(1) - Slerp) * Omega) * InvSin;
				Scale1 = FMath::Sin(Slerp * Omega) * InvSin;
			}
			else
			{
				Scale0 = T(1) - Slerp;
				Scale1 = Slerp;
			}
			Scale1 = RawCosom >= T(0) ? Scale1 : -Scale1;
			return TQuat(Scale0 * Quat1.X + Scale1 * Quat2.X, Scale0 * Quat1.Y + Scale1 * Quat2.Y, Scale0 * Quat1.Z + Scale1 * Quat2.Z, Scale0 * Quat1.W + Scale1 * Quat2.W);
		}

		static TQuat Slerp(const TQuat& Quat1, const TQuat& Quat2, T Alpha) { return Slerp_NotNormalized(Quat1, Quat2, Alpha).GetNormalized(); }

		FString ToString() const { return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), X, Y, Z, W); }
		bool InitFromString(const FString& InSourceString)
		{
			double NewX;
			double NewY;
			double NewZ;
			double NewW;
			// All four fields are parsed into locals first, so a failure leaves the quaternion
			// unchanged. The parsed values are not normalized.
			if (!Private::ParseFloatField(InSourceString, TEXT("X="), NewX) || !Private::ParseFloatField(InSourceString, TEXT("Y="), NewY) || !Private::ParseFloatField(InSourceString, TEXT("Z="), NewZ) || !Private::ParseFloatField(InSourceString, TEXT("W="), NewW))
			{
				return false;
			}
			*this = TQuat(static_cast<T>(NewX), static_cast<T>(NewY), static_cast<T>(NewZ), static_cast<T>(NewW));
			return true;
		}

		friend uint32 GetTypeHash(const TQuat& Q) { return HashCombine(HashCombine(GetTypeHash(Q.X), GetTypeHash(Q.Y)), HashCombine(GetTypeHash(Q.Z), GetTypeHash(Q.W))); }
	};

	template<typename T>
	const TQuat<T> TQuat<T>::Identity(T(0), T(0), T(0), T(1));

	template<typename T>
	TRotator<T>::TRotator(const TQuat<T>& Quat)
	{
		*this = Quat.Rotator();
	}

	template<typename T>
	TQuat<T> TRotator<T>::Quaternion() const
	{
		return TQuat<T>(*this);
	}

	template<typename T>
	TRotator<T> TRotator<T>::GetInverse() const
	{
		// Goes through a quaternion because negating the three angles does not invert a rotation
		// about more than one axis.
		return Quaternion().Inverse().Rotator();
	}

	template<typename T>
	TVector<T> TRotator<T>::RotateVector(const TVector<T>& V) const
	{
		return Quaternion().RotateVector(V);
	}

	template<typename T>
	TVector<T> TRotator<T>::UnrotateVector(const TVector<T>& V) const
	{
		return Quaternion().UnrotateVector(V);
	}

	template<typename T>
	TQuat<T> TVector<T>::ToOrientationQuat() const
	{
		// The same formula as the rotator constructor with a roll of zero. Only ratios of the
		// components enter, so the vector need not be normalized.
		const T YawRad = FMath::Atan2(Y, X);
		const T PitchRad = FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y));
		T SP;
		T SY;
		T CP;
		T CY;
		FMath::SinCos(&SP, &CP, PitchRad * T(0.5));
		FMath::SinCos(&SY, &CY, YawRad * T(0.5));
		return TQuat<T>(SP * SY, -SP * CY, CP * SY, CP * CY);
	}
}
