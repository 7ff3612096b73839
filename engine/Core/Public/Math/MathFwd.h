/*
 * Declares the math templates without defining them and gives each instantiation its engine name,
 * so a header can use these names in pointers, references and signatures without the full
 * definitions. Unsuffixed vector, rotation and transform names mean double, and a trailing f means
 * float; unsuffixed integer names mean int32. Aliases such as FVector and FVector3d are one type,
 * so overloading a function on both is a redefinition.
 */
#pragma once

#include "CoreTypes.h"

namespace UE::Math
{
	template<typename T>
	struct TVector;
	template<typename T>
	struct TVector2;
	template<typename T>
	struct TVector4;
	template<typename T>
	struct TRotator;
	template<typename T>
	struct TQuat;
	template<typename T>
	struct TTransform;
	template<typename T>
	struct TIntPoint;
	template<typename T>
	struct TIntVector3;
}

using FVector = UE::Math::TVector<double>;
using FVector3d = UE::Math::TVector<double>;
using FVector3f = UE::Math::TVector<float>;
using FVector2D = UE::Math::TVector2<double>;
using FVector2d = UE::Math::TVector2<double>;
using FVector2f = UE::Math::TVector2<float>;
using FVector4 = UE::Math::TVector4<double>;
using FVector4d = UE::Math::TVector4<double>;
using FVector4f = UE::Math::TVector4<float>;
using FRotator = UE::Math::TRotator<double>;
using FRotator3d = UE::Math::TRotator<double>;
using FRotator3f = UE::Math::TRotator<float>;
using FQuat = UE::Math::TQuat<double>;
using FQuat4d = UE::Math::TQuat<double>;
using FQuat4f = UE::Math::TQuat<float>;
using FTransform = UE::Math::TTransform<double>;
using FTransform3d = UE::Math::TTransform<double>;
using FTransform3f = UE::Math::TTransform<float>;
using FIntPoint = UE::Math::TIntPoint<int32>;
using FInt32Point = UE::Math::TIntPoint<int32>;
using FInt64Point = UE::Math::TIntPoint<int64>;
using FIntVector = UE::Math::TIntVector3<int32>;
using FInt32Vector = UE::Math::TIntVector3<int32>;
using FInt64Vector = UE::Math::TIntVector3<int64>;

/* These two are structs in the global namespace rather than aliases into UE::Math. */
struct FColor;
struct FLinearColor;
