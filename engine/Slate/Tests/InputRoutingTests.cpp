/*
 * Sends mouse, key and stick events through the application and checks which widgets receive them
 * and in what order. A button logs its press, release, click and hover callbacks, and a probe
 * nested in a canvas logs the raw events, all into one list. Pointer events follow the path under
 * the cursor unless a widget has captured it, and keys follow the focus path. Unhandled events
 * travel outwards, and the Process calls return whether anything handled them.
 */
#include "SlateTestFixture.h"

namespace
{
	class FInputRoutingTest : public FSlateTest
	{
	protected:
		virtual void SetUp() override
		{
			FSlateTest::SetUp();
			// The window is at the origin, so slot positions can be used as mouse positions. The
			// button covers (10, 10) to (110, 60), the outer canvas (200, 10) to (300, 110), and
			// the probe its top left quarter.
			Window = AddWindow(FVector2D(0.0, 0.0), FVector2D(400.0, 300.0),
				SNew(SCanvas)
				+ SCanvas::Slot().Position(FVector2D(10.0, 10.0)).Size(FVector2D(100.0, 50.0))
				[
					SAssignNew(Button, SButton)
					.OnClicked_Lambda([this]() { Log.push_back("Clicked"); return FReply::Handled(); })
					.OnPressed_Lambda([this]() { Log.push_back("Pressed"); })
					.OnReleased_Lambda([this]() { Log.push_back("Released"); })
					.OnHovered_Lambda([this]() { Log.push_back("Hovered"); })
					.OnUnhovered_Lambda([this]() { Log.push_back("Unhovered"); })
				]
				+ SCanvas::Slot().Position(FVector2D(200.0, 10.0)).Size(FVector2D(100.0, 100.0))
				[
					SAssignNew(Outer, SCanvas)
					+ SCanvas::Slot().Size(FVector2D(50.0, 50.0))
					[
						SAssignNew(Inner, SProbe, &Log).Name(TEXT("Inner"))
					]
				]);
			User = App().GetCursorUser();
		}

		virtual void TearDown() override
		{
			User.Reset();
			FSlateTest::TearDown();
		}

		// The button's callbacks and the probe both write here, so order across widgets can be
		// compared.
		std::vector<std::string> Log;
		TSharedPtr<SWindow> Window;
		TSharedPtr<SButton> Button;
		TSharedPtr<SCanvas> Outer;
		TSharedPtr<SProbe> Inner;
		TSharedPtr<FSlateUser> User;
	};
}

TEST_F(FInputRoutingTest, AClickIsAPressAndReleaseOverTheButton)
{
	// The move comes first so that the button is hovered before the press, which puts Hovered at
	// the head of the log.
	MoveMouseTo(FVector2D(50.0, 30.0));
	EXPECT_TRUE(Button->IsHovered());
	EXPECT_TRUE(App().ProcessMouseButtonDownEvent(nullptr, MouseAt(FVector2D(50.0, 30.0), EKeys::LeftMouseButton)));
	EXPECT_TRUE(Button->IsPressed());
	// The press captures the pointer, which is how the button hears of a release outside its
	// bounds.
	EXPECT_TRUE(User->DoesWidgetHaveCursorCapture(Button));
	EXPECT_TRUE(User->HasFocus(Button)) << "a click focuses the button";
	EXPECT_TRUE(App().GetPressedMouseButtons().Contains(EKeys::LeftMouseButton));

	EXPECT_TRUE(App().ProcessMouseButtonUpEvent(MouseAt(FVector2D(50.0, 30.0), EKeys::LeftMouseButton)));
	EXPECT_FALSE(Button->IsPressed());
	EXPECT_FALSE(User->HasAnyCapture());
	EXPECT_FALSE(App().GetPressedMouseButtons().Contains(EKeys::LeftMouseButton));
	// Released comes before Clicked: the button is already up when the click callback runs.
	EXPECT_EQ(Log, (std::vector<std::string>{"Hovered", "Pressed", "Released", "Clicked"}));

	Log.clear();
	App().ProcessMouseButtonDownEvent(nullptr, MouseAt(FVector2D(50.0, 30.0), EKeys::RightMouseButton));
	EXPECT_TRUE(Log.empty()) << "only the left button presses";
}

TEST_F(FInputRoutingTest, ReleasingAwayFromTheButtonIsNoClick)
{
	MoveMouseTo(FVector2D(50.0, 30.0));
	App().ProcessMouseButtonDownEvent(nullptr, MouseAt(FVector2D(50.0, 30.0), EKeys::LeftMouseButton));
	// An empty part of the window, outside the button and the outer canvas.
	MoveMouseTo(FVector2D(150.0, 150.0));
	EXPECT_FALSE(Button->IsHovered());
	EXPECT_TRUE(User->DoesWidgetHaveCursorCapture(Button)) << "the pressed button keeps the pointer";
	App().ProcessMouseButtonUpEvent(MouseAt(FVector2D(150.0, 150.0), EKeys::LeftMouseButton));
	EXPECT_FALSE(User->HasAnyCapture());
	// The capture brings the release to the button, but as the pointer is no longer over it no
	// click follows.
	EXPECT_EQ(Log, (std::vector<std::string>{"Hovered", "Pressed", "Unhovered", "Released"}));
}

TEST_F(FInputRoutingTest, ADisabledButtonTakesNoPointer)
{
	Button->SetEnabled(false);
	MoveMouseTo(FVector2D(50.0, 30.0));
	// Comes back unhandled, since a disabled button is left off the path and nothing behind it
	// takes the press.
	EXPECT_FALSE(App().ProcessMouseButtonDownEvent(nullptr, MouseAt(FVector2D(50.0, 30.0), EKeys::LeftMouseButton)));
	EXPECT_TRUE(Log.empty());
	EXPECT_FALSE(Button->IsHovered());
}

TEST_F(FInputRoutingTest, PointerEventsBubbleOutwardsAndEnterAndLeaveFollowThePath)
{
	// Inside both the probe and the outer canvas, so both become hovered.
	MoveMouseTo(FVector2D(220.0, 20.0));
	EXPECT_TRUE(Inner->IsHovered());
	EXPECT_TRUE(Outer->IsHovered());
	EXPECT_TRUE(User->IsWidgetUnderCursor(Outer));
	EXPECT_FALSE(App().ProcessMouseButtonDownEvent(nullptr, MouseAt(FVector2D(220.0, 20.0), EKeys::LeftMouseButton))) << "no widget handles it";
	// Still inside the outer canvas but past the probe's 50 by 50 area, so only the probe is left.
	MoveMouseTo(FVector2D(280.0, 90.0));
	EXPECT_FALSE(Inner->IsHovered());
	EXPECT_TRUE(Outer->IsHovered());
	// One Move only, as the second move was no longer over the probe. Down is logged although the
	// probe did not handle it.
	EXPECT_EQ(Log, (std::vector<std::string>{"Inner.Enter", "Inner.Move", "Inner.Down", "Inner.Leave"}));

	// From here on the probe reports events as handled, which makes the move below return true.
	Inner->bHandles = true;
	User->SetCursorCaptor(Inner.ToSharedRef(), FWidgetPath());
	Log.clear();
	// This point is outside the probe and its canvas. The captor gets the move anyway, and no
	// Enter, as the pointer is not over it.
	EXPECT_TRUE(App().ProcessMouseMoveEvent(MouseAt(FVector2D(380.0, 280.0))));
	EXPECT_EQ(Log, (std::vector<std::string>{"Inner.Move"})) << "a captured pointer goes to its captor only";
}

TEST_F(FInputRoutingTest, KeysGoToTheFocusedWidgetAndBubbleOutwards)
{
	EXPECT_FALSE(App().ProcessKeyDownEvent(KeyEvent(EKeys::Enter))) << "nothing is focused";

	App().SetKeyboardFocus(Button);
	struct FCase
	{
		FKey Key;
		bool bClicks;
	};
	// The button reacts to the virtual accept key and not to the physical bottom face button. The
	// two keys that do not click are unhandled on both press and release.
	const FCase Cases[] = {{EKeys::Enter, true}, {EKeys::SpaceBar, true}, {EKeys::Virtual_Accept, true}, {EKeys::Escape, false}, {EKeys::Gamepad_FaceButton_Bottom, false}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(std::string(TCHAR_TO_UTF8(*Case.Key.ToString())));
		Log.clear();
		EXPECT_EQ(App().ProcessKeyDownEvent(KeyEvent(Case.Key)), Case.bClicks);
		EXPECT_EQ(App().ProcessKeyUpEvent(KeyEvent(Case.Key)), Case.bClicks);
		EXPECT_EQ(Log, Case.bClicks ? (std::vector<std::string>{"Pressed", "Released", "Clicked"}) : std::vector<std::string>{});
	}

	Log.clear();
	// Leaves the key held down, so the button is still pressed when the focus moves away.
	App().ProcessKeyDownEvent(KeyEvent(EKeys::Enter));
	App().SetKeyboardFocus(Inner);
	App().SetKeyboardFocus(Button);
	// Focus is back on the button, but its press ended with the loss of focus, so this release
	// finds nothing to complete.
	App().ProcessKeyUpEvent(KeyEvent(EKeys::Enter));
	EXPECT_EQ(Log, (std::vector<std::string>{"Pressed", "Released", "Inner.FocusReceived", "Inner.FocusLost"})) << "losing the focus between press and release is no click";

	App().SetKeyboardFocus(Inner);
	Log.clear();
	// The focused probe sees the stick event but does not handle it, and neither do its ancestors.
	EXPECT_FALSE(App().ProcessAnalogInputEvent(StickEvent(EKeys::Gamepad_LeftX, 0.5f)));
	EXPECT_EQ(Log, (std::vector<std::string>{"Inner.Analog"}));
}

TEST_F(FInputRoutingTest, AClickFocusesTheInnermostFocusableWidget)
{
	// Set before the click, since the probe is not focusable as the fixture builds it.
	Inner->bFocusable = true;
	Click(FVector2D(220.0, 20.0));
	EXPECT_TRUE(User->HasFocus(Inner));
	// Over the outer canvas only. It takes no focus, so the search goes on outwards to the window.
	Click(FVector2D(280.0, 90.0));
	EXPECT_TRUE(User->HasFocus(Window)) << "the window itself takes the focus where nothing inside does";
}
