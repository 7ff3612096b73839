#pragma once

#include "CoreMinimal.h"
#include "Framework/Application/IInputProcessor.h"

class FSlateApplication;
class FSlateUser;

enum class EAnalogStick : uint8
{
	Left,
	Right,
	Max,
};

namespace AnalogCursorMode
{
	// A fixed 32-bit type, so that any value is a valid mode: the step leaves the speed alone for one
	// it does not know.
	enum Type : int32
	{
		// The stick accelerates the cursor, up to the maximum speed for its deflection.
		Accelerated,
		// The stick sets the cursor's speed outright.
		Direct,
	};
}

// Moves a user's cursor with the gamepad's left stick and clicks with its accept button. Registered
// as an input pre-processor: it records the sticks as they report and moves the cursor once a frame.
class SLATE_API FAnalogCursor : public IInputProcessor, public TSharedFromThis<FAnalogCursor>
{
public:
	FAnalogCursor();
	virtual ~FAnalogCursor() override;

	virtual void Tick(const float DeltaTime, FSlateApplication& SlateApp, TSharedRef<ICursor> Cursor) override;

	virtual bool HandleKeyDownEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) override;
	virtual bool HandleKeyUpEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) override;
	virtual bool HandleAnalogInputEvent(FSlateApplication& SlateApp, const FAnalogInputEvent& InAnalogInputEvent) override;

	virtual const TCHAR* GetDebugName() const override { return TEXT("AnalogCursor"); }

	void SetAcceleration(float NewAcceleration) { Acceleration = NewAcceleration; }
	void SetMaxSpeed(float NewMaxSpeed) { MaxSpeed = NewMaxSpeed; }
	void SetStickySlowdown(float NewStickySlowdown) { StickySlowdown = NewStickySlowdown; }
	// Kept below 1: the step divides by what remains of the deflection above the dead zone.
	void SetDeadZone(float NewDeadZone);
	void SetMode(AnalogCursorMode::Type NewMode) { Mode = NewMode; }

	const FVector2D& GetCurrentSpeed() const { return CurrentSpeed; }
	float GetAcceleration() const { return Acceleration; }
	float GetMaxSpeed() const { return MaxSpeed; }
	float GetStickySlowdown() const { return StickySlowdown; }
	float GetDeadZone() const { return DeadZone; }
	AnalogCursorMode::Type GetMode() const { return Mode; }

	// The Slate user whose cursor this moves and whose input it takes.
	virtual int32 GetOwnerUserIndex() const { return 0; }

protected:
	virtual bool IsRelevantInput(const FInputEvent& InputEvent) const;
	virtual bool IsRelevantInput(const FKeyEvent& KeyEvent) const;
	virtual bool IsRelevantInput(const FAnalogInputEvent& AnalogInputEvent) const;
	virtual bool IsRelevantInput(const FPointerEvent& MouseEvent) const;

	// The stick's deflection per axis, each in -1 to 1; Y is stored negated, so that positive Y
	// points down the screen.
	FVector2D GetAnalogValues(EAnalogStick Stick = EAnalogStick::Left) const { return AnalogValues[static_cast<uint8>(Stick)]; }
	void ClearAnalogValues();

	// Puts the user's cursor on the whole pixel at or below NewPosition and reports the move to Slate,
	// unless the cursor already sits on that pixel.
	virtual void UpdateCursorPosition(FSlateApplication& SlateApp, TSharedRef<FSlateUser> SlateUser, const FVector2D& NewPosition, bool bForce = false);

	// One frame of movement: returns where the cursor should be now. Keeps the speed and the
	// sub-pixel remainder for the next frame.
	virtual FVector2D CalculateTickedCursorPosition(const float DeltaTime, FSlateApplication& SlateApp, TSharedRef<FSlateUser> SlateUser);

	FVector2D CurrentSpeed;
	FVector2D CurrentOffset;
	float Acceleration;
	float MaxSpeed;
	float StickySlowdown;
	float DeadZone;
	AnalogCursorMode::Type Mode;

private:
	FVector2D AnalogValues[static_cast<uint8>(EAnalogStick::Max)];
};
