#include "Framework/Application/AnalogCursor.h"

#include "Framework/Application/SlateApplication.h"
#include "Framework/Application/SlateUser.h"
#include "Widgets/SWidget.h"

namespace
{
	// The largest dead zone that still leaves a usable range of deflection above it.
	constexpr float MaxDeadZone = 1.0f - UE_KINDA_SMALL_NUMBER;

	// Sticks report -1 to 1; anything else (a faulty driver's NaN or overshoot) must not carry the
	// cursor off to an undefined position.
	double SanitizeAxisValue(float Value)
	{
		return FMath::IsFinite(Value) ? FMath::Clamp(static_cast<double>(Value), -1.0, 1.0) : 0.0;
	}

	bool IsLeftStickDirection(const FKey& Key)
	{
		return Key == EKeys::Gamepad_LeftStick_Right || Key == EKeys::Gamepad_LeftStick_Left || Key == EKeys::Gamepad_LeftStick_Up || Key == EKeys::Gamepad_LeftStick_Down;
	}

	// Accept on the pad clicks the left mouse button where the user's cursor is; only the user who
	// owns the real mouse shares its pressed buttons and modifier keys.
	FPointerEvent MakeAcceptClick(FSlateApplication& SlateApp, const FSlateUser& SlateUser)
	{
		const bool bIsPrimaryUser = SlateUser.GetUserIndex() == FSlateApplication::CursorUserIndex;
		return FPointerEvent(static_cast<uint32>(SlateUser.GetUserIndex()), FSlateApplication::CursorPointerIndex, SlateUser.GetCursorPosition(), SlateUser.GetPreviousCursorPosition(), bIsPrimaryUser ? SlateApp.GetPressedMouseButtons() : TSet<FKey>(), EKeys::LeftMouseButton, 0.0f, bIsPrimaryUser ? SlateApp.GetModifierKeys() : FModifierKeysState());
	}
}

FAnalogCursor::FAnalogCursor()
	: CurrentSpeed(FVector2D::ZeroVector)
	, CurrentOffset(FVector2D::ZeroVector)
	, Acceleration(1000.0f)
	, MaxSpeed(1500.0f)
	, StickySlowdown(0.5f)
	, DeadZone(0.1f)
	, Mode(AnalogCursorMode::Accelerated)
{
	ClearAnalogValues();
}

FAnalogCursor::~FAnalogCursor() = default;

void FAnalogCursor::SetDeadZone(float NewDeadZone)
{
	DeadZone = FMath::IsFinite(NewDeadZone) ? FMath::Clamp(NewDeadZone, 0.0f, MaxDeadZone) : 0.0f;
}

void FAnalogCursor::ClearAnalogValues()
{
	for (FVector2D& Value : AnalogValues)
	{
		Value = FVector2D::ZeroVector;
	}
}

void FAnalogCursor::Tick(const float DeltaTime, FSlateApplication& SlateApp, TSharedRef<ICursor> Cursor)
{
	if (const TSharedPtr<FSlateUser> SlateUser = SlateApp.GetUser(GetOwnerUserIndex()))
	{
		const FVector2D NewPosition = CalculateTickedCursorPosition(DeltaTime, SlateApp, SlateUser.ToSharedRef());
		UpdateCursorPosition(SlateApp, SlateUser.ToSharedRef(), NewPosition);
	}
}

bool FAnalogCursor::IsRelevantInput(const FInputEvent& InputEvent) const
{
	return static_cast<int64>(InputEvent.GetUserIndex()) == GetOwnerUserIndex();
}

bool FAnalogCursor::IsRelevantInput(const FKeyEvent& KeyEvent) const
{
	return IsRelevantInput(static_cast<const FInputEvent&>(KeyEvent));
}

bool FAnalogCursor::IsRelevantInput(const FAnalogInputEvent& AnalogInputEvent) const
{
	return IsRelevantInput(static_cast<const FKeyEvent&>(AnalogInputEvent));
}

bool FAnalogCursor::IsRelevantInput(const FPointerEvent& MouseEvent) const
{
	return IsRelevantInput(static_cast<const FInputEvent&>(MouseEvent));
}

bool FAnalogCursor::HandleKeyDownEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent)
{
	if (!IsRelevantInput(InKeyEvent))
	{
		return false;
	}

	// The left stick's digital directions would otherwise also navigate the widgets it moves over.
	const FKey Key = InKeyEvent.GetKey();
	if (IsLeftStickDirection(Key))
	{
		return true;
	}

	if (Key == EKeys::Virtual_Accept)
	{
		if (!InKeyEvent.IsRepeat())
		{
			if (const TSharedPtr<FSlateUser> SlateUser = SlateApp.GetUser(InKeyEvent))
			{
				return SlateApp.ProcessMouseButtonDownEvent(nullptr, MakeAcceptClick(SlateApp, *SlateUser));
			}
		}
		return true;
	}
	return false;
}

bool FAnalogCursor::HandleKeyUpEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent)
{
	if (!IsRelevantInput(InKeyEvent))
	{
		return false;
	}

	const FKey Key = InKeyEvent.GetKey();
	if (IsLeftStickDirection(Key))
	{
		return true;
	}

	if (Key == EKeys::Virtual_Accept)
	{
		if (const TSharedPtr<FSlateUser> SlateUser = SlateApp.GetUser(InKeyEvent))
		{
			return SlateApp.ProcessMouseButtonUpEvent(MakeAcceptClick(SlateApp, *SlateUser));
		}
		return true;
	}
	return false;
}

bool FAnalogCursor::HandleAnalogInputEvent(FSlateApplication& SlateApp, const FAnalogInputEvent& InAnalogInputEvent)
{
	if (!IsRelevantInput(InAnalogInputEvent))
	{
		return false;
	}

	// The sticks are consumed: what moves the cursor must not also move the game.
	const FKey Key = InAnalogInputEvent.GetKey();
	const double AnalogValue = SanitizeAxisValue(InAnalogInputEvent.GetAnalogValue());
	if (Key == EKeys::Gamepad_LeftX)
	{
		AnalogValues[static_cast<uint8>(EAnalogStick::Left)].X = AnalogValue;
	}
	else if (Key == EKeys::Gamepad_LeftY)
	{
		AnalogValues[static_cast<uint8>(EAnalogStick::Left)].Y = -AnalogValue;
	}
	else if (Key == EKeys::Gamepad_RightX)
	{
		AnalogValues[static_cast<uint8>(EAnalogStick::Right)].X = AnalogValue;
	}
	else if (Key == EKeys::Gamepad_RightY)
	{
		AnalogValues[static_cast<uint8>(EAnalogStick::Right)].Y = -AnalogValue;
	}
	else
	{
		return false;
	}
	return true;
}

FVector2D FAnalogCursor::CalculateTickedCursorPosition(const float DeltaTime, FSlateApplication& SlateApp, TSharedRef<FSlateUser> SlateUser)
{
	const FVector2D OldPosition = SlateUser->GetCursorPosition();

	FVector2D AdjustedAnalogValues = GetAnalogValues(EAnalogStick::Left);
	const float StickLength = static_cast<float>(AdjustedAnalogValues.Size());
	if (StickLength > 0.0f)
	{
		const float TargetLength = FMath::Max(StickLength - DeadZone, 0.0f) / (1.0f - DeadZone);
		AdjustedAnalogValues = AdjustedAnalogValues * (1.0 / StickLength);
		AdjustedAnalogValues = AdjustedAnalogValues * static_cast<double>(TargetLength);
	}

	float SpeedMultiplier = 1.0f;
	const FWidgetPath WidgetPath = SlateApp.LocateWindowUnderMouse(OldPosition, SlateApp.GetInteractiveTopLevelWindows(), false, SlateUser->GetUserIndex());
	if (WidgetPath.IsValid())
	{
		for (const FArrangedWidget& ArrangedWidget : WidgetPath.Widgets.GetInternalArray())
		{
			if (ArrangedWidget.Widget->IsInteractable())
			{
				SpeedMultiplier = StickySlowdown;
				break;
			}
		}
	}

	switch (Mode)
	{
		case AnalogCursorMode::Accelerated:
		{
			// Bounds that follow the stick's side of each axis: pushing against the current motion
			// stops it at once instead of decelerating through zero.
			float MinSpeedX = 0.0f;
			float MaxSpeedX = 0.0f;
			if (AdjustedAnalogValues.X > 0.0)
			{
				MaxSpeedX = static_cast<float>(AdjustedAnalogValues.X * MaxSpeed);
			}
			else
			{
				MinSpeedX = static_cast<float>(AdjustedAnalogValues.X * MaxSpeed);
			}
			float MinSpeedY = 0.0f;
			float MaxSpeedY = 0.0f;
			if (AdjustedAnalogValues.Y > 0.0)
			{
				MaxSpeedY = static_cast<float>(AdjustedAnalogValues.Y * MaxSpeed);
			}
			else
			{
				MinSpeedY = static_cast<float>(AdjustedAnalogValues.Y * MaxSpeed);
			}

			const FVector2D CubicAcceleration = AdjustedAnalogValues * AdjustedAnalogValues * AdjustedAnalogValues * static_cast<double>(Acceleration);
			CurrentSpeed += CubicAcceleration * static_cast<double>(DeltaTime);
			CurrentSpeed.X = FMath::Clamp(CurrentSpeed.X, static_cast<double>(MinSpeedX), static_cast<double>(MaxSpeedX));
			CurrentSpeed.Y = FMath::Clamp(CurrentSpeed.Y, static_cast<double>(MinSpeedY), static_cast<double>(MaxSpeedY));
			break;
		}
		case AnalogCursorMode::Direct:
			CurrentSpeed = AdjustedAnalogValues * static_cast<double>(MaxSpeed);
			break;
	}

	CurrentOffset += CurrentSpeed * static_cast<double>(DeltaTime) * static_cast<double>(SpeedMultiplier);
	const FVector2D NewPosition = OldPosition + CurrentOffset;

	// The cursor sits on whole pixels; what is left over moves it on the next frame.
	CurrentOffset.X = FMath::Frac(NewPosition.X);
	CurrentOffset.Y = FMath::Frac(NewPosition.Y);
	return NewPosition;
}

void FAnalogCursor::UpdateCursorPosition(FSlateApplication& SlateApp, TSharedRef<FSlateUser> SlateUser, const FVector2D& NewPosition, bool bForce)
{
	if (!FMath::IsFinite(NewPosition.X) || !FMath::IsFinite(NewPosition.Y))
	{
		return;
	}

	const FVector2D OldPosition = SlateUser->GetCursorPosition();
	// Rounded down on both sides of zero, so that the fraction the step keeps is exactly what was not
	// moved; truncation would drift the cursor at rest by a pixel a frame left of the origin.
	const int32 NewIntPosX = FMath::FloorToInt32(NewPosition.X);
	const int32 NewIntPosY = FMath::FloorToInt32(NewPosition.Y);
	const int32 OldIntPosX = FMath::FloorToInt32(OldPosition.X);
	const int32 OldIntPosY = FMath::FloorToInt32(OldPosition.Y);
	if (!bForce && OldIntPosX == NewIntPosX && OldIntPosY == NewIntPosY)
	{
		return;
	}

	SlateUser->SetCursorPosition(NewIntPosX, NewIntPosY);
	const FVector2D UpdatedPosition = SlateUser->GetCursorPosition();
	const bool bIsPrimaryUser = SlateUser->GetUserIndex() == FSlateApplication::CursorUserIndex;
	const FPointerEvent MouseEvent(static_cast<uint32>(SlateUser->GetUserIndex()), FSlateApplication::CursorPointerIndex, UpdatedPosition, OldPosition, bIsPrimaryUser ? SlateApp.GetPressedMouseButtons() : TSet<FKey>(), EKeys::Invalid, 0.0f, bIsPrimaryUser ? SlateApp.GetModifierKeys() : FModifierKeysState());
	SlateApp.ProcessMouseMoveEvent(MouseEvent);
}
