#pragma once

#include "CoreMinimal.h"

namespace UE::Slate
{
	// Slate keeps screen coordinates in single precision. These two types let callers hand in and
	// take out either precision without a cast, as the engine's interfaces allow.
	struct FDeprecateVector2DParameter : public FVector2f
	{
		FDeprecateVector2DParameter(float InX, float InY)
			: FVector2f(InX, InY)
		{
		}
		FDeprecateVector2DParameter(const FVector2f& InVector)
			: FVector2f(InVector)
		{
		}
		FDeprecateVector2DParameter(const FVector2d& InVector)
			: FVector2f(static_cast<float>(InVector.X), static_cast<float>(InVector.Y))
		{
		}
		FDeprecateVector2DParameter(const FIntPoint& InPoint)
			: FVector2f(static_cast<float>(InPoint.X), static_cast<float>(InPoint.Y))
		{
		}

		operator FVector2d() const { return FVector2d(X, Y); }
	};

	struct FDeprecateVector2DResult : public FVector2f
	{
		FDeprecateVector2DResult() = default;
		FDeprecateVector2DResult(const FVector2f& InVector)
			: FVector2f(InVector)
		{
		}

		operator FVector2d() const { return FVector2d(X, Y); }
	};
}
