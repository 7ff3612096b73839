/*
 * Combines scale, rotation and translation in one value that maps points, directions and rotations
 * between spaces. Points pass through the three parts in that order, and the inverse functions
 * undo them in reverse. Composition and Inverse keep the result in the same three-part form, so
 * scales are merged per axis. The rotation has to be a unit quaternion; setters do not check it,
 * and NormalizeRotation restores it.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

// Declared in the global namespace beforehand, because the friend declaration inside TTransform
// names it with a leading :: and needs it to exist already.
struct Z_Construct_UScriptStruct_FTransform_Statics;

namespace UE::Math
{
	// Scale, then rotation, then translation. A * B is the transform that applies A first, then B.
	template<typename T>
	struct TTransform
	{
		using FReal = T;

		static const TTransform Identity;

		constexpr TTransform() = default;
		// Parts not named in a constructor keep their member defaults: no rotation, zero
		// translation, unit scale.
		explicit TTransform(const TVector<T>& InTranslation)
			: Translation(InTranslation)
		{
		}
		explicit TTransform(const TQuat<T>& InRotation)
			: Rotation(InRotation)
		{
		}
		explicit TTransform(const TRotator<T>& InRotation)
			: Rotation(InRotation)
		{
		}
		TTransform(const TQuat<T>& InRotation, const TVector<T>& InTranslation, const TVector<T>& InScale3D = TVector<T>(T(1)))
			: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
		{
		}
		TTransform(const TRotator<T>& InRotation, const TVector<T>& InTranslation, const TVector<T>& InScale3D = TVector<T>(T(1)))
			: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
		{
		}
		// Gives the identity whatever value is passed, ForceInitToZero included, unlike TQuat.
		explicit TTransform(EForceInit) {}
		template<typename U, typename = std::enable_if_t<!std::is_same_v<T, U>>>
		explicit TTransform(const TTransform<U>& Other)
			: Rotation(Other.GetRotation()), Translation(Other.GetTranslation()), Scale3D(Other.GetScale3D())
		{
		}

		TVector<T> GetLocation() const { return Translation; }
		// Returns a reference to the member, so it follows later changes and lives only as long as
		// the transform; GetLocation returns a copy.
		const TVector<T>& GetTranslation() const { return Translation; }
		const TQuat<T>& GetRotation() const { return Rotation; }
		const TVector<T>& GetScale3D() const { return Scale3D; }
		TRotator<T> Rotator() const { return Rotation.Rotator(); }

		void SetLocation(const TVector<T>& Origin) { Translation = Origin; }
		void SetTranslation(const TVector<T>& NewTranslation) { Translation = NewTranslation; }
		void SetRotation(const TQuat<T>& NewRotation) { Rotation = NewRotation; }
		void SetScale3D(const TVector<T>& NewScale3D) { Scale3D = NewScale3D; }
		void AddToTranslation(const TVector<T>& Delta) { Translation += Delta; }
		// DeltaRotation goes on the right, so it is applied before the present rotation, about the
		// transform's own axes.
		void ConcatenateRotation(const TQuat<T>& DeltaRotation) { Rotation = Rotation * DeltaRotation; }
		void MultiplyScale3D(const TVector<T>& Scale3DMultiplier) { Scale3D *= Scale3DMultiplier; }
		void SetComponents(const TQuat<T>& InRotation, const TVector<T>& InTranslation, const TVector<T>& InScale3D)
		{
			Rotation = InRotation;
			Translation = InTranslation;
			Scale3D = InScale3D;
		}
		void SetIdentity() { *this = TTransform(); }
		void SetIdentityZeroScale()
		{
			*this = TTransform();
			Scale3D = TVector<T>();
		}
		void NormalizeRotation() { Rotation.Normalize(); }
		bool IsRotationNormalized() const { return Rotation.IsNormalized(); }
		bool ContainsNaN() const { return Rotation.ContainsNaN() || Translation.ContainsNaN() || Scale3D.ContainsNaN(); }
		// Finite components alone are not enough, because the transform functions assume a unit
		// rotation. A zero scale is still valid.
		bool IsValid() const { return !ContainsNaN() && Rotation.IsNormalized(); }

		// With scale 2, yaw 90 and translation (10, 0, 0), the point (1, 0, 0) becomes (2, 0, 0),
		// then (0, 2, 0), then (10, 2, 0).
		TVector<T> TransformPosition(const TVector<T>& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
		TVector<T> TransformPositionNoScale(const TVector<T>& V) const { return Rotation.RotateVector(V) + Translation; }
		// Leaves out the translation because a direction has no position. Scale still applies, so
		// a unit vector may not stay one.
		TVector<T> TransformVector(const TVector<T>& V) const { return Rotation.RotateVector(Scale3D * V); }
		TVector<T> TransformVectorNoScale(const TVector<T>& V) const { return Rotation.RotateVector(V); }
		TQuat<T> TransformRotation(const TQuat<T>& Q) const { return Rotation * Q; }

		// A zero scale component inverts to zero rather than to infinity.
		TVector<T> InverseTransformPosition(const TVector<T>& V) const { return Rotation.UnrotateVector(V - Translation) * GetSafeScaleReciprocal(Scale3D); }
		TVector<T> InverseTransformPositionNoScale(const TVector<T>& V) const { return Rotation.UnrotateVector(V - Translation); }
		// The rotation is undone before the scale, the reverse of TransformVector. An axis with
		// zero scale comes back as 0, since its original value is lost.
		TVector<T> InverseTransformVector(const TVector<T>& V) const { return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D); }
		TVector<T> InverseTransformVectorNoScale(const TVector<T>& V) const { return Rotation.UnrotateVector(V); }
		// Scale plays no part in rotations, here or in TransformRotation.
		TQuat<T> InverseTransformRotation(const TQuat<T>& Q) const { return Rotation.Inverse() * Q; }

		TTransform Inverse() const
		{
			const TQuat<T> InvRotation = Rotation.Inverse();
			const TVector<T> InvScale3D = GetSafeScaleReciprocal(Scale3D);
			// The translation must itself pass through the inverted scale and rotation, because
			// the result also applies translation last. With scale 2, yaw 90 and translation (10,
			// 0, 0), it is (-5, 0, 0) turned by -90, or (0, 5, 0); the point (10, 2, 0) then maps
			// back to (1, 0, 0). With uniform scale this agrees with InverseTransformPosition.
			const TVector<T> InvTranslation = InvRotation.RotateVector(InvScale3D * -Translation);
			return TTransform(InvRotation, InvTranslation, InvScale3D);
		}

		TTransform operator*(const TTransform& Other) const
		{
			TTransform Result;
			// The operands swap because a quaternion product applies its right side first, whereas
			// a transform product applies its left side first.
			Result.Rotation = Other.Rotation * Rotation;
			// Scales multiply per axis without regard to the rotation between them. With a uniform
			// Other.Scale3D the product equals applying the two transforms in turn.
			Result.Scale3D = Scale3D * Other.Scale3D;
			// This translation is a point in Other's input space, so it gets Other's scale,
			// rotation and translation.
			Result.Translation = Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation;
			return Result;
		}

		TTransform& operator*=(const TTransform& Other) { return *this = *this * Other; }
		TTransform operator*(const TQuat<T>& Other) const { return *this * TTransform(Other); }

		// The product is complete before it is stored, so OutTransform may point to A or B.
		static void Multiply(TTransform* OutTransform, const TTransform* A, const TTransform* B) { *OutTransform = *A * *B; }

		// The transform that takes Other's space to this one: this = Result * Other.
		TTransform GetRelativeTransform(const TTransform& Other) const { return *this * Other.Inverse(); }
		// The opposite direction of GetRelativeTransform: for an invertible transform with uniform
		// scale, the result times this one gives Other.
		TTransform GetRelativeTransformReverse(const TTransform& Other) const { return Other * Inverse(); }

		bool Equals(const TTransform& Other, T Tolerance = static_cast<T>(UE_KINDA_SMALL_NUMBER)) const
		{
			// The rotation test accepts a negated quaternion, so transforms that fail operator==
			// can still be equal here.
			return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance) && Scale3D.Equals(Other.Scale3D, Tolerance);
		}
		bool EqualsNoScale(const TTransform& Other, T Tolerance = static_cast<T>(UE_KINDA_SMALL_NUMBER)) const
		{
			return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance);
		}
		static bool AreRotationsEqual(const TTransform& A, const TTransform& B, T Tolerance = static_cast<T>(UE_KINDA_SMALL_NUMBER)) { return A.Rotation.Equals(B.Rotation, Tolerance); }
		static bool AreTranslationsEqual(const TTransform& A, const TTransform& B, T Tolerance = static_cast<T>(UE_KINDA_SMALL_NUMBER)) { return A.Translation.Equals(B.Translation, Tolerance); }
		static bool AreScale3DsEqual(const TTransform& A, const TTransform& B, T Tolerance = static_cast<T>(UE_KINDA_SMALL_NUMBER)) { return A.Scale3D.Equals(B.Scale3D, Tolerance); }
		bool IsIdentity(T Tolerance = static_cast<T>(UE_SMALL_NUMBER)) const { return Equals(Identity, Tolerance); }

		// Exact comparison of all ten components, for containers and serialisation checks.
		bool operator==(const TTransform& Other) const { return Rotation == Other.Rotation && Translation == Other.Translation && Scale3D == Other.Scale3D; }
		bool operator!=(const TTransform& Other) const { return !(*this == Other); }

		void Blend(const TTransform& Atom1, const TTransform& Atom2, T Alpha)
		{
			// Each part is computed only from the same part of the inputs, so either input may be
			// this object. Alpha is not clamped. The rotation uses Slerp so that it stays a unit
			// quaternion and takes the shorter way.
			Translation = FMath::Lerp(Atom1.Translation, Atom2.Translation, Alpha);
			Scale3D = FMath::Lerp(Atom1.Scale3D, Atom2.Scale3D, Alpha);
			Rotation = TQuat<T>::Slerp(Atom1.Rotation, Atom2.Rotation, Alpha);
		}

		static TVector<T> GetSafeScaleReciprocal(const TVector<T>& InScale, T Tolerance = static_cast<T>(UE_SMALL_NUMBER))
		{
			// Flattened axes get 0 instead of a huge number or infinity, so (2, 0, -4) gives (0.5,
			// 0, -0.25). Testing the absolute value keeps mirrored axes invertible.
			return TVector<T>(
				FMath::Abs(InScale.X) <= Tolerance ? T(0) : T(1) / InScale.X,
				FMath::Abs(InScale.Y) <= Tolerance ? T(0) : T(1) / InScale.Y,
				FMath::Abs(InScale.Z) <= Tolerance ? T(0) : T(1) / InScale.Z);
		}

		FString ToString() const
		{
			// The text holds translation, then pitch, yaw and roll in degrees, then scale,
			// separated by bars.
			const TRotator<T> R = Rotator();
			return FString::Printf(TEXT("%f,%f,%f|%f,%f,%f|%f,%f,%f"), Translation.X, Translation.Y, Translation.Z, R.Pitch, R.Yaw, R.Roll, Scale3D.X, Scale3D.Y, Scale3D.Z);
		}

		FString ToHumanReadableString() const
		{
			return FString::Printf(TEXT("Rotation: %s\r\nTranslation: %s\r\nScale3D: %s\r\n"), *Rotation.ToString(), *Translation.ToString(), *Scale3D.ToString());
		}

		friend uint32 GetTypeHash(const TTransform& Transform)
		{
			return HashCombine(HashCombine(GetTypeHash(Transform.Rotation), GetTypeHash(Transform.Translation)), GetTypeHash(Transform.Scale3D));
		}

	private:
		// These defaults make a default-constructed transform the identity, which SetIdentity and
		// several constructors rely on.
		TQuat<T> Rotation = TQuat<T>(T(0), T(0), T(0), T(1));
		TVector<T> Translation = TVector<T>(T(0));
		TVector<T> Scale3D = TVector<T>(T(1));

		// Names the other precision: double when T is float, and float otherwise.
		friend struct TTransform<std::conditional_t<std::is_same_v<T, float>, double, float>>;
		// The reflection of FTransform reads the members' offsets.
		friend struct ::Z_Construct_UScriptStruct_FTransform_Statics;
	};

	// Being constexpr, it is initialized at compile time, so other static initializers can use it
	// whatever their order.
	template<typename T>
	constexpr TTransform<T> TTransform<T>::Identity = TTransform<T>();
}
