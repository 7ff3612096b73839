/*
 * Checks which widgets lie under a desktop point and how paths to widgets are built, shortened and
 * recovered. One window holds buttons and panels in each state that matters for hit testing:
 * enabled, disabled, invisible to hits, overlapping and collapsed. Tests ask for a path by point
 * or by widget and compare it, from the window inwards, with the expected chain. The last test
 * keeps a weak path and changes the widget tree under it.
 */
#include "SlateTestFixture.h"

namespace
{
	class FHitTestTest : public FSlateTest
	{
	protected:
		virtual void SetUp() override
		{
			FSlateTest::SetUp();
			// The window stands at (100, 100), so a desktop point is a slot position plus 100 on
			// each axis. Offsets of zero would hide a mix-up between the two.
			Window = AddWindow(FVector2D(100.0, 100.0), FVector2D(400.0, 300.0),
				SAssignNew(Canvas, SCanvas)
				+ SCanvas::Slot().Position(FVector2D(10.0, 10.0)).Size(FVector2D(100.0, 50.0))
				[
					SAssignNew(Enabled, SButton)
				]
				+ SCanvas::Slot().Position(FVector2D(200.0, 10.0)).Size(FVector2D(100.0, 50.0))
				[
					SAssignNew(DisabledPanel, SCanvas)
					.IsEnabled(false)
					+ SCanvas::Slot().Size(FVector2D(100.0, 50.0))
					[
						SAssignNew(InsideDisabled, SButton)
					]
				]
				+ SCanvas::Slot().Position(FVector2D(10.0, 100.0)).Size(FVector2D(100.0, 100.0))
				[
					SAssignNew(HitTestInvisiblePanel, SCanvas)
					.Visibility(EVisibility::HitTestInvisible)
					+ SCanvas::Slot().Size(FVector2D(50.0, 50.0))
					[
						SNew(SButton)
					]
				]
				+ SCanvas::Slot().Position(FVector2D(200.0, 100.0)).Size(FVector2D(100.0, 100.0))
				[
					SAssignNew(SelfHitTestInvisiblePanel, SCanvas)
					.Visibility(EVisibility::SelfHitTestInvisible)
					+ SCanvas::Slot().Size(FVector2D(50.0, 50.0))
					[
						SAssignNew(InsideSelfHitTestInvisible, SButton)
					]
				]
				+ SCanvas::Slot().Position(FVector2D(10.0, 220.0)).Size(FVector2D(100.0, 50.0))
				[
					SAssignNew(Below, SButton)
				]
				+ SCanvas::Slot().Position(FVector2D(60.0, 220.0)).Size(FVector2D(100.0, 50.0))
				[
					SAssignNew(Above, SButton)
				]
				+ SCanvas::Slot().Position(FVector2D(300.0, 220.0)).Size(FVector2D(50.0, 50.0))
				[
					SAssignNew(Collapsed, SButton)
					.Visibility(EVisibility::Collapsed)
				]);
		}

		// Takes a desktop point and searches the windows that currently accept input, ending at
		// the innermost widget hit.
		FWidgetPath PathAt(const FVector2D& Point, bool bIgnoreEnabledStatus = false) { return App().LocateWindowUnderMouse(Point, App().GetInteractiveTopLevelWindows(), bIgnoreEnabledStatus, 0); }

		TSharedPtr<SWindow> Window;
		TSharedPtr<SCanvas> Canvas;
		TSharedPtr<SButton> Enabled;
		TSharedPtr<SCanvas> DisabledPanel;
		TSharedPtr<SButton> InsideDisabled;
		TSharedPtr<SCanvas> HitTestInvisiblePanel;
		TSharedPtr<SCanvas> SelfHitTestInvisiblePanel;
		TSharedPtr<SButton> InsideSelfHitTestInvisible;
		TSharedPtr<SButton> Below;
		TSharedPtr<SButton> Above;
		TSharedPtr<SButton> Collapsed;
	};
}

TEST_F(FHitTestTest, PathFromTheWindowToTheWidgetDrawnLastUnderThePoint)
{
	struct FCase
	{
		const char* What;
		FVector2D Point;
		// The whole chain, outermost first. Plain pointers suffice, since the fixture keeps these
		// widgets alive.
		std::vector<const SWidget*> Expected;
	};
	// Taking off the window's 100, the point (180, 340) is (80, 240), inside both overlapping
	// buttons, which share x from 60 to 110; the slot added later wins. (130, 340) is x 30, left
	// of the upper one. (380, 280) is (280, 180), on the self-hit-test invisible panel but outside
	// its 50 by 50 child, so the path stops at the canvas. The corner case shows that a widget's
	// top left edge belongs to it.
	const FCase Cases[] = {
		{"over a button", FVector2D(150.0, 130.0), {Window.Get(), Canvas.Get(), Enabled.Get()}},
		{"on the button's corner", FVector2D(110.0, 110.0), {Window.Get(), Canvas.Get(), Enabled.Get()}},
		{"between widgets", FVector2D(250.0, 130.0), {Window.Get(), Canvas.Get()}},
		{"over a disabled panel", FVector2D(320.0, 130.0), {Window.Get(), Canvas.Get()}},
		{"over a button in a hit-test invisible panel", FVector2D(120.0, 210.0), {Window.Get(), Canvas.Get()}},
		{"over a button in a self-hit-test invisible panel", FVector2D(310.0, 210.0), {Window.Get(), Canvas.Get(), SelfHitTestInvisiblePanel.Get(), InsideSelfHitTestInvisible.Get()}},
		{"over the self-hit-test invisible panel itself", FVector2D(380.0, 280.0), {Window.Get(), Canvas.Get()}},
		{"where two buttons overlap", FVector2D(180.0, 340.0), {Window.Get(), Canvas.Get(), Above.Get()}},
		{"over the lower button only", FVector2D(130.0, 340.0), {Window.Get(), Canvas.Get(), Below.Get()}},
		{"over a collapsed button", FVector2D(420.0, 340.0), {Window.Get(), Canvas.Get()}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		const FWidgetPath Path = PathAt(Case.Point);
		EXPECT_TRUE(Path.IsValid());
		EXPECT_EQ(WidgetsOf(Path), Case.Expected);
		EXPECT_EQ(Path.TopLevelWindow, Window);
	}

	const FWidgetPath Path = PathAt(FVector2D(150.0, 130.0));
	// The slot at (10, 10) with size (100, 50) becomes 110 to 210 across and 110 to 160 down.
	EXPECT_EQ(Path.Widgets.Last().Geometry.GetLayoutBoundingRect(), FSlateRect(110.0f, 110.0f, 210.0f, 160.0f)) << "desktop geometry";
}

TEST_F(FHitTestTest, TheEnabledStateCutsThePathUnlessIgnored)
{
	// The disabled panel and the button inside it are both back on the path, whereas the normal
	// search stops at the canvas.
	EXPECT_EQ(WidgetsOf(PathAt(FVector2D(320.0, 130.0), true)), (std::vector<const SWidget*>{Window.Get(), Canvas.Get(), DisabledPanel.Get(), InsideDisabled.Get()}));

	Window->SetEnabled(false);
	// Disabling the first widget of a path leaves no path at all, not a shortened one.
	EXPECT_FALSE(PathAt(FVector2D(150.0, 130.0)).IsValid()) << "a disabled window leaves nothing under the point";
	EXPECT_TRUE(PathAt(FVector2D(150.0, 130.0), true).IsValid());
}

TEST_F(FHitTestTest, ButtonsAreInteractableWhileEnabled)
{
	EXPECT_TRUE(Enabled->IsInteractable());
	Enabled->SetEnabled(false);
	EXPECT_FALSE(Enabled->IsInteractable());
	// Being enabled is not enough: a canvas and a window offer nothing to interact with.
	EXPECT_FALSE(Canvas->IsInteractable());
	EXPECT_FALSE(Window->IsInteractable());
}

TEST_F(FHitTestTest, WindowsAreSearchedFrontToBackAndOnlyWhereShown)
{
	// One pixel left of the window's edge at 100.
	EXPECT_FALSE(PathAt(FVector2D(99.0, 130.0)).IsValid()) << "outside every window";

	TSharedPtr<SButton> FrontButton;
	// Added later, so it lies in front. It covers 140 to 190 across and 120 to 170 down, which
	// includes (150, 130) but not (250, 130).
	const TSharedRef<SWindow> Front = AddWindow(FVector2D(140.0, 120.0), FVector2D(50.0, 50.0), SAssignNew(FrontButton, SButton));
	EXPECT_EQ(PathAt(FVector2D(150.0, 130.0)).GetLastWidget(), StaticCastSharedRef<SWidget>(FrontButton.ToSharedRef()));
	EXPECT_EQ(PathAt(FVector2D(250.0, 130.0)).GetWindow(), Window.ToSharedRef()) << "beside the front window";

	Front->HideWindow();
	EXPECT_EQ(PathAt(FVector2D(150.0, 130.0)).GetLastWidget(), StaticCastSharedRef<SWidget>(Enabled.ToSharedRef()));

	Front->ShowWindow();
	Front->SetEnabled(false);
	EXPECT_EQ(PathAt(FVector2D(150.0, 130.0)).GetLastWidget(), StaticCastSharedRef<SWidget>(Enabled.ToSharedRef())) << "a window that takes nothing lets the point through";

	// Searching one window directly, with the enabled state ignored, still finds the button in it.
	const FWidgetPath InFront = App().LocateWidgetInWindow(FVector2D(150.0, 130.0), Front, true, 0);
	EXPECT_EQ(InFront.GetLastWidget(), StaticCastSharedRef<SWidget>(FrontButton.ToSharedRef()));
}

TEST_F(FHitTestTest, PathsFoundByWidget)
{
	FWidgetPath Path;
	ASSERT_TRUE(App().FindPathToWidget(InsideSelfHitTestInvisible.ToSharedRef(), Path));
	EXPECT_EQ(WidgetsOf(Path), (std::vector<const SWidget*>{Window.Get(), Canvas.Get(), SelfHitTestInvisiblePanel.Get(), InsideSelfHitTestInvisible.Get()}));
	// The panel at (200, 100) plus the window's 100 gives a corner at (300, 200); the button's
	// slot adds only its size of 50.
	EXPECT_EQ(Path.Widgets.Last().Geometry.GetLayoutBoundingRect(), FSlateRect(300.0f, 200.0f, 350.0f, 250.0f));

	const FWidgetPath ToCanvas = Path.GetPathDownTo(Canvas.ToSharedRef());
	EXPECT_EQ(WidgetsOf(ToCanvas), (std::vector<const SWidget*>{Window.Get(), Canvas.Get()}));
	// Cutting a path at a widget that is not on it gives an invalid path, not the full one.
	EXPECT_FALSE(Path.GetPathDownTo(Enabled.ToSharedRef()).IsValid());
	EXPECT_TRUE(Path.FindArrangedWidget(Canvas.ToSharedRef()).IsSet());

	EXPECT_FALSE(App().FindPathToWidget(Collapsed.ToSharedRef(), Path)) << "collapsed widgets are not on visible paths";
	// A failed search also clears the path passed in, so the result of the previous search cannot
	// be mistaken for this one's.
	EXPECT_FALSE(Path.IsValid());
	// The visibility filter decides what may be on a path; with every visibility allowed the
	// collapsed button is found.
	EXPECT_TRUE(App().FindPathToWidget(Collapsed.ToSharedRef(), Path, EVisibility::All));
	EXPECT_EQ(App().FindWidgetWindow(Collapsed.ToSharedRef()), Window);

	// Never placed in a window, so there is neither a path nor a window to find.
	const TSharedRef<SButton> Loose = SNew(SButton);
	EXPECT_FALSE(App().FindPathToWidget(Loose, Path));
	EXPECT_FALSE(App().FindWidgetWindow(Loose).IsValid());
}

TEST_F(FHitTestTest, WeakPathsRecoverTheirGeometryOrStopWhereTheyBreak)
{
	FWidgetPath Path;
	ASSERT_TRUE(App().FindPathToWidget(InsideSelfHitTestInvisible.ToSharedRef(), Path));
	// Remembers the widgets without keeping them alive; geometry is worked out anew on each
	// conversion.
	const FWeakWidgetPath Weak(Path);
	EXPECT_TRUE(Weak.ContainsWidget(Canvas.Get()));
	EXPECT_FALSE(Weak.ContainsWidget(Enabled.Get()));

	Window->MoveWindowTo(FVector2D(0.0, 0.0));
	{
		// The strong path lives only in this block. Kept longer, it would hold on to the window
		// that has to disappear at the end.
		const FWidgetPath Moved = Weak.ToWidgetPath();
		ASSERT_EQ(Moved.Widgets.Num(), 4);
		// The window moved by (-100, -100), and so did the button's rectangle, though the weak
		// path was made before the move.
		EXPECT_EQ(Moved.Widgets.Last().Geometry.GetLayoutBoundingRect(), FSlateRect(200.0f, 100.0f, 250.0f, 150.0f));
	}

	SelfHitTestInvisiblePanel->SetVisibility(EVisibility::Collapsed);
	// By default a broken path is returned up to the last widget that still qualifies, here the
	// canvas.
	EXPECT_EQ(WidgetsOf(Weak.ToWidgetPath()), (std::vector<const SWidget*>{Window.Get(), Canvas.Get()}));
	EXPECT_FALSE(Weak.ToWidgetPath(EInterruptedPathHandling::ReturnInvalid).IsValid());
	EXPECT_EQ(Weak.ToWidgetPath(EInterruptedPathHandling::ReturnInvalid, EVisibility::All).Widgets.Num(), 4);

	// Shown again first, so that the next shortening comes from the removal and not from the
	// collapsed state.
	SelfHitTestInvisiblePanel->SetVisibility(EVisibility::Visible);
	Canvas->RemoveSlot(SelfHitTestInvisiblePanel.ToSharedRef());
	EXPECT_EQ(Weak.ToWidgetPath().Widgets.Num(), 2) << "a removed widget ends the path";

	// This strong path refers to the window too. It is emptied so that resetting the fixture's
	// pointer below lets the window go.
	Path = FWidgetPath();
	App().DestroyWindowImmediately(Window.ToSharedRef());
	Window.Reset();
	EXPECT_FALSE(Weak.ToWidgetPath().IsValid()) << "the window is gone";
}
