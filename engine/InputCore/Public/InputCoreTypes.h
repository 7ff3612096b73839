/*
 * Declares the key type used for input and the constants for the keys the engine knows. An FKey is
 * only a name: comparison, ordering and hashing work on that name, and the questions about its
 * kind look the name up in a table kept with the definitions. Keys can therefore be copied freely,
 * built from text and used in sets and maps.
 */
#pragma once

#include "CoreMinimal.h"

namespace ETouchIndex
{
	// Values count from 0, so Touch1 is 0, Touch10 is 9 and the cursor is 10. MAX_TOUCHES is then
	// 11, the size for an array with a slot for every pointer.
	enum Type : int
	{
		Touch1,
		Touch2,
		Touch3,
		Touch4,
		Touch5,
		Touch6,
		Touch7,
		Touch8,
		Touch9,
		Touch10,
		// The mouse cursor counts as one more pointer, after every finger.
		CursorPointerIndex,
		MAX_TOUCHES
	};
}

// A key, button or axis of any input device, named as the engine names it. A name that no device
// has gives an invalid key.
struct INPUTCORE_API FKey
{
	FKey() = default;
	// The constructors are implicit, so a name or a literal can be passed where a key is expected.
	// None of them checks the name; IsValid tells whether it is known.
	FKey(const FName InName)
		: KeyName(InName)
	{
	}
	FKey(const TCHAR* InName)
		: KeyName(InName)
	{
	}
	FKey(const ANSICHAR* InName)
		: KeyName(InName)
	{
	}

	// Looked up anew on each call, as the key stores no flags.
	bool IsValid() const;
	bool IsModifierKey() const;
	bool IsGamepadKey() const;
	bool IsTouch() const;
	bool IsMouseButton() const;
	bool IsAxis1D() const;
	bool IsAxis2D() const;
	bool IsAnalog() const;
	bool IsDigital() const;

	FString ToString() const { return KeyName.ToString(); }
	FName GetFName() const { return KeyName; }

	friend bool operator==(const FKey& KeyA, const FKey& KeyB) { return KeyA.KeyName == KeyB.KeyName; }
	friend bool operator!=(const FKey& KeyA, const FKey& KeyB) { return !(KeyA == KeyB); }
	// Orders by the text of the names, so sorted keys do not depend on the order in which the
	// names were first created.
	friend bool operator<(const FKey& KeyA, const FKey& KeyB) { return KeyA.KeyName.LexicalLess(KeyB.KeyName); }
	// Hashes the same field that equality compares, which TSet and TMap need in order to find
	// equal keys.
	friend uint32 GetTypeHash(const FKey& Key) { return GetTypeHash(Key.KeyName); }

private:
	FName KeyName;
};

// These constants are constructed during static initialisation, so another file's static
// initialiser may run before they have their names. Code that runs that early should build the key
// from its literal name.
struct INPUTCORE_API EKeys
{
	static const FKey AnyKey;

	static const FKey MouseX;
	static const FKey MouseY;
	static const FKey Mouse2D;
	static const FKey MouseScrollUp;
	static const FKey MouseScrollDown;
	static const FKey MouseWheelAxis;
	static const FKey LeftMouseButton;
	static const FKey RightMouseButton;
	static const FKey MiddleMouseButton;
	static const FKey ThumbMouseButton;
	static const FKey ThumbMouseButton2;

	static const FKey BackSpace;
	static const FKey Tab;
	static const FKey Enter;
	static const FKey Pause;
	static const FKey CapsLock;
	static const FKey Escape;
	static const FKey SpaceBar;
	static const FKey PageUp;
	static const FKey PageDown;
	static const FKey End;
	static const FKey Home;
	static const FKey Left;
	static const FKey Up;
	static const FKey Right;
	static const FKey Down;
	static const FKey Insert;
	static const FKey Delete;
	static const FKey LeftShift;
	static const FKey RightShift;
	static const FKey LeftControl;
	static const FKey RightControl;
	static const FKey LeftAlt;
	static const FKey RightAlt;
	static const FKey LeftCommand;
	static const FKey RightCommand;

	static const FKey Gamepad_Left2D;
	static const FKey Gamepad_LeftX;
	static const FKey Gamepad_LeftY;
	static const FKey Gamepad_Right2D;
	static const FKey Gamepad_RightX;
	static const FKey Gamepad_RightY;
	static const FKey Gamepad_LeftTriggerAxis;
	static const FKey Gamepad_RightTriggerAxis;
	static const FKey Gamepad_LeftThumbstick;
	static const FKey Gamepad_RightThumbstick;
	static const FKey Gamepad_Special_Left;
	static const FKey Gamepad_Special_Right;
	static const FKey Gamepad_FaceButton_Bottom;
	static const FKey Gamepad_FaceButton_Right;
	static const FKey Gamepad_FaceButton_Left;
	static const FKey Gamepad_FaceButton_Top;
	static const FKey Gamepad_LeftShoulder;
	static const FKey Gamepad_RightShoulder;
	static const FKey Gamepad_LeftTrigger;
	static const FKey Gamepad_RightTrigger;
	static const FKey Gamepad_DPad_Up;
	static const FKey Gamepad_DPad_Down;
	static const FKey Gamepad_DPad_Right;
	static const FKey Gamepad_DPad_Left;
	static const FKey Gamepad_LeftStick_Up;
	static const FKey Gamepad_LeftStick_Down;
	static const FKey Gamepad_LeftStick_Right;
	static const FKey Gamepad_LeftStick_Left;
	static const FKey Gamepad_RightStick_Up;
	static const FKey Gamepad_RightStick_Down;
	static const FKey Gamepad_RightStick_Right;
	static const FKey Gamepad_RightStick_Left;

	// The gamepad's confirm and cancel buttons, whichever physical buttons the platform uses for them.
	static const FKey Virtual_Accept;
	static const FKey Virtual_Back;

	// Stands for no key: its name is None, so it equals a default-constructed FKey.
	static const FKey Invalid;
};
