/*
 * Moves the gamepad cursor with the left stick: the stick vector loses its dead zone, becomes a
 * speed according to the mode, is slowed over interactable widgets and is added to the cursor
 * position. Initialize selects direct mode. CurrentOffset carries the fraction of a pixel from one
 * call to the next.
 */
#include "UI/QV_AnalogCursor.h"

#include "Framework/Application/SlateApplication.h"
#include "Framework/Application/SlateUser.h"
#include "Input/CommonUIActionRouterBase.h"
#include "Settings/QV_DeveloperSettings.h"
#include "Widgets/SWidget.h"

FQV_AnalogCursor::FQV_AnalogCursor(const UCommonUIActionRouterBase& InActionRouter)
	: FCommonAnalogCursor(InActionRouter)
{
}

FQV_AnalogCursor::~FQV_AnalogCursor() = default;

void FQV_AnalogCursor::Tick(const float DeltaTime, FSlateApplication& SlateApp, TSharedRef<ICursor> Cursor)
{
	FCommonAnalogCursor::Tick(DeltaTime, SlateApp, Cursor);
}

void FQV_AnalogCursor::Initialize()
{
	FCommonAnalogCursor::Initialize();
	bIsAnalogMovementEnabled = true;
	SetMode(AnalogCursorMode::Direct);
}

bool FQV_AnalogCursor::ShouldVirtualAcceptSimulateMouseButton(const FKeyEvent& InKeyEvent, EInputEvent InputEvent) const
{
	// True only while a mode other than All is active; with no configuration active the fallback
	// All gives false.
	return ActionRouter.GetActiveInputMode(ECommonInputMode::All) != ECommonInputMode::All;
}

FVector2D FQV_AnalogCursor::CalculateTickedCursorPosition(const float DeltaTime, FSlateApplication& SlateApp, TSharedRef<FSlateUser> SlateUser)
{
	const FVector2D OldPosition = SlateUser->GetCursorPosition();

	FVector2D AnalogValues = GetAnalogValues(EAnalogStick::Left);
	const float StickLength = static_cast<float>(AnalogValues.Size());
	if (StickLength > 0.0f)
	{
		// Stretches what lies beyond the dead zone to the full range: with a dead zone of 0.2, a
		// length of 0.6 becomes 0.4 / 0.8 = 0.5, and 0.1 becomes 0.
		const float TargetLength = FMath::Max(StickLength - DeadZone, 0.0f) / (1.0f - DeadZone);
		AnalogValues = AnalogValues * static_cast<double>(1.0f / StickLength);
		AnalogValues = AnalogValues * static_cast<double>(TargetLength);
	}

	// Copied every frame, so that a changed setting takes effect on the next one.
	float CurveFactor = 1.0f;
	if (const UQV_DeveloperSettings* Settings = GetDefault<UQV_DeveloperSettings>())
	{
		AnalogCurve = Settings->AnalogInputCurve;
		// Takes the raw stick length, dead zone included. The factor is used in direct mode only.
		CurveFactor = AnalogCurve.GetRichCurveConst()->Eval(StickLength, 0.0f);
	}

	float HoverFactor = 1.0f;
	const FWidgetPath WidgetPath = SlateApp.LocateWindowUnderMouse(OldPosition, SlateApp.GetInteractiveTopLevelWindows(), false, SlateUser->GetUserIndex());
	if (WidgetPath.IsValid())
	{
		for (const FArrangedWidget& ArrangedWidget : WidgetPath.Widgets.GetInternalArray())
		{
			if (ArrangedWidget.Widget->IsInteractable())
			{
				HoverFactor = StickySlowdown;
				break;
			}
		}
	}

	if (Mode == AnalogCursorMode::Direct)
	{
		CurrentSpeed.X = static_cast<double>(MaxSpeed) * AnalogValues.X * static_cast<double>(CurveFactor);
		CurrentSpeed.Y = static_cast<double>(MaxSpeed) * AnalogValues.Y * static_cast<double>(CurveFactor);
	}
	else if (Mode == AnalogCursorMode::Accelerated)
	{
		auto StepAxis = [this, DeltaTime](double& Speed, double AxisValue)
		{
			// The stick limits the speed as well as driving it: with MaxSpeed 1000 and an axis of
			// 0.5 the range is 0 to 500, so a speed of -300 jumps to 0 on reversal, and a centred
			// axis stops at once.
			const float Lo = AxisValue > 0.0 ? 0.0f : static_cast<float>(MaxSpeed * AxisValue);
			const float Hi = AxisValue > 0.0 ? static_cast<float>(MaxSpeed * AxisValue) : 0.0f;
			Speed += AxisValue * AxisValue * AxisValue * static_cast<double>(Acceleration) * static_cast<double>(DeltaTime);
			Speed = FMath::Max(FMath::Min(Speed, static_cast<double>(Hi)), static_cast<double>(Lo));
		};
		StepAxis(CurrentSpeed.X, AnalogValues.X);
		StepAxis(CurrentSpeed.Y, AnalogValues.Y);
	}

	CurrentOffset += CurrentSpeed * static_cast<double>(DeltaTime) * static_cast<double>(HoverFactor);
	const FVector2D NewPosition = OldPosition + CurrentOffset;
	// Keeps the fraction for the next call, so slow motion adds up even if the cursor position
	// comes back in whole pixels: 100 plus 0.4 leaves 0.4, and two more such steps reach 101.2.
	CurrentOffset.X = NewPosition.X - FMath::FloorToDouble(NewPosition.X);
	CurrentOffset.Y = NewPosition.Y - FMath::FloorToDouble(NewPosition.Y);
	return NewPosition;
}
