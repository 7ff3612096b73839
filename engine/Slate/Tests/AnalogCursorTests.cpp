/*
 * Drives an analog cursor with made-up stick, key and tick input and checks where the pointer
 * lands. Most tests set a stick, call Step for one calculation, and compare the position, speed
 * and carried fraction with hand-worked numbers. The speed and the fraction live in the cursor
 * between calls, so a test sets them first when its numbers depend on them. The last two tests go
 * further, through Tick and the application's key events, to show that widgets feel the result.
 */
#include "SlateTestFixture.h"

#include "Framework/Application/AnalogCursor.h"

namespace
{
	// Makes the step calculation and the stick values callable from tests, and opens the cursor's
	// internal state for presetting.
	class FTestAnalogCursor : public FAnalogCursor
	{
	public:
		using FAnalogCursor::CalculateTickedCursorPosition;
		using FAnalogCursor::GetAnalogValues;

		// Returned by reference, so a test can plant a speed that would otherwise take many
		// accelerated frames to reach.
		FVector2D& Speed() { return CurrentSpeed; }
		FVector2D& Offset() { return CurrentOffset; }
		// Takes a plain integer so that a value outside the named modes can be set.
		void SetAnyMode(int32 Value) { Mode = static_cast<AnalogCursorMode::Type>(Value); }
	};

	class FAnalogCursorTest : public FSlateTest
	{
	protected:
		virtual void SetUp() override
		{
			FSlateTest::SetUp();
			// The window sits at the desktop origin, so slot positions are desktop positions too:
			// the enabled button covers 500 to 600 on both axes, the disabled one 700 to 800
			// across and 500 to 600 down.
			AddWindow(FVector2D(0.0, 0.0), FVector2D(1000.0, 1000.0),
				SNew(SCanvas)
				+ SCanvas::Slot().Position(FVector2D(500.0, 500.0)).Size(FVector2D(100.0, 100.0))
				[
					SAssignNew(Button, SButton).OnClicked_Lambda([this]() { ++Clicks; return FReply::Handled(); })
				]
				+ SCanvas::Slot().Position(FVector2D(700.0, 500.0)).Size(FVector2D(100.0, 100.0))
				[
					SNew(SButton).IsEnabled(false)
				]);
			Cursor = MakeShared<FTestAnalogCursor>();
			// The expected numbers in the tests below are worked from these four settings;
			// changing one means reworking them.
			Cursor->SetMaxSpeed(2200.0f);
			Cursor->SetAcceleration(1500.0f);
			Cursor->SetDeadZone(0.25f);
			Cursor->SetStickySlowdown(0.4f);
			Cursor->SetMode(AnalogCursorMode::Direct);
			User = App().GetCursorUser();
		}

		virtual void TearDown() override
		{
			// Our references go before the base fixture tears down, so that they do not keep the
			// user or the cursor alive past it.
			User.Reset();
			Cursor.Reset();
			FSlateTest::TearDown();
		}

		// Stick values as stored: positive Y points down the screen, so the device reports it negated.
		void SetStick(double X, double Y)
		{
			Cursor->HandleAnalogInputEvent(App(), StickEvent(EKeys::Gamepad_LeftX, static_cast<float>(X)));
			Cursor->HandleAnalogInputEvent(App(), StickEvent(EKeys::Gamepad_LeftY, static_cast<float>(-Y)));
		}

		// Runs one calculation from Old and returns its result without moving the user there.
		// Repeated calls therefore start from the same place, while speed and offset carry over
		// inside the cursor.
		FVector2D Step(const FVector2D& Old, float DeltaTime)
		{
			User->SetCursorPosition(Old);
			return Cursor->CalculateTickedCursorPosition(DeltaTime, App(), User.ToSharedRef());
		}

		TSharedPtr<SButton> Button;
		TSharedPtr<FTestAnalogCursor> Cursor;
		TSharedPtr<FSlateUser> User;
		int32 Clicks = 0;
	};

	// The tolerance is needed because some expected values are thirds, written to four decimals.
	void ExpectNear(const FVector2D& Actual, const FVector2D& Expected)
	{
		EXPECT_NEAR(Actual.X, Expected.X, 1e-3);
		EXPECT_NEAR(Actual.Y, Expected.Y, 1e-3);
	}
}

TEST_F(FAnalogCursorTest, DirectMovementStep)
{
	struct FCase
	{
		const char* What;
		FVector2D Stick;
		FVector2D Old;
		// Fraction of a pixel carried in from earlier frames; it is added to the movement of this
		// one.
		FVector2D Offset;
		float DeltaTime;
		// The position before it is put on a whole pixel, so it still includes the fraction.
		FVector2D ExpectedNew;
		FVector2D ExpectedSpeed;
		// What lies between the new position and the whole pixel below it, kept for the next
		// frame.
		FVector2D ExpectedOffset;
	};
	// Direct speed is the deflection beyond the dead zone, rescaled to the full range, times the
	// maximum. A stick at (0.3, 0.4) has length 0.5, which gives (0.5 - 0.25) / 0.75 = 1/3, so
	// 733.33 along (0.6, 0.8), or (440, 586.67). An eighth of a second moves it by (55, 73.33).
	// Over the enabled button the step of 275 shrinks by the sticky factor to 275 * 0.4 = 110,
	// while the reported speed stays at 2200.
	const FCase Cases[] = {
		{"at rest the carried offset is all that moves", {0.0, 0.0}, {100.0, 100.0}, {0.25, 0.5}, 0.125f, {100.25, 100.5}, {0.0, 0.0}, {0.25, 0.5}},
		{"inside the dead zone", {0.2, 0.1}, {100.0, 100.0}, {0.0, 0.0}, 0.125f, {100.0, 100.0}, {0.0, 0.0}, {0.0, 0.0}},
		{"on the dead zone", {0.0, 0.25}, {100.0, 100.0}, {0.0, 0.0}, 0.125f, {100.0, 100.0}, {0.0, 0.0}, {0.0, 0.0}},
		{"full deflection right", {1.0, 0.0}, {100.0, 100.0}, {0.0, 0.0}, 0.125f, {375.0, 100.0}, {2200.0, 0.0}, {0.0, 0.0}},
		{"full deflection up", {0.0, -1.0}, {100.0, 100.0}, {0.0, 0.0}, 0.125f, {100.0, -175.0}, {0.0, -2200.0}, {0.0, 0.0}},
		{"half deflection keeps a third after the dead zone", {0.3, 0.4}, {100.0, 100.0}, {0.0, 0.0}, 0.125f, {155.0, 173.3333}, {440.0, 586.6667}, {0.0, 0.3333}},
		{"slowed over an interactive widget, not its speed", {1.0, 0.0}, {550.0, 550.0}, {0.0, 0.0}, 0.125f, {660.0, 550.0}, {2200.0, 0.0}, {0.0, 0.0}},
		{"full speed over a disabled button", {1.0, 0.0}, {750.0, 550.0}, {0.0, 0.0}, 0.125f, {1025.0, 550.0}, {2200.0, 0.0}, {0.0, 0.0}},
		{"a negative position keeps a positive fraction", {0.0, 0.0}, {-3.0, 10.0}, {0.75, 0.0}, 0.125f, {-2.25, 10.0}, {0.0, 0.0}, {0.75, 0.0}},
		{"no time, no movement", {1.0, 0.0}, {100.0, 100.0}, {0.5, 0.0}, 0.0f, {100.5, 100.0}, {2200.0, 0.0}, {0.5, 0.0}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		SetStick(Case.Stick.X, Case.Stick.Y);
		// Set anew for each row, since the previous row leaves its own fraction behind. The speed
		// needs no reset, because direct mode takes it from the stick alone.
		Cursor->Offset() = Case.Offset;
		ExpectNear(Step(Case.Old, Case.DeltaTime), Case.ExpectedNew);
		ExpectNear(Cursor->GetCurrentSpeed(), Case.ExpectedSpeed);
		ExpectNear(Cursor->Offset(), Case.ExpectedOffset);
	}
}

TEST_F(FAnalogCursorTest, AcceleratedMovementStep)
{
	Cursor->SetMode(AnalogCursorMode::Accelerated);
	SetStick(1.0, 0.0);
	Cursor->Offset() = FVector2D::ZeroVector;
	// The speed gains 1500 * 0.125 = 187.5 in the frame, and the move already uses it: 187.5 *
	// 0.125 = 23.4375.
	ExpectNear(Step(FVector2D(100.0, 100.0), 0.125f), FVector2D(123.4375, 100.0));
	EXPECT_DOUBLE_EQ(Cursor->GetCurrentSpeed().X, 187.5) << "the cube of the deflection times the acceleration";
	// With the first step this makes 21 gains of 187.5, or 3937.5 if nothing held the speed at
	// 2200.
	for (int32 Frame = 0; Frame < 20; ++Frame)
	{
		Step(FVector2D(100.0, 100.0), 0.125f);
	}
	EXPECT_DOUBLE_EQ(Cursor->GetCurrentSpeed().X, 2200.0) << "held at the deflection's maximum speed";

	// Beyond the dead zone this is (0.625 - 0.25) / 0.75 = 0.5, which halves the maximum speed to
	// 1100.
	SetStick(0.625, 0.0);
	Step(FVector2D(100.0, 100.0), 0.125f);
	EXPECT_DOUBLE_EQ(Cursor->GetCurrentSpeed().X, 1100.0) << "a smaller deflection lowers the bound at once";

	SetStick(-1.0, 0.0);
	Cursor->Offset() = FVector2D::ZeroVector;
	ExpectNear(Step(FVector2D(100.0, 100.0), 0.125f), FVector2D(100.0, 100.0));
	EXPECT_DOUBLE_EQ(Cursor->GetCurrentSpeed().X, 0.0) << "pushing against the motion stops it in that frame";
	// Only the frame after the stop picks up speed the other way, from zero.
	Step(FVector2D(100.0, 100.0), 0.125f);
	EXPECT_DOUBLE_EQ(Cursor->GetCurrentSpeed().X, -187.5);

	// Starts at full speed on both axes, so that a gradual slowdown would show up as movement.
	Cursor->Speed() = FVector2D(-2200.0, 2200.0);
	SetStick(0.1, 0.1);
	Cursor->Offset() = FVector2D::ZeroVector;
	ExpectNear(Step(FVector2D(100.0, 100.0), 0.125f), FVector2D(100.0, 100.0));
	EXPECT_EQ(Cursor->GetCurrentSpeed(), FVector2D(0.0, 0.0)) << "inside the dead zone the cursor stops at once";

	Cursor->SetAnyMode(7);
	Cursor->Speed() = FVector2D(10.0, 20.0);
	SetStick(1.0, 1.0);
	Cursor->Offset() = FVector2D::ZeroVector;
	// The planted speed still moves the cursor, 10 * 0.125 = 1.25 and 20 * 0.125 = 2.5, though the
	// stick is ignored.
	ExpectNear(Step(FVector2D(100.0, 100.0), 0.125f), FVector2D(101.25, 102.5));
	EXPECT_EQ(Cursor->GetCurrentSpeed(), FVector2D(10.0, 20.0)) << "an unknown mode keeps the speed";
}

TEST_F(FAnalogCursorTest, SticksAreRecordedWithYPointingDown)
{
	struct FCase
	{
		FKey Axis;
		float Value;
		bool bConsumed;
	};
	const FCase Cases[] = {
		{EKeys::Gamepad_LeftX, 0.5f, true},
		{EKeys::Gamepad_LeftY, 0.75f, true},
		{EKeys::Gamepad_RightX, -0.25f, true},
		{EKeys::Gamepad_RightY, -1.0f, true},
		{EKeys::Gamepad_LeftTriggerAxis, 1.0f, false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Cursor->HandleAnalogInputEvent(App(), StickEvent(Case.Axis, Case.Value)), Case.bConsumed);
	}
	// Y is stored negated: 0.75 from the device becomes -0.75. The trigger event was refused and
	// left both sticks as they were.
	EXPECT_EQ(Cursor->GetAnalogValues(), FVector2D(0.5, -0.75));
	EXPECT_EQ(Cursor->GetAnalogValues(EAnalogStick::Right), FVector2D(-0.25, 1.0));

	EXPECT_FALSE(Cursor->HandleAnalogInputEvent(App(), StickEvent(EKeys::Gamepad_LeftX, 1.0f, 1))) << "another user's stick";
	EXPECT_EQ(Cursor->GetAnalogValues(), FVector2D(0.5, -0.75));

	// A reading that is not a number counts as zero, and -3 is held to the range of a stick before
	// it is stored as 1.
	Cursor->HandleAnalogInputEvent(App(), StickEvent(EKeys::Gamepad_LeftX, std::numeric_limits<float>::quiet_NaN()));
	Cursor->HandleAnalogInputEvent(App(), StickEvent(EKeys::Gamepad_LeftY, -3.0f));
	EXPECT_EQ(Cursor->GetAnalogValues(), FVector2D(0.0, 1.0)) << "faulty readings cannot push the cursor off";
}

TEST_F(FAnalogCursorTest, DeadZoneStaysBelowFullDeflection)
{
	// A dead zone of exactly 1 would leave no range to rescale the deflection over, a division by
	// zero. The inputs try that edge, both sides beyond the range, and a value that compares false
	// with everything.
	const float Inputs[] = {1.0f, 2.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()};
	for (const float Input : Inputs)
	{
		Cursor->SetDeadZone(Input);
		EXPECT_GE(Cursor->GetDeadZone(), 0.0f);
		EXPECT_LT(Cursor->GetDeadZone(), 1.0f);
		SetStick(1.0, 0.0);
		const FVector2D New = Step(FVector2D(0.0, 0.0), 0.1f);
		EXPECT_TRUE(FMath::IsFinite(New.X) && FMath::IsFinite(New.Y));
	}
}

TEST_F(FAnalogCursorTest, EachFrameMovesTheCursorAndTheHover)
{
	SetStick(1.0, 0.0);
	// Starts 20 pixels left of the button, where no slowdown applies: 2200 * 0.05 = 110 carries it
	// to 590, inside the button.
	User->SetCursorPosition(FVector2D(480.0, 550.0));
	Cursor->Tick(0.05f, App(), App().GetPlatformCursor().ToSharedRef());
	EXPECT_EQ(FVector2D(User->GetCursorPosition()), FVector2D(590.0, 550.0));
	EXPECT_TRUE(Button->IsHovered()) << "the move reaches the widgets";
	// Equal to the current position once the move has been processed, so the same movement is not
	// reported twice.
	EXPECT_EQ(FVector2D(User->GetPreviousCursorPosition()), FVector2D(590.0, 550.0));

	SetStick(0.0, 0.0);
	Cursor->Offset() = FVector2D(0.75, 0.75);
	// Each frame computes -10 + 0.75 = -9.25, which rounds down to -10 and leaves 0.75 again.
	// Rounding towards zero would give -9 and shift the cursor.
	User->SetCursorPosition(FVector2D(-10.0, -10.0));
	for (int32 Frame = 0; Frame < 10; ++Frame)
	{
		Cursor->Tick(0.05f, App(), App().GetPlatformCursor().ToSharedRef());
	}
	EXPECT_EQ(FVector2D(User->GetCursorPosition()), FVector2D(-10.0, -10.0)) << "a resting cursor does not drift, left of the origin either";
}

TEST_F(FAnalogCursorTest, TheAcceptButtonClicksAtTheCursor)
{
	// Registered with the application, the cursor sees the accept key before any widget and turns
	// it into a mouse press and release at the pointer.
	App().RegisterInputPreProcessor(Cursor);
	MoveMouseTo(FVector2D(550.0, 550.0));

	EXPECT_TRUE(App().ProcessKeyDownEvent(KeyEvent(EKeys::Virtual_Accept)));
	EXPECT_TRUE(Button->IsPressed());
	EXPECT_TRUE(App().ProcessKeyDownEvent(KeyEvent(EKeys::Virtual_Accept, 0, true))) << "a repeat is swallowed";
	EXPECT_TRUE(App().ProcessKeyUpEvent(KeyEvent(EKeys::Virtual_Accept)));
	// One click in all, so the repeated key down did not press the button a second time.
	EXPECT_EQ(Clicks, 1);

	// The stick's direction keys are consumed so that they do not also act as navigation while the
	// stick moves the cursor.
	const FKey Consumed[] = {EKeys::Gamepad_LeftStick_Up, EKeys::Gamepad_LeftStick_Down, EKeys::Gamepad_LeftStick_Left, EKeys::Gamepad_LeftStick_Right};
	for (const FKey& Key : Consumed)
	{
		EXPECT_TRUE(Cursor->HandleKeyDownEvent(App(), KeyEvent(Key)));
		EXPECT_TRUE(Cursor->HandleKeyUpEvent(App(), KeyEvent(Key)));
	}
	EXPECT_FALSE(Cursor->HandleKeyDownEvent(App(), KeyEvent(EKeys::Enter)));
	EXPECT_FALSE(Cursor->HandleKeyDownEvent(App(), KeyEvent(EKeys::Virtual_Accept, 1))) << "another user's button is theirs";
}
