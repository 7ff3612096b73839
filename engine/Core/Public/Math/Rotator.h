/*
 * Stores an orientation as three angles in degrees and supplies angle-wise arithmetic, wrapping,
 * comparison and conversion to directions. Angles are kept as given, even beyond a full turn,
 * until Clamp or Normalize is called. Real rotation work, such as inverting or rotating a vector,
 * is passed to TQuat, whose header holds those definitions. The vector methods that return a
 * rotator are defined at the end, where TRotator is complete.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

namespace UE::Math
{
	// Angles in degrees: Pitch about the Y axis, Yaw about Z, Roll about X.
	template<typename T>
	struct TRotator
	{
		using FReal = T;

		T Pitch = T(0);
		T Yaw = T(0);
		T Roll = T(0);

		static const TRotator ZeroRotator;

		constexpr TRotator() = default;
		constexpr explicit TRotator(T InF)
			: Pitch(InF), Yaw(InF), Roll(InF)
		{
		}
		constexpr TRotator(T InPitch, T InYaw, T InRoll)
			: Pitch(InPitch), Yaw(InYaw), Roll(InRoll)
		{
		}
		// The value is ignored, and the member defaults give zero angles.
		explicit constexpr TRotator(EForceInit) {}
		explicit TRotator(const TQuat<T>& Quat);
		template<typename U, typename = std::enable_if_t<!std::is_same_v<T, U>>>
		explicit constexpr TRotator(const TRotator<U>& Other)
			: Pitch(static_cast<T>(Other.Pitch)), Yaw(static_cast<T>(Other.Yaw)), Roll(static_cast<T>(Other.Roll))
		{
		}

		// Adds angle by angle without wrapping. This does not compose two rotations in general;
		// multiply their quaternions for that.
		constexpr TRotator operator+(const TRotator& R) const { return TRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
		constexpr TRotator operator-(const TRotator& R) const { return TRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
		constexpr TRotator operator*(T Scale) const { return TRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }
		constexpr TRotator operator-() const { return TRotator(-Pitch, -Yaw, -Roll); }
		TRotator& operator+=(const TRotator& R) { return *this = *this + R; }
		TRotator& operator-=(const TRotator& R) { return *this = *this - R; }
		TRotator& operator*=(T Scale) { return *this = *this * Scale; }

		// Exact on the stored numbers, so 0 and 360 differ; Equals treats them as the same angle.
		constexpr bool operator==(const TRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
		constexpr bool operator!=(const TRotator& R) const { return !(*this == R); }

		// Compares the angles modulo 360 degrees.
		bool Equals(const TRotator& R, T Tolerance = static_cast<T>(UE_KINDA_SMALL_NUMBER)) const
		{
			// Normalizing the difference rather than each angle handles the wrap: 359 against -1
			// gives 360, which becomes 0. Different triples for one orientation still compare
			// unequal, such as (180, 180, 180) and (0, 0, 0).
			return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
		}

		bool IsNearlyZero(T Tolerance = static_cast<T>(UE_KINDA_SMALL_NUMBER)) const
		{
			return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
		}
		// Whole turns count as zero, so 720 passes, but there is no tolerance.
		bool IsZero() const { return ClampAxis(Pitch) == T(0) && ClampAxis(Yaw) == T(0) && ClampAxis(Roll) == T(0); }
		bool ContainsNaN() const { return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll); }

		// Changes this rotator and returns a copy, so calls chained on the result do not reach the
		// original.
		TRotator Add(T DeltaPitch, T DeltaYaw, T DeltaRoll)
		{
			Pitch += DeltaPitch;
			Yaw += DeltaYaw;
			Roll += DeltaRoll;
			return *this;
		}

		// Maps an angle to [0, 360).
		static T ClampAxis(T Angle)
		{
			// fmod keeps the sign of its input, so -30 stays -30 here and needs the addition below
			// to become 330.
			Angle = std::fmod(Angle, T(360));
			if (Angle < T(0))
			{
				Angle += T(360);
			}
			return Angle;
		}

		// Maps an angle to (-180, 180].
		static T NormalizeAxis(T Angle)
		{
			// After clamping, one subtraction is enough: 270 becomes -90, while 180 stays and -180
			// becomes 180.
			Angle = ClampAxis(Angle);
			if (Angle > T(180))
			{
				Angle -= T(360);
			}
			return Angle;
		}

		TRotator Clamp() const { return TRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll)); }
		TRotator GetNormalized() const { return TRotator(NormalizeAxis(Pitch), NormalizeAxis(Yaw), NormalizeAxis(Roll)); }
		TRotator GetDenormalized() const { return Clamp(); }
		void Normalize() { *this = GetNormalized(); }

		TRotator GetInverse() const;
		TQuat<T> Quaternion() const;
		TVector<T> Vector() const
		{
			T CP;
			T SP;
			T CY;
			T SY;
			// Roll is not used, since turning about the forward axis does not move it. Yaw 90
			// gives (0, 1, 0), up to rounding.
			FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(Pitch));
			FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(Yaw));
			return TVector<T>(CP * CY, CP * SY, SP);
		}
		// Packs each angle into the component of its axis: X roll, Y pitch, Z yaw. MakeFromEuler
		// undoes exactly this order.
		TVector<T> Euler() const { return TVector<T>(Roll, Pitch, Yaw); }
		static TRotator MakeFromEuler(const TVector<T>& Euler) { return TRotator(Euler.Y, Euler.Z, Euler.X); }
		TVector<T> RotateVector(const TVector<T>& V) const;
		TVector<T> UnrotateVector(const TVector<T>& V) const;

		// Any index other than 0 or 1 returns yaw, including those out of range.
		T GetComponentForAxis(int32 Axis) const { return Axis == 0 ? Roll : Axis == 1 ? Pitch : Yaw; }

		FString ToString() const { return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll); }
		FString ToCompactString() const { return FString::Printf(TEXT("R(P=%.2f Y=%.2f R=%.2f)"), Pitch, Yaw, Roll); }
		bool InitFromString(const FString& InSourceString)
		{
			double P;
			double Y;
			double R;
			// The labels must match those ToString writes. Parsing into locals first keeps the
			// rotator unchanged on failure.
			if (!Private::ParseFloatField(InSourceString, TEXT("P="), P) || !Private::ParseFloatField(InSourceString, TEXT("Y="), Y) || !Private::ParseFloatField(InSourceString, TEXT("R="), R))
			{
				return false;
			}
			*this = TRotator(static_cast<T>(P), static_cast<T>(Y), static_cast<T>(R));
			return true;
		}

		friend constexpr TRotator operator*(T Scale, const TRotator& R) { return R * Scale; }
		friend uint32 GetTypeHash(const TRotator& R) { return HashCombine(HashCombine(GetTypeHash(R.Pitch), GetTypeHash(R.Yaw)), GetTypeHash(R.Roll)); }
	};

	template<typename T>
	const TRotator<T> TRotator<T>::ZeroRotator(T(0), T(0), T(0));

	template<typename T>
	TRotator<T> TVector<T>::Rotation() const
	{
		// The square root is the horizontal length and never negative, which keeps pitch within
		// [-90, 90]. (0, 0, 5) gives pitch 90 and yaw 0. A direction says nothing about roll, so
		// it is zero.
		return TRotator<T>(FMath::RadiansToDegrees(FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y))), FMath::RadiansToDegrees(FMath::Atan2(Y, X)), T(0));
	}

	template<typename T>
	TRotator<T> TVector<T>::ToOrientationRotator() const
	{
		return Rotation();
	}
}
