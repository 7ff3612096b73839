/*
 * Converts between a widget's local space and absolute space with one uniform scale and an
 * absolute position. A root takes both from a layout transform, and a child derives its own from
 * its parent, so scales multiply down the tree while sizes stay in local units.
 */
#include "Layout/Geometry.h"

FGeometry FGeometry::MakeRoot(const UE::Slate::FDeprecateVector2DParameter& InLocalSize, const FSlateLayoutTransform& InLayoutTransform)
{
	FGeometry Root;
	Root.Size = InLocalSize;
	Root.Scale = InLayoutTransform.GetScale();
	Root.AbsolutePosition = InLayoutTransform.GetTranslation();
	return Root;
}

FGeometry FGeometry::MakeChild(const UE::Slate::FDeprecateVector2DParameter& InLocalPosition, const UE::Slate::FDeprecateVector2DParameter& InLocalSize, float InChildScale) const
{
	FGeometry Child;
	Child.Size = InLocalSize;
	Child.Scale = Scale * InChildScale;
	// The offset is scaled by the parent's scale, not the child's: under a parent at (100, 50)
	// with scale 2, a child at (10, 5) lands at (120, 60).
	Child.AbsolutePosition = LocalToAbsolute(InLocalPosition);
	return Child;
}

UE::Slate::FDeprecateVector2DResult FGeometry::LocalToAbsolute(const UE::Slate::FDeprecateVector2DParameter& LocalCoordinate) const
{
	return FVector2f(AbsolutePosition.X + LocalCoordinate.X * Scale, AbsolutePosition.Y + LocalCoordinate.Y * Scale);
}

UE::Slate::FDeprecateVector2DResult FGeometry::AbsoluteToLocal(const UE::Slate::FDeprecateVector2DParameter& AbsoluteCoordinate) const
{
	// A zero scale collapses the widget to a point; every absolute point then maps to its origin.
	if (Scale == 0.0f)
	{
		return FVector2f(0.0f, 0.0f);
	}
	return FVector2f((AbsoluteCoordinate.X - AbsolutePosition.X) / Scale, (AbsoluteCoordinate.Y - AbsolutePosition.Y) / Scale);
}

FSlateRect FGeometry::GetLayoutBoundingRect() const
{
	// Size is in local units and must go through the transform: 30 by 10 at scale 2 covers 60 by
	// 20.
	const FVector2f BottomRight = LocalToAbsolute(Size);
	return FSlateRect(AbsolutePosition.X, AbsolutePosition.Y, BottomRight.X, BottomRight.Y);
}

FString FGeometry::ToString() const
{
	return FString::Printf(TEXT("[Abs=(%f, %f) Scale=%f Size=(%f, %f)]"), AbsolutePosition.X, AbsolutePosition.Y, Scale, Size.X, Size.Y);
}
