#pragma once

#include "CoreMinimal.h"
#include "Layout/SlateRect.h"
#include "Rendering/SlateLayoutTransform.h"
#include "Types/SlateVector2.h"

// Where a widget sits: its size in its own units, and the scale and desktop position that map those
// units to screen pixels.
struct SLATECORE_API FGeometry
{
	FGeometry() = default;

	static FGeometry MakeRoot(const UE::Slate::FDeprecateVector2DParameter& InLocalSize, const FSlateLayoutTransform& InLayoutTransform);

	// A child placed at LocalPosition in this geometry's units, with ChildScale relative to this one.
	FGeometry MakeChild(const UE::Slate::FDeprecateVector2DParameter& InLocalPosition, const UE::Slate::FDeprecateVector2DParameter& InLocalSize, float InChildScale = 1.0f) const;

	UE::Slate::FDeprecateVector2DResult GetLocalSize() const { return Size; }
	UE::Slate::FDeprecateVector2DResult GetAbsolutePosition() const { return AbsolutePosition; }
	UE::Slate::FDeprecateVector2DResult GetAbsoluteSize() const { return FVector2f(Size.X * Scale, Size.Y * Scale); }
	float GetScale() const { return Scale; }

	UE::Slate::FDeprecateVector2DResult LocalToAbsolute(const UE::Slate::FDeprecateVector2DParameter& LocalCoordinate) const;
	UE::Slate::FDeprecateVector2DResult AbsoluteToLocal(const UE::Slate::FDeprecateVector2DParameter& AbsoluteCoordinate) const;

	FSlateRect GetLayoutBoundingRect() const;
	bool IsUnderLocation(const UE::Slate::FDeprecateVector2DParameter& AbsoluteCoordinate) const { return GetLayoutBoundingRect().ContainsPoint(AbsoluteCoordinate); }

	bool operator==(const FGeometry& Other) const { return Size == Other.Size && Scale == Other.Scale && AbsolutePosition == Other.AbsolutePosition; }
	bool operator!=(const FGeometry& Other) const { return !(*this == Other); }

	FString ToString() const;

private:
	FVector2f Size = FVector2f(0.0f, 0.0f);
	float Scale = 1.0f;
	FVector2f AbsolutePosition = FVector2f(0.0f, 0.0f);
};
