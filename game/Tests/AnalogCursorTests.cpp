/*
 * Checks how the analog cursor turns stick input into positions, when the accept key clicks, and
 * which input mode requests the router takes. The fixture builds Slate with one button in a
 * window, a local player with its router, and a test cursor made for that router. Movement tests
 * send stick events, place the Slate cursor and then ask for one step, in that order. The curve in
 * the developer settings is shared state, so setup saves and replaces it and teardown puts it
 * back.
 */
#include "CommonInputSubsystem.h"
#include "Engine/LocalPlayer.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Application/SlateUser.h"
#include "Input/CommonUIActionRouterBase.h"
#include "Settings/QV_DeveloperSettings.h"
#include "UI/QV_ActionRouter.h"
#include "UI/QV_AnalogCursor.h"
#include "UObject/Package.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/SCanvas.h"
#include "Widgets/SWindow.h"

#include <gtest/gtest.h>

namespace
{
	// Opens the protected step and accept functions to the tests. Speed and offset come back by
	// reference, so a test can seed them before a step as well as read them after it.
	class FTestCursor : public FQV_AnalogCursor
	{
	public:
		using FQV_AnalogCursor::CalculateTickedCursorPosition;
		using FQV_AnalogCursor::FQV_AnalogCursor;
		using FQV_AnalogCursor::ShouldVirtualAcceptSimulateMouseButton;

		FVector2D& Speed() { return CurrentSpeed; }
		FVector2D& Offset() { return CurrentOffset; }
	};

	// Maps a deflection to itself, so half a stick gives the factor 0.5 and expected moves can be
	// worked out by hand.
	FRuntimeFloatCurve LinearCurve()
	{
		FRuntimeFloatCurve Curve;
		Curve.EditorCurveData.AddKey(0.0f, 0.0f);
		Curve.EditorCurveData.AddKey(1.0f, 1.0f);
		return Curve;
	}

	class FQVAnalogCursorTest : public ::testing::Test
	{
	protected:
		virtual void SetUp() override
		{
			// Slate has to exist first: the window is added to it and the cursor user is fetched
			// from it.
			FSlateApplication::Create();
			SavedCurve = GetDefault<UQV_DeveloperSettings>()->AnalogInputCurve;
			GetMutableDefault<UQV_DeveloperSettings>()->AnalogInputCurve = LinearCurve();
			// The button covers 500 to 600 on both axes, so a cursor at (550, 550) hovers it and
			// one at (100, 100) does not.
			FSlateApplication::Get().AddWindow(SNew(SWindow).ScreenPosition(FVector2D(0.0, 0.0)).ClientSize(FVector2D(1000.0, 1000.0))
			[
				SNew(SCanvas)
				+ SCanvas::Slot().Position(FVector2D(500.0, 500.0)).Size(FVector2D(100.0, 100.0))
				[
					SNew(SButton)
				]
			]);
			Player = NewObject<ULocalPlayer>(GetTransientPackage());
			// The fixture's raw pointer does not keep the player alive through garbage collection;
			// the root does.
			Player->AddToRoot();
			Router = Player->GetSubsystem<UQV_ActionRouter>();
			ASSERT_NE(Router, nullptr);
			Cursor = MakeShared<FTestCursor>(*Router);
			Cursor->Initialize();
			User = FSlateApplication::Get().GetCursorUser();
		}

		virtual void TearDown() override
		{
			GetMutableDefault<UQV_DeveloperSettings>()->AnalogInputCurve = SavedCurve;
			// The shared pointers are dropped before the player and Slate, on which the cursor and
			// user were built.
			User.Reset();
			Cursor.Reset();
			Player->ConditionalBeginDestroy();
			Player->RemoveFromRoot();
			FSlateApplication::Shutdown();
		}

		void SetStick(double X, double Y)
		{
			FSlateApplication& App = FSlateApplication::Get();
			Cursor->HandleAnalogInputEvent(App, FAnalogInputEvent(EKeys::Gamepad_LeftX, FModifierKeysState(), 0, false, 0, 0, static_cast<float>(X)));
			// Y is negated because a stick pushed up reports a positive value, while tests give Y
			// in screen terms, where positive is down.
			Cursor->HandleAnalogInputEvent(App, FAnalogInputEvent(EKeys::Gamepad_LeftY, FModifierKeysState(), 0, false, 0, 0, static_cast<float>(-Y)));
		}

		// The step is calculated from where the user's cursor stands, so it is placed first. The
		// result is only returned, not written back by this helper.
		FVector2D Step(const FVector2D& Old, float DeltaTime)
		{
			User->SetCursorPosition(Old);
			return Cursor->CalculateTickedCursorPosition(DeltaTime, FSlateApplication::Get(), User.ToSharedRef());
		}

		FRuntimeFloatCurve SavedCurve;
		ULocalPlayer* Player = nullptr;
		UQV_ActionRouter* Router = nullptr;
		TSharedPtr<FTestCursor> Cursor;
		TSharedPtr<FSlateUser> User;
	};
}

TEST_F(FQVAnalogCursorTest, RouterMakesTheGameCursorInitializedForDirectMovement)
{
	EXPECT_EQ(UCommonUIActionRouterBase::Get(Player), Router);
	// Looks at the cursor the router made by itself, not the fixture's, so the values below are
	// those a real player's cursor starts with.
	ASSERT_TRUE(Router->GetAnalogCursor().IsValid());
	const FCommonAnalogCursor& Made = *Router->GetAnalogCursor();
	EXPECT_NE(dynamic_cast<const FQV_AnalogCursor*>(&Made), nullptr);
	EXPECT_TRUE(Made.IsAnalogMovementEnabled());
	EXPECT_EQ(Made.GetMode(), AnalogCursorMode::Direct);
	EXPECT_FLOAT_EQ(Made.GetMaxSpeed(), 2200.0f);
	EXPECT_FLOAT_EQ(Made.GetAcceleration(), 1500.0f);
	EXPECT_FLOAT_EQ(Made.GetDeadZone(), 0.25f);
	EXPECT_FLOAT_EQ(Made.GetStickySlowdown(), 0.4f);
}

TEST_F(FQVAnalogCursorTest, DirectMovementStep)
{
	// Without keys the curve gives its default for any deflection, so a full stick moves 2200 *
	// 0.5 * 0.1 = 110 pixels, from 100 to 210.
	FRuntimeFloatCurve DefaultOnly;
	DefaultOnly.EditorCurveData.SetDefaultValue(0.5f);
	struct FCase
	{
		const char* What;
		FRuntimeFloatCurve Curve;
		FVector2D Stick;
		FVector2D Old;
		FVector2D Offset;
		float DeltaTime;
		FVector2D ExpectedNew;
	};
	// A full stick moves 2200 * 0.1 = 220 pixels, from 100 to 320; over the button the factor 0.4
	// leaves 88. The dead zone of 0.25 rescales a deflection of 0.5 to (0.5 - 0.25) / 0.75 = 1/3.
	const FCase Cases[] = {
		{"at rest only the carried offset moves", LinearCurve(), {0.0, 0.0}, {100.0, 100.0}, {0.25, 0.5}, 0.1f, {100.25, 100.5}},
		{"inside the dead zone nothing moves", LinearCurve(), {0.25, 0.0}, {100.0, 100.0}, {0.0, 0.0}, 0.1f, {100.0, 100.0}},
		{"full deflection moves at maximum speed times the curve", LinearCurve(), {1.0, 0.0}, {100.0, 100.0}, {0.0, 0.0}, 0.1f, {320.0, 100.0}},
		{"down the screen", LinearCurve(), {0.0, 1.0}, {100.0, 100.0}, {0.0, 0.0}, 0.1f, {100.0, 320.0}},
		// Curve at 0.5 (before the dead zone) is 0.5; V has length 1/3: 2200 * 1/3 * 0.5 * 0.1.
		{"curve taken before the dead zone", LinearCurve(), {0.5, 0.0}, {100.0, 100.0}, {0.0, 0.0}, 0.1f, {100.0 + 2200.0 / 3.0 * 0.5 * 0.1, 100.0}},
		{"an empty curve stands the cursor still", FRuntimeFloatCurve(), {1.0, 0.0}, {100.0, 100.0}, {0.0, 0.0}, 0.1f, {100.0, 100.0}},
		{"a default-only curve scales every deflection", DefaultOnly, {1.0, 0.0}, {100.0, 100.0}, {0.0, 0.0}, 0.1f, {210.0, 100.0}},
		{"over an interactable widget the move slows", LinearCurve(), {1.0, 0.0}, {550.0, 550.0}, {0.0, 0.0}, 0.1f, {550.0 + 220.0 * 0.4, 550.0}},
		{"zero delta time moves nothing", LinearCurve(), {1.0, 0.0}, {100.0, 100.0}, {0.0, 0.0}, 0.0f, {100.0, 100.0}},
		{"negative positions", LinearCurve(), {-1.0, 0.0}, {-100.0, -50.0}, {0.0, 0.0}, 0.01f, {-122.0, -50.0}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		GetMutableDefault<UQV_DeveloperSettings>()->AnalogInputCurve = Case.Curve;
		SetStick(Case.Stick.X, Case.Stick.Y);
		// Set anew for every case, since the step before left its own fraction in the offset.
		Cursor->Offset() = Case.Offset;
		const FVector2D New = Step(Case.Old, Case.DeltaTime);
		EXPECT_NEAR(New.X, Case.ExpectedNew.X, 1e-3);
		EXPECT_NEAR(New.Y, Case.ExpectedNew.Y, 1e-3);
		// The offset holds the fraction of the new position: the first case ends at (100.25,
		// 100.5) and so keeps (0.25, 0.5).
		EXPECT_NEAR(Cursor->Offset().X, New.X - FMath::FloorToDouble(New.X), 1e-9);
		EXPECT_NEAR(Cursor->Offset().Y, New.Y - FMath::FloorToDouble(New.Y), 1e-9);
	}
}

TEST_F(FQVAnalogCursorTest, HoverSlowsTheMoveButNotTheStoredSpeed)
{
	SetStick(1.0, 0.0);
	Step(FVector2D(550.0, 550.0), 0.1f);
	// If the hover factor reached the stored speed, this would read 880 instead of 2200.
	EXPECT_NEAR(Cursor->Speed().X, 2200.0, 1e-3);
}

TEST_F(FQVAnalogCursorTest, OffsetIsTheFractionalPartOnBothSidesOfZero)
{
	SetStick(0.0, 0.0);
	// -3 + 0.75 is -2.25, whose floor is -3, so the fraction stays 0.75. Cutting toward zero would
	// leave -0.25.
	Cursor->Offset() = FVector2D(0.75, 0.0);
	Step(FVector2D(-3.0, 10.0), 0.1f);
	EXPECT_DOUBLE_EQ(Cursor->Offset().X, 0.75);
	EXPECT_DOUBLE_EQ(Cursor->Offset().Y, 0.0);
}

TEST_F(FQVAnalogCursorTest, AcceleratedBoundsFlipWithTheStick)
{
	Cursor->SetMode(AnalogCursorMode::Accelerated);
	SetStick(1.0, 0.0);
	Cursor->Speed() = FVector2D(-500.0, 300.0);
	Step(FVector2D(100.0, 100.0), 0.01f);
	// Pushed right while moving left: the leftward speed is cut to 0 and acceleration added; the
	// axis at rest pins its speed to 0 at once.
	EXPECT_NEAR(Cursor->Speed().X, 0.0, 1e-6);
	EXPECT_NEAR(Cursor->Speed().Y, 0.0, 1e-6);
	// From a speed of 0, one step adds 1500 * 0.01 = 15.
	Step(FVector2D(100.0, 100.0), 0.01f);
	EXPECT_NEAR(Cursor->Speed().X, 15.0, 1e-3);
}

TEST_F(FQVAnalogCursorTest, AcceptKeyClicksOnlyOutsideTheAllMode)
{
	const FKeyEvent Key(EKeys::Virtual_Accept, FModifierKeysState(), 0, false, 0, 0);
	// No input config has been set yet, and the router is expected to answer as it does in All
	// mode.
	EXPECT_FALSE(Cursor->ShouldVirtualAcceptSimulateMouseButton(Key, IE_Pressed));
	Router->SetActiveUIInputConfig(FUIInputConfig(ECommonInputMode::Menu, EMouseCaptureMode::NoCapture, false), true);
	EXPECT_TRUE(Cursor->ShouldVirtualAcceptSimulateMouseButton(Key, IE_Pressed));
	Router->SetActiveUIInputConfig(FUIInputConfig(ECommonInputMode::Game, EMouseCaptureMode::CapturePermanently, false), true);
	// Asks about a release where the Menu check asked about a press, so both ends of a click are
	// covered.
	EXPECT_TRUE(Cursor->ShouldVirtualAcceptSimulateMouseButton(Key, IE_Released));
	Router->SetActiveUIInputConfig(FUIInputConfig(ECommonInputMode::All, EMouseCaptureMode::CaptureDuringMouseDown, false), true);
	EXPECT_FALSE(Cursor->ShouldVirtualAcceptSimulateMouseButton(Key, IE_Pressed));
}

TEST_F(FQVAnalogCursorTest, RouterFilterDropsRequestsThatKeepTheInputMode)
{
	const FUIInputConfig Pointer(ECommonInputMode::All, EMouseCaptureMode::CaptureDuringMouseDown, false);
	const FUIInputConfig Menu(ECommonInputMode::Menu, EMouseCaptureMode::NoCapture, false);
	Router->SetActiveUIInputConfig(Pointer, true);
	// The router already counts as being in All mode, so this first request changes no mode and
	// leaves no config stored.
	EXPECT_FALSE(Router->GetActiveInputConfig().IsSet());
	Router->SetActiveUIInputConfig(Menu, true);
	ASSERT_TRUE(Router->GetActiveInputConfig().IsSet());
	EXPECT_EQ(Router->GetActiveInputMode(), ECommonInputMode::Menu);
	Router->SetActiveUIInputConfig(FUIInputConfig(ECommonInputMode::Menu, EMouseCaptureMode::CapturePermanently, true), true);
	// The second Menu request is dropped whole, although its capture mode differs, so the first
	// Menu config still stands.
	EXPECT_EQ(Router->GetActiveInputConfig().GetValue(), Menu);
	// The config that was dropped at the start is taken now, because the mode changes from Menu to
	// All.
	Router->SetActiveUIInputConfig(Pointer, true);
	EXPECT_EQ(Router->GetActiveInputConfig().GetValue(), Pointer);
	EXPECT_EQ(Pointer.GetMouseLockMode(), EMouseLockMode::DoNotLock);
}

TEST_F(FQVAnalogCursorTest, TickMovesOnlyWithTheGamepad)
{
	FSlateApplication& App = FSlateApplication::Get();
	const TSharedRef<FCommonAnalogCursor> Made = Router->GetAnalogCursor().ToSharedRef();
	Made->HandleAnalogInputEvent(App, FAnalogInputEvent(EKeys::Gamepad_LeftX, FModifierKeysState(), 0, false, 0, 0, 1.0f));
	User->SetCursorPosition(FVector2D(100.0, 100.0));
	Made->Tick(0.1f, App, User->GetCursor().ToSharedRef());
	// The stick is fully deflected, yet the tick must leave the cursor in place while the gamepad
	// is not the current input type.
	EXPECT_NEAR(User->GetCursorPosition().X, 100.0, 1e-6);

	UCommonInputSubsystem::Get(Player)->SetCurrentInputType(ECommonInputType::Gamepad);
	// Sent again after the switch, so the test does not depend on what became of the event that
	// arrived before it.
	Made->HandleAnalogInputEvent(App, FAnalogInputEvent(EKeys::Gamepad_LeftX, FModifierKeysState(), 0, false, 0, 0, 1.0f));
	Made->Tick(0.1f, App, User->GetCursor().ToSharedRef());
	// 100 + 2200 * 0.1 = 320, the same full step as in direct movement away from the button.
	EXPECT_NEAR(User->GetCursorPosition().X, 320.0, 1e-6);
}
