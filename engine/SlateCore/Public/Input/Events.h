/*
 * Describes input, focus changes and lost capture as value objects that are filled by their
 * constructors and afterwards only read. Key, analog and pointer events share a base holding the
 * user, the modifiers and the repeat flag. Virtual queries let code that has only the base tell
 * pointer events from key events, with analog events counting as key events. Focus and capture
 * events stand apart from that base and carry just their own few values.
 */
#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/GenericApplication.h"
#include "InputCoreTypes.h"
#include "Types/SlateVector2.h"

// The reason for a focus change. It travels in FFocusEvent to the widgets concerned, and in an
// FReply that asks for the change.
enum class EFocusCause : uint8
{
	Mouse,
	Navigation,
	SetDirectly,
	Cleared,
	OtherWidgetLostFocus,
	WindowActivate,
};

class FFocusEvent
{
public:
	// A default event reads as focus set directly for user 0, which is a real user index and not a
	// "none" marker.
	FFocusEvent()
		: Cause(EFocusCause::SetDirectly), UserIndex(0)
	{
	}
	FFocusEvent(const EFocusCause InCause, uint32 InUserIndex)
		: Cause(InCause), UserIndex(InUserIndex)
	{
	}

	EFocusCause GetCause() const { return Cause; }
	uint32 GetUser() const { return UserIndex; }

private:
	EFocusCause Cause;
	uint32 UserIndex;
};

// Tells a widget that it no longer holds a pointer. Both indices are needed to name the capture,
// as one user may have several pointers.
class FCaptureLostEvent
{
public:
	FCaptureLostEvent(uint32 InUserIndex, uint32 InPointerIndex)
		: UserIndex(InUserIndex), PointerIndex(InPointerIndex)
	{
	}

	uint32 GetUserIndex() const { return UserIndex; }
	uint32 GetPointerIndex() const { return PointerIndex; }

private:
	uint32 UserIndex;
	uint32 PointerIndex;
};

// What every input event carries: the user it came from and the modifier keys held.
class FInputEvent
{
public:
	FInputEvent() = default;
	// The index arrives signed and is stored unsigned, so a negative one turns into a large
	// number: -1 reads back as 4294967295.
	FInputEvent(const FModifierKeysState& InModifierKeys, const int32 InUserIndex, const bool bInIsRepeat)
		: ModifierKeys(InModifierKeys), bIsRepeat(bInIsRepeat), UserIndex(static_cast<uint32>(InUserIndex))
	{
	}
	// Virtual so that deleting through a base pointer also destroys what a derived event owns,
	// such as a pointer event's set of buttons.
	virtual ~FInputEvent() = default;

	bool IsRepeat() const { return bIsRepeat; }
	bool IsShiftDown() const { return ModifierKeys.IsShiftDown(); }
	bool IsControlDown() const { return ModifierKeys.IsControlDown(); }
	bool IsAltDown() const { return ModifierKeys.IsAltDown(); }
	bool IsCommandDown() const { return ModifierKeys.IsCommandDown(); }
	const FModifierKeysState& GetModifierKeys() const { return ModifierKeys; }
	uint32 GetUserIndex() const { return UserIndex; }

	// Both answers are false here; a derived kind overrides the one that applies to it. Code
	// should check them before casting down from the base.
	virtual bool IsPointerEvent() const { return false; }
	virtual bool IsKeyEvent() const { return false; }

protected:
	FModifierKeysState ModifierKeys;
	bool bIsRepeat = false;
	uint32 UserIndex = 0;
};

// A key going down or up. The event does not say which; that follows from the handler it is passed
// to, OnKeyDown or OnKeyUp.
class FKeyEvent : public FInputEvent
{
public:
	FKeyEvent() = default;
	FKeyEvent(const FKey InKey, const FModifierKeysState& InModifierKeys, const uint32 InUserIndex, const bool bInIsRepeat, const uint32 InCharacterCode, const uint32 InKeyCode)
		: FInputEvent(InModifierKeys, static_cast<int32>(InUserIndex), bInIsRepeat), Key(InKey), CharacterCode(InCharacterCode), KeyCode(InKeyCode)
	{
	}

	FKey GetKey() const { return Key; }
	uint32 GetCharacter() const { return CharacterCode; }
	uint32 GetKeyCode() const { return KeyCode; }

	// Analog events inherit this answer, so a true result alone does not show that the event is a
	// plain key event.
	virtual bool IsKeyEvent() const override { return true; }

private:
	FKey Key;
	uint32 CharacterCode = 0;
	uint32 KeyCode = 0;
};

// A reading of one analog axis, such as a stick's X or Y.
class FAnalogInputEvent : public FKeyEvent
{
public:
	FAnalogInputEvent() = default;
	FAnalogInputEvent(const FKey& InKey, const FModifierKeysState& InModifierKeys, const uint32 InUserIndex, const bool bInIsRepeat, const uint32 InCharacterCode, const uint32 InKeyCode, const float InAnalogValue)
		: FKeyEvent(InKey, InModifierKeys, InUserIndex, bInIsRepeat, InCharacterCode, InKeyCode), AnalogValue(InAnalogValue)
	{
	}

	// Returned just as it was given to the constructor, with no clamping or dead zone applied.
	float GetAnalogValue() const { return AnalogValue; }

private:
	float AnalogValue = 0.0f;
};

// A mouse or touch event: where the pointer is, where it was, and which buttons are down.
class FPointerEvent : public FInputEvent
{
public:
	FPointerEvent() = default;

	// For callers without a user index; the event goes to user 0. The two long constructors differ
	// only in that leading index, so with a single integer in front the number is taken as the
	// pointer index, not the user.
	FPointerEvent(uint32 InPointerIndex, const UE::Slate::FDeprecateVector2DParameter& InScreenSpacePosition, const UE::Slate::FDeprecateVector2DParameter& InLastScreenSpacePosition, const TSet<FKey>& InPressedButtons, FKey InEffectingButton, float InWheelDelta, const FModifierKeysState& InModifierKeys)
		: FPointerEvent(0, InPointerIndex, InScreenSpacePosition, InLastScreenSpacePosition, InPressedButtons, InEffectingButton, InWheelDelta, InModifierKeys)
	{
	}

	// The delta is derived here instead of being passed in: a move from (10, 10) to (13, 8) gives
	// (3, -2). The base always gets false for the repeat flag, as these events do not auto-repeat.
	FPointerEvent(uint32 InUserIndex, uint32 InPointerIndex, const UE::Slate::FDeprecateVector2DParameter& InScreenSpacePosition, const UE::Slate::FDeprecateVector2DParameter& InLastScreenSpacePosition, const TSet<FKey>& InPressedButtons, FKey InEffectingButton, float InWheelDelta, const FModifierKeysState& InModifierKeys)
		: FInputEvent(InModifierKeys, static_cast<int32>(InUserIndex), false)
		, ScreenSpacePosition(InScreenSpacePosition)
		, LastScreenSpacePosition(InLastScreenSpacePosition)
		, CursorDelta(InScreenSpacePosition.X - InLastScreenSpacePosition.X, InScreenSpacePosition.Y - InLastScreenSpacePosition.Y)
		, PressedButtons(InPressedButtons)
		, EffectingButton(InEffectingButton)
		, PointerIndex(InPointerIndex)
		, WheelOrGestureDelta(InWheelDelta)
	{
	}

	UE::Slate::FDeprecateVector2DResult GetScreenSpacePosition() const { return ScreenSpacePosition; }
	UE::Slate::FDeprecateVector2DResult GetLastScreenSpacePosition() const { return LastScreenSpacePosition; }
	UE::Slate::FDeprecateVector2DResult GetCursorDelta() const { return CursorDelta; }
	// Looks in the set captured when the event was made, not at the live state of the mouse, so
	// the answer stays the same however late it is asked.
	bool IsMouseButtonDown(FKey MouseButton) const { return PressedButtons.Contains(MouseButton); }
	FKey GetEffectingButton() const { return EffectingButton; }
	const TSet<FKey>& GetPressedButtons() const { return PressedButtons; }
	float GetWheelDelta() const { return WheelOrGestureDelta; }
	uint32 GetPointerIndex() const { return PointerIndex; }
	bool IsTouchEvent() const { return bIsTouchEvent; }

	virtual bool IsPointerEvent() const override { return true; }

private:
	// Positions and delta are stored in single precision, whichever vector type the caller passed.
	FVector2f ScreenSpacePosition = FVector2f(0.0f, 0.0f);
	FVector2f LastScreenSpacePosition = FVector2f(0.0f, 0.0f);
	FVector2f CursorDelta = FVector2f(0.0f, 0.0f);
	// Held by value: an event may outlive the set it was made from.
	TSet<FKey> PressedButtons;
	// The button that this event is about, kept apart from those held. Nothing here ties the two
	// together, so it need not appear in PressedButtons, and for a plain move it may be an invalid
	// key.
	FKey EffectingButton;
	uint32 PointerIndex = 0;
	float WheelOrGestureDelta = 0.0f;
	bool bIsTouchEvent = false;
};
