/*
 * Pins down the layout arithmetic: how a child's scale and offset combine with its parent's, which
 * points count as inside, and how vectors convert between float and double. Expected values are
 * exact, so the inputs are numbers that binary floating point represents without rounding wherever
 * equality is tested.
 */
#include "Layout/Geometry.h"
#include "Layout/SlateRect.h"

#include <gtest/gtest.h>

TEST(GeometryTests, ChildrenScaleAndOffsetFromTheirParent)
{
	const FGeometry Root = FGeometry::MakeRoot(FVector2f(800.0f, 600.0f), FSlateLayoutTransform(2.0f, FVector2f(100.0f, 50.0f)));
	const FGeometry Child = Root.MakeChild(FVector2f(10.0f, 20.0f), FVector2f(30.0f, 40.0f), 0.5f);

	// The parent's scale applies to the child's offset: 100 + 2 * 10 = 120 and 50 + 2 * 20 = 90.
	// The scales multiply to 2 * 0.5 = 1, so the absolute size equals the local 30 by 40.
	EXPECT_EQ(FVector2f(Child.GetAbsolutePosition()), FVector2f(120.0f, 90.0f));
	EXPECT_EQ(Child.GetScale(), 1.0f);
	EXPECT_EQ(FVector2f(Child.GetLocalSize()), FVector2f(30.0f, 40.0f));
	EXPECT_EQ(FVector2f(Child.GetAbsoluteSize()), FVector2f(30.0f, 40.0f));
	EXPECT_EQ(Child.GetLayoutBoundingRect(), FSlateRect(120.0f, 90.0f, 150.0f, 130.0f));

	const FVector2f Local(5.0f, 7.0f);
	EXPECT_EQ(FVector2f(Root.AbsoluteToLocal(Root.LocalToAbsolute(Local))), Local);
	// 100 + 2 * 5 = 110 and 50 + 2 * 7 = 64.
	EXPECT_EQ(FVector2f(Root.LocalToAbsolute(Local)), FVector2f(110.0f, 64.0f));

	const FGeometry Collapsed = Root.MakeChild(FVector2f(0.0f, 0.0f), FVector2f(1.0f, 1.0f), 0.0f);
	EXPECT_EQ(FVector2f(Collapsed.AbsoluteToLocal(FVector2f(3.0f, 3.0f))), FVector2f(0.0f, 0.0f)) << "a zero scale must not divide by zero";
}

TEST(GeometryTests, EdgesAreInside)
{
	// Size 10 from an origin of -5 spans -5 to 5 on both axes.
	const FGeometry Geometry = FGeometry::MakeRoot(FVector2f(10.0f, 10.0f), FSlateLayoutTransform(FVector2f(-5.0f, -5.0f)));
	EXPECT_TRUE(Geometry.IsUnderLocation(FVector2f(-5.0f, -5.0f)));
	EXPECT_TRUE(Geometry.IsUnderLocation(FVector2f(5.0f, 5.0f)));
	EXPECT_TRUE(Geometry.IsUnderLocation(FVector2D(0.0, 0.0)));
	EXPECT_FALSE(Geometry.IsUnderLocation(FVector2f(5.01f, 0.0f)));
	EXPECT_FALSE(Geometry.IsUnderLocation(FVector2f(0.0f, -5.01f)));

	const FSlateRect Rect(1.0f, 2.0f, 4.0f, 8.0f);
	EXPECT_EQ(FVector2f(Rect.GetSize()), FVector2f(3.0f, 6.0f));
	EXPECT_EQ(FVector2f(Rect.GetCenter()), FVector2f(2.5f, 5.0f));
	EXPECT_TRUE(Rect.IsValid());
	EXPECT_FALSE(FSlateRect().IsValid());
	// Left 4 lies beyond right 1, which makes the rectangle invalid.
	EXPECT_FALSE(FSlateRect(4.0f, 0.0f, 1.0f, 1.0f).IsValid());
}

TEST(GeometryTests, VectorsPassInEitherPrecision)
{
	const UE::Slate::FDeprecateVector2DParameter FromDouble(FVector2D(1.5, -2.25));
	EXPECT_EQ(FVector2f(FromDouble), FVector2f(1.5f, -2.25f));
	const UE::Slate::FDeprecateVector2DResult Result(FVector2f(3.5f, 4.0f));
	const FVector2D Widened = Result;
	EXPECT_EQ(Widened, FVector2D(3.5, 4.0));
}
