/*
 * Exercises the declarative widget syntax end to end: arguments, attributes, events and slot
 * content written in an SNew chain must arrive in the built widget. Two small probe widgets serve
 * for this. The leaf copies what it is given into public fields, and the box puts its default
 * slot's widget into ChildSlot. The tests build trees from them, then read back fields, children,
 * visibility and arranged geometry, the last also through a window.
 */
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/SLeafWidget.h"
#include "Widgets/SWindow.h"

#include <gtest/gtest.h>

namespace
{
	DECLARE_DELEGATE_OneParam(FOnTestEvent, int32);

	class STestLeaf : public SLeafWidget
	{
	public:
		// Count falls back to 1 when the chain leaves it out; Label and OnEvent get no initial
		// value, so they start unset and unbound.
		SLATE_BEGIN_ARGS(STestLeaf)
			: _Count(1)
		{
		}
			SLATE_ARGUMENT(int32, Count)
			SLATE_ATTRIBUTE(FString, Label)
			SLATE_EVENT(FOnTestEvent, OnEvent)
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs, const FString& InRequired)
		{
			Count = InArgs._Count;
			Label = InArgs._Label;
			OnEvent = InArgs._OnEvent;
			Required = InRequired;
		}

		void HandleEvent(int32 Value) { LastHandled = Value; }

		int32 Count = 0;
		TAttribute<FString> Label;
		FOnTestEvent OnEvent;
		FString Required;
		int32 LastHandled = 0;
	};

	class STestBox : public SCompoundWidget
	{
	public:
		SLATE_BEGIN_ARGS(STestBox)
		{
		}
			SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs) { ChildSlot[InArgs._Content.Widget]; }
	};
}

TEST(DeclarativeSyntaxTests, ArgumentsAttributesEventsAndSlots)
{
	TSharedPtr<STestLeaf> Leaf;
	// Captured by reference below, so changing it later alters what IsEnabled reports without
	// touching the widget.
	bool bEnabled = false;
	const TSharedRef<STestBox> Box = SNew(STestBox)
		.Visibility(EVisibility::SelfHitTestInvisible)
		[
			SAssignNew(Leaf, STestLeaf, FString(TEXT("required")))
			.Count(3)
			.Label_Lambda([]() { return FString(TEXT("bound")); })
			.IsEnabled_Lambda([&bEnabled]() { return bEnabled; })
		];

	// Fatal on failure, because the lines below dereference Leaf.
	ASSERT_TRUE(Leaf.IsValid());
	EXPECT_EQ(Leaf->Count, 3);
	EXPECT_EQ(Leaf->Label.Get(), FString(TEXT("bound")));
	EXPECT_EQ(Leaf->Required, FString(TEXT("required")));
	EXPECT_FALSE(Leaf->IsEnabled());
	bEnabled = true;
	EXPECT_TRUE(Leaf->IsEnabled()) << "a bound attribute is read each time";
	EXPECT_EQ(Box->GetVisibility(), EVisibility::SelfHitTestInvisible);
	ASSERT_EQ(Box->GetChildren()->Num(), 1);
	EXPECT_EQ(Box->GetChildren()->GetChildAt(0), StaticCastSharedRef<SWidget>(Leaf.ToSharedRef()));

	const TSharedRef<STestLeaf> Defaults = SNew(STestLeaf, FString());
	EXPECT_EQ(Defaults->Count, 1);
	EXPECT_FALSE(Defaults->Label.IsSet());
	EXPECT_TRUE(Defaults->IsEnabled());
	EXPECT_EQ(Defaults->GetVisibility(), EVisibility::Visible);
	EXPECT_FALSE(Defaults->OnEvent.IsBound());

	// Held in a resettable pointer so the test can drop the only strong reference to the listener
	// while Source stays alive.
	TSharedPtr<STestLeaf> Listener = SNew(STestLeaf, FString());
	const TSharedRef<STestLeaf> Source = SNew(STestLeaf, FString()).OnEvent(Listener.Get(), &STestLeaf::HandleEvent);
	Source->OnEvent.ExecuteIfBound(7);
	EXPECT_EQ(Listener->LastHandled, 7);
	Listener.Reset();
	EXPECT_FALSE(Source->OnEvent.IsBound()) << "a widget's method is bound weakly";
}

TEST(DeclarativeSyntaxTests, AnEmptySlotHoldsTheNullWidget)
{
	const TSharedRef<STestBox> Box = SNew(STestBox);
	EXPECT_EQ(Box->GetChildren()->GetChildAt(0), SNullWidget::NullWidget);
	// This filter accepts every visibility, so an empty result can't be put down to filtering.
	FArrangedChildren Arranged(EVisibility::All);
	Box->ArrangeChildren(FGeometry::MakeRoot(FVector2f(10.0f, 10.0f), FSlateLayoutTransform()), Arranged);
	EXPECT_EQ(Arranged.Num(), 0) << "the null widget is never laid out";
}

TEST(DeclarativeSyntaxTests, AWindowLaysOutItsContentOverItsWholeArea)
{
	const TSharedRef<STestBox> Content = SNew(STestBox);
	const TSharedRef<SWindow> Window = SNew(SWindow)
		.Title(FText::FromString(TEXT("Brevamir")))
		.ScreenPosition(FVector2D(100.0, 200.0))
		.ClientSize(FVector2D(640.0, 480.0))
		[
			Content
		];

	EXPECT_TRUE(Window->Advanced_IsWindow());
	EXPECT_FALSE(Window->IsVisible()) << "shown by the application, not by construction";
	EXPECT_EQ(Window->GetTitle().ToString(), FString(TEXT("Brevamir")));
	// The rectangle is left, top, right, bottom: 100 + 640 = 740 and 200 + 480 = 680.
	EXPECT_EQ(Window->GetRectInScreen(), FSlateRect(100.0f, 200.0f, 740.0f, 680.0f));
	// The far corner itself still counts as within, while x = 99 is one unit left of the window.
	EXPECT_TRUE(Window->IsScreenspaceMouseWithin(FVector2D(740.0, 680.0)));
	EXPECT_FALSE(Window->IsScreenspaceMouseWithin(FVector2D(99.0, 300.0)));

	FArrangedChildren Arranged(EVisibility::Visible);
	Window->ArrangeChildren(Window->GetWindowGeometryInScreen(), Arranged);
	ASSERT_EQ(Arranged.Num(), 1);
	EXPECT_EQ(Arranged[0].Widget, StaticCastSharedRef<SWidget>(Content));
	EXPECT_EQ(Arranged[0].Geometry.GetLayoutBoundingRect(), Window->GetRectInScreen());

	// A negative width is clamped to 0; the valid height of 10 is kept.
	Window->Resize(FVector2D(-5.0, 10.0));
	EXPECT_EQ(FVector2f(Window->GetSizeInScreen()), FVector2f(0.0f, 10.0f));
	Content->SetVisibility(EVisibility::Collapsed);
	// A fresh list is needed, since Arranged still holds the entry from the first pass.
	FArrangedChildren AfterCollapse(EVisibility::Visible);
	Window->ArrangeChildren(Window->GetWindowGeometryInScreen(), AfterCollapse);
	EXPECT_EQ(AfterCollapse.Num(), 0);
}
