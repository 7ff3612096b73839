/*
 * Checks who holds a user's keyboard focus and pointer capture, and what becomes of both when
 * widgets or windows go away. Two focusable probes side by side in one canvas write their events
 * to a shared log, so the tests can compare the exact order of notifications as well as the
 * resulting state. Focus and capture belong to a user and do not keep their widgets alive, which
 * several tests prove by dropping the last reference to a probe.
 */
#include "SlateTestFixture.h"

namespace
{
	class FFocusAndCaptureTest : public FSlateTest
	{
	protected:
		virtual void SetUp() override
		{
			FSlateTest::SetUp();
			Window = AddWindow(FVector2D(0.0, 0.0), FVector2D(300.0, 300.0),
				SAssignNew(Canvas, SCanvas)
				+ SCanvas::Slot().Size(FVector2D(100.0, 100.0))
				[
					SAssignNew(First, SProbe, &Log).Name(TEXT("First")).bFocusable(true)
				]
				+ SCanvas::Slot().Position(FVector2D(150.0, 0.0)).Size(FVector2D(100.0, 100.0))
				[
					SAssignNew(Second, SProbe, &Log).Name(TEXT("Second")).bFocusable(true)
				]);
			User = App().GetCursorUser();
		}

		virtual void TearDown() override
		{
			// Released first, so that the fixture does not hold the user past the application's
			// teardown.
			User.Reset();
			FSlateTest::TearDown();
		}

		// The probes are given its address. Being declared before them, it is destroyed after
		// them.
		std::vector<std::string> Log;
		TSharedPtr<SWindow> Window;
		TSharedPtr<SCanvas> Canvas;
		TSharedPtr<SProbe> First;
		TSharedPtr<SProbe> Second;
		TSharedPtr<FSlateUser> User;
	};
}

TEST_F(FFocusAndCaptureTest, FocusPathsAndTheirEvents)
{
	EXPECT_FALSE(User->GetFocusedWidget().IsValid());
	EXPECT_TRUE(User->SetFocus(First.ToSharedRef()));
	EXPECT_TRUE(User->HasFocus(First));
	// The focus path runs from the window down to the focused widget, so the ancestors are on it
	// while the sibling is not.
	EXPECT_TRUE(User->IsWidgetInFocusPath(Canvas));
	EXPECT_TRUE(User->IsWidgetInFocusPath(Window));
	EXPECT_FALSE(User->IsWidgetInFocusPath(Second));
	EXPECT_FALSE(User->IsWidgetInFocusPath(nullptr));
	EXPECT_TRUE(User->HasFocusedDescendants(Canvas.ToSharedRef()));
	// A widget does not count as its own descendant, even when it is the one focused.
	EXPECT_FALSE(User->HasFocusedDescendants(First.ToSharedRef()));
	EXPECT_EQ(App().GetKeyboardFocusedWidget(), First);

	// Succeeds, yet sends no events, as the log below shows with a single FocusReceived for First.
	EXPECT_TRUE(User->SetFocus(First.ToSharedRef()));
	EXPECT_TRUE(App().SetUserFocus(0, Second));
	User->ClearFocus();
	EXPECT_EQ(Log, (std::vector<std::string>{"First.FocusReceived", "First.FocusLost", "Second.FocusReceived", "Second.FocusLost"})) << "focusing the focused widget again changes nothing";

	const TSharedRef<SProbe> Loose = SNew(SProbe, &Log);
	EXPECT_FALSE(User->SetFocus(Loose)) << "a widget in no window cannot take the focus";
	EXPECT_FALSE(User->GetFocusedWidget().IsValid());

	App().SetAllUserFocus(First);
	// Registered after the call for all users, so this user starts apart from it and gets a focus
	// of their own.
	const TSharedRef<FSlateUser> Other = App().RegisterNewUser(2);
	App().SetUserFocus(2, Second);
	EXPECT_EQ(App().GetUserFocusedWidget(0), First) << "each user has their own focus";
	EXPECT_EQ(App().GetUserFocusedWidget(2), Second);
	App().ClearAllUserFocus();
	EXPECT_FALSE(App().GetUserFocusedWidget(2).IsValid());
}

TEST_F(FFocusAndCaptureTest, AFocusedWidgetThatIsDestroyedHoldsNoFocus)
{
	User->SetFocus(First.ToSharedRef());
	// The canvas and the fixture hold the probe; both have to let go before it is destroyed.
	Canvas->RemoveSlot(First.ToSharedRef());
	First.Reset();
	EXPECT_FALSE(User->GetFocusedWidget().IsValid());
	EXPECT_TRUE(User->IsWidgetInFocusPath(Canvas)) << "the rest of the path remains";
	// The surviving ancestors do not handle the key, so it comes back unhandled.
	EXPECT_FALSE(App().ProcessKeyDownEvent(KeyEvent(EKeys::Enter)));
}

TEST_F(FFocusAndCaptureTest, CaptureIsHeldReleasedAndLostWithTheCaptor)
{
	EXPECT_FALSE(User->HasAnyCapture());
	// An empty path is enough here, as the widget can be found in its window.
	EXPECT_TRUE(User->SetCursorCaptor(First.ToSharedRef(), FWidgetPath()));
	EXPECT_TRUE(User->HasAnyCapture());
	EXPECT_TRUE(User->HasCursorCapture());
	EXPECT_TRUE(User->DoesWidgetHaveCursorCapture(First));
	EXPECT_TRUE(User->DoesWidgetHaveAnyCapture(First));
	EXPECT_FALSE(User->DoesWidgetHaveCursorCapture(Second));
	EXPECT_EQ(User->GetCursorCaptor(), First);

	// Capturing again with the same widget succeeds and sends no CaptureLost.
	EXPECT_TRUE(User->SetCursorCaptor(First.ToSharedRef(), FWidgetPath()));
	EXPECT_TRUE(Log.empty()) << "taking the capture again is no loss of it";
	EXPECT_TRUE(User->SetCursorCaptor(Second.ToSharedRef(), FWidgetPath()));
	EXPECT_EQ(Log, (std::vector<std::string>{"First.CaptureLost"}));

	// The new probe is in no window, so it cannot capture. Second held the capture until now and
	// loses it all the same.
	EXPECT_FALSE(User->SetCursorCaptor(SNew(SProbe), FWidgetPath()));
	EXPECT_FALSE(User->HasAnyCapture()) << "a failed capture still ends the old one";

	// Capture is kept per pointer. Index 3 counts towards any capture but not towards the
	// cursor's.
	User->SetPointerCaptor(3, First.ToSharedRef(), FWidgetPath());
	EXPECT_TRUE(User->HasAnyCapture());
	EXPECT_FALSE(User->HasCursorCapture()) << "a touch pointer is not the cursor";
	Canvas->RemoveSlot(First.ToSharedRef());
	// With its last reference gone the captor dies, and its capture stops counting without an
	// explicit release.
	First.Reset();
	EXPECT_FALSE(User->HasAnyCapture());

	User->SetCursorCaptor(Second.ToSharedRef(), FWidgetPath());
	// Drops what the earlier steps logged, so that only the release is compared.
	Log.clear();
	App().ReleaseAllPointerCapture();
	EXPECT_FALSE(User->HasAnyCapture());
	EXPECT_EQ(Log, (std::vector<std::string>{"Second.CaptureLost"}));
}

TEST_F(FFocusAndCaptureTest, DestroyingAWindowEndsFocusCaptureAndHover)
{
	MoveMouseTo(FVector2D(50.0, 50.0));
	User->SetFocus(First.ToSharedRef());
	// Focus, capture and hover are spread over the two probes, so each entry in the log can be
	// told apart by its source.
	User->SetCursorCaptor(Second.ToSharedRef(), FWidgetPath());
	Log.clear();

	App().DestroyWindowImmediately(Window.ToSharedRef());
	EXPECT_FALSE(User->GetFocusedWidget().IsValid());
	EXPECT_FALSE(User->HasAnyCapture());
	// The fixture still holds the probe, so it outlives its window and must have been told that
	// the pointer left.
	EXPECT_FALSE(First->IsHovered());
	// The order is part of the check: focus goes first, then capture, then hover.
	EXPECT_EQ(Log, (std::vector<std::string>{"First.FocusLost", "Second.CaptureLost", "First.Leave"}));
}
