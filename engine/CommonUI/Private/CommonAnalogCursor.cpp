/*
 * Drives a gamepad cursor for one player from the project's settings and the player's current
 * input type. Initialize copies the settings and subscribes to the input subsystem, whose
 * notifications then update the active method and clear the stick state. Tick consults that
 * method, the movement flag and the viewport focus before letting the base class move anything.
 * Key events pass through a virtual check that can hold back the accept key.
 */
#include "Input/CommonAnalogCursor.h"

#include "CommonInputSubsystem.h"
#include "CommonUIInputSettings.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Application/SlateUser.h"
#include "Input/CommonUIActionRouterBase.h"

FCommonAnalogCursor::FCommonAnalogCursor(const UCommonUIActionRouterBase& InActionRouter)
	: ActionRouter(InActionRouter)
{
}

FCommonAnalogCursor::~FCommonAnalogCursor()
{
	// The weak pointer is empty if the subsystem went first, and then there is nothing left to
	// unsubscribe from.
	if (UCommonInputSubsystem* InputSubsystem = InputMethodSource.Get())
	{
		InputSubsystem->OnInputMethodChangedNative.Remove(InputMethodChangedHandle);
	}
}

void FCommonAnalogCursor::Initialize()
{
	const FCommonAnalogCursorSettings& Settings = UCommonUIInputSettings::Get().GetAnalogCursorSettings();
	SetAcceleration(Settings.CursorAcceleration);
	SetMaxSpeed(Settings.CursorMaxSpeed);
	SetDeadZone(Settings.CursorDeadZone);
	SetStickySlowdown(Settings.HoverSlowdownFactor);
	SetMode(Settings.bEnableCursorAcceleration ? AnalogCursorMode::Accelerated : AnalogCursorMode::Direct);

	// Drops an earlier subscription, so calling Initialize again does not leave two handlers
	// bound.
	if (UCommonInputSubsystem* Previous = InputMethodSource.Get())
	{
		Previous->OnInputMethodChangedNative.Remove(InputMethodChangedHandle);
	}
	if (UCommonInputSubsystem* InputSubsystem = UCommonInputSubsystem::Get(ActionRouter.GetLocalPlayer()))
	{
		InputMethodSource = InputSubsystem;
		// A raw binding does not track this object's lifetime, which is why the destructor has to
		// remove it.
		InputMethodChangedHandle = InputSubsystem->OnInputMethodChangedNative.AddRaw(this, &FCommonAnalogCursor::HandleInputMethodChanged);
		// Listeners hear only of changes, so the type already in use is fetched here by hand.
		HandleInputMethodChanged(InputSubsystem->GetCurrentInputType());
	}
}

void FCommonAnalogCursor::HandleInputMethodChanged(ECommonInputType NewInputMethod)
{
	ActiveInputMethod = NewInputMethod;
	// What the stick held before the switch must not move the cursor once the gamepad is back.
	ClearAnalogValues();
	CurrentSpeed = FVector2D::ZeroVector;
}

bool FCommonAnalogCursor::IsGameViewportInFocusPathWithoutCapture() const
{
	// A widget that has since been destroyed pins to null and so counts as unknown too.
	const TSharedPtr<SWidget> ViewportWidget = GameViewportWidget.Pin();
	if (!ViewportWidget.IsValid())
	{
		return true;
	}
	if (!FSlateApplication::IsInitialized())
	{
		return false;
	}
	const TSharedPtr<FSlateUser> SlateUser = FSlateApplication::Get().GetUser(GetOwnerUserIndex());
	return SlateUser.IsValid() && SlateUser->IsWidgetInFocusPath(ViewportWidget) && !SlateUser->DoesWidgetHaveAnyCapture(ViewportWidget);
}

void FCommonAnalogCursor::Tick(const float DeltaTime, FSlateApplication& SlateApp, TSharedRef<ICursor> Cursor)
{
	// The movement flag starts out false, so a subclass has to set it before the cursor moves.
	if (ActiveInputMethod == ECommonInputType::Gamepad && bIsAnalogMovementEnabled && IsGameViewportInFocusPathWithoutCapture())
	{
		FAnalogCursor::Tick(DeltaTime, SlateApp, Cursor);
	}
}

// By default the accept key always goes on to the base class. An override that returns false
// leaves that key unhandled by the cursor.
bool FCommonAnalogCursor::ShouldVirtualAcceptSimulateMouseButton(const FKeyEvent& InKeyEvent, EInputEvent InputEvent) const
{
	return true;
}

bool FCommonAnalogCursor::HandleKeyDownEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent)
{
	if (InKeyEvent.GetKey() == EKeys::Virtual_Accept && !ShouldVirtualAcceptSimulateMouseButton(InKeyEvent, IE_Pressed))
	{
		return false;
	}
	return FAnalogCursor::HandleKeyDownEvent(SlateApp, InKeyEvent);
}

bool FCommonAnalogCursor::HandleKeyUpEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent)
{
	if (InKeyEvent.GetKey() == EKeys::Virtual_Accept && !ShouldVirtualAcceptSimulateMouseButton(InKeyEvent, IE_Released))
	{
		return false;
	}
	return FAnalogCursor::HandleKeyUpEvent(SlateApp, InKeyEvent);
}

bool FCommonAnalogCursor::HandleAnalogInputEvent(FSlateApplication& SlateApp, const FAnalogInputEvent& InAnalogInputEvent)
{
	// Recorded always, reported as handled only while the cursor moves with them.
	const bool bRecorded = FAnalogCursor::HandleAnalogInputEvent(SlateApp, InAnalogInputEvent);
	return bRecorded && bIsAnalogMovementEnabled;
}
