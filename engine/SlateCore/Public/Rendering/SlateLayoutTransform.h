/*
 * Maps local coordinates to a parent or screen space and keeps the two parts apart. As the scale
 * is applied first, the translation is in units of the target space and is not scaled itself.
 */
#pragma once

#include "CoreMinimal.h"
#include "Types/SlateVector2.h"

// Uniform scale, then translation: the only layout transforms Slate uses.
class SLATECORE_API FSlateLayoutTransform
{
public:
	// With no argument this is the identity: scale 1, translation zero.
	explicit FSlateLayoutTransform(float InScale = 1.0f)
		: Scale(InScale)
	{
	}
	explicit FSlateLayoutTransform(const UE::Slate::FDeprecateVector2DParameter& InTranslation)
		: Translation(InTranslation)
	{
	}
	FSlateLayoutTransform(float InScale, const UE::Slate::FDeprecateVector2DParameter& InTranslation)
		: Scale(InScale), Translation(InTranslation)
	{
	}

	float GetScale() const { return Scale; }
	UE::Slate::FDeprecateVector2DResult GetTranslation() const { return Translation; }

	// Scale 2 with translation (10, 5) takes (3, 4) to (16, 13).
	UE::Slate::FDeprecateVector2DResult TransformPoint(const UE::Slate::FDeprecateVector2DParameter& Point) const { return FVector2f(Point.X * Scale + Translation.X, Point.Y * Scale + Translation.Y); }
	// For sizes and offsets, which must not move: scale 2 takes (3, 4) to (6, 8) whatever the
	// translation.
	UE::Slate::FDeprecateVector2DResult TransformVector(const UE::Slate::FDeprecateVector2DParameter& Vector) const { return FVector2f(Vector.X * Scale, Vector.Y * Scale); }

	bool operator==(const FSlateLayoutTransform& Other) const { return Scale == Other.Scale && Translation == Other.Translation; }

private:
	float Scale = 1.0f;
	FVector2f Translation = FVector2f(0.0f, 0.0f);
};
