/*
 * Defines the named keys and answers what kind of key an FKey is. KnownKeys pairs each name with a
 * set of flags, and FindKeyFlags turns that table into a map the first time it is asked. The FKey
 * queries all go through this map by name, so a key built from a string behaves just like the
 * EKeys constant of that name. A name outside the table is not valid and belongs to no kind.
 */
#include "InputCoreTypes.h"

namespace
{
	// Bits that can be combined in one table entry. MouseX has Axis1D and MouseButton, which is 16
	// + 4 = 20.
	enum EKeyFlags : uint32
	{
		GamepadKey = 1 << 0,
		Touch = 1 << 1,
		MouseButton = 1 << 2,
		ModifierKey = 1 << 3,
		Axis1D = 1 << 4,
		Axis2D = 1 << 5,
	};

	// One row of KnownKeys. Flags of 0 still make the name a valid key, just one with no special
	// kind, such as Enter.
	struct FKeyDescription
	{
		const TCHAR* Name;
		uint32 Flags;
	};

	// Built from the literal names, not from the EKeys members: a key may be asked about during static
	// initialisation, before those members are constructed.
	constexpr FKeyDescription KnownKeys[] = {
		{TEXT("AnyKey"), 0},
		{TEXT("MouseX"), Axis1D | MouseButton},
		{TEXT("MouseY"), Axis1D | MouseButton},
		{TEXT("Mouse2D"), Axis2D | MouseButton},
		{TEXT("MouseScrollUp"), MouseButton},
		{TEXT("MouseScrollDown"), MouseButton},
		{TEXT("MouseWheelAxis"), Axis1D | MouseButton},
		{TEXT("LeftMouseButton"), MouseButton},
		{TEXT("RightMouseButton"), MouseButton},
		{TEXT("MiddleMouseButton"), MouseButton},
		{TEXT("ThumbMouseButton"), MouseButton},
		{TEXT("ThumbMouseButton2"), MouseButton},
		{TEXT("BackSpace"), 0},
		{TEXT("Tab"), 0},
		{TEXT("Enter"), 0},
		{TEXT("Pause"), 0},
		{TEXT("CapsLock"), 0},
		{TEXT("Escape"), 0},
		{TEXT("SpaceBar"), 0},
		{TEXT("PageUp"), 0},
		{TEXT("PageDown"), 0},
		{TEXT("End"), 0},
		{TEXT("Home"), 0},
		{TEXT("Left"), 0},
		{TEXT("Up"), 0},
		{TEXT("Right"), 0},
		{TEXT("Down"), 0},
		{TEXT("Insert"), 0},
		{TEXT("Delete"), 0},
		{TEXT("LeftShift"), ModifierKey},
		{TEXT("RightShift"), ModifierKey},
		{TEXT("LeftControl"), ModifierKey},
		{TEXT("RightControl"), ModifierKey},
		{TEXT("LeftAlt"), ModifierKey},
		{TEXT("RightAlt"), ModifierKey},
		{TEXT("LeftCommand"), ModifierKey},
		{TEXT("RightCommand"), ModifierKey},
		{TEXT("Gamepad_Left2D"), GamepadKey | Axis2D},
		{TEXT("Gamepad_LeftX"), GamepadKey | Axis1D},
		{TEXT("Gamepad_LeftY"), GamepadKey | Axis1D},
		{TEXT("Gamepad_Right2D"), GamepadKey | Axis2D},
		{TEXT("Gamepad_RightX"), GamepadKey | Axis1D},
		{TEXT("Gamepad_RightY"), GamepadKey | Axis1D},
		{TEXT("Gamepad_LeftTriggerAxis"), GamepadKey | Axis1D},
		{TEXT("Gamepad_RightTriggerAxis"), GamepadKey | Axis1D},
		{TEXT("Gamepad_LeftThumbstick"), GamepadKey},
		{TEXT("Gamepad_RightThumbstick"), GamepadKey},
		{TEXT("Gamepad_Special_Left"), GamepadKey},
		{TEXT("Gamepad_Special_Right"), GamepadKey},
		{TEXT("Gamepad_FaceButton_Bottom"), GamepadKey},
		{TEXT("Gamepad_FaceButton_Right"), GamepadKey},
		{TEXT("Gamepad_FaceButton_Left"), GamepadKey},
		{TEXT("Gamepad_FaceButton_Top"), GamepadKey},
		{TEXT("Gamepad_LeftShoulder"), GamepadKey},
		{TEXT("Gamepad_RightShoulder"), GamepadKey},
		{TEXT("Gamepad_LeftTrigger"), GamepadKey},
		{TEXT("Gamepad_RightTrigger"), GamepadKey},
		{TEXT("Gamepad_DPad_Up"), GamepadKey},
		{TEXT("Gamepad_DPad_Down"), GamepadKey},
		{TEXT("Gamepad_DPad_Right"), GamepadKey},
		{TEXT("Gamepad_DPad_Left"), GamepadKey},
		{TEXT("Gamepad_LeftStick_Up"), GamepadKey},
		{TEXT("Gamepad_LeftStick_Down"), GamepadKey},
		{TEXT("Gamepad_LeftStick_Right"), GamepadKey},
		{TEXT("Gamepad_LeftStick_Left"), GamepadKey},
		{TEXT("Gamepad_RightStick_Up"), GamepadKey},
		{TEXT("Gamepad_RightStick_Down"), GamepadKey},
		{TEXT("Gamepad_RightStick_Right"), GamepadKey},
		{TEXT("Gamepad_RightStick_Left"), GamepadKey},
		{TEXT("Virtual_Accept"), GamepadKey},
		{TEXT("Virtual_Back"), GamepadKey},
	};

	// Returns null for a name that is not in the table, and a pointer to the flags otherwise.
	// Callers must tell null from a pointer to 0: the first is an unknown key, the second a plain
	// one. The pointer stays good because the map is not changed once built.
	const uint32* FindKeyFlags(FName KeyName)
	{
		// A function-local static is built on the first call, so a query from another file's
		// static initialiser finds the map filled whatever the initialisation order.
		static const TMap<FName, uint32> FlagsByName = []()
		{
			TMap<FName, uint32> Result;
			for (const FKeyDescription& Description : KnownKeys)
			{
				Result.Add(FName(Description.Name), Description.Flags);
			}
			return Result;
		}();
		// The None name of a default-constructed key is turned away before the lookup.
		return KeyName.IsNone() ? nullptr : FlagsByName.Find(KeyName);
	}

	// True when the key has at least one of the given bits, not necessarily all of them. For
	// MouseX, 20 & (16 + 32) is 16, so a question about either axis kind is answered with yes. An
	// unknown name gives false for any flags.
	bool HasFlags(FName KeyName, uint32 Flags)
	{
		const uint32* KeyFlags = FindKeyFlags(KeyName);
		return KeyFlags != nullptr && (*KeyFlags & Flags) != 0;
	}
}

// Each constant carries only its name; its kind comes from the row of the same name in KnownKeys.
// A new key therefore needs a row there, a definition here and a declaration in EKeys. Without the
// row the constant would exist but IsValid would be false.
const FKey EKeys::AnyKey(TEXT("AnyKey"));
const FKey EKeys::MouseX(TEXT("MouseX"));
const FKey EKeys::MouseY(TEXT("MouseY"));
const FKey EKeys::Mouse2D(TEXT("Mouse2D"));
const FKey EKeys::MouseScrollUp(TEXT("MouseScrollUp"));
const FKey EKeys::MouseScrollDown(TEXT("MouseScrollDown"));
const FKey EKeys::MouseWheelAxis(TEXT("MouseWheelAxis"));
const FKey EKeys::LeftMouseButton(TEXT("LeftMouseButton"));
const FKey EKeys::RightMouseButton(TEXT("RightMouseButton"));
const FKey EKeys::MiddleMouseButton(TEXT("MiddleMouseButton"));
const FKey EKeys::ThumbMouseButton(TEXT("ThumbMouseButton"));
const FKey EKeys::ThumbMouseButton2(TEXT("ThumbMouseButton2"));
const FKey EKeys::BackSpace(TEXT("BackSpace"));
const FKey EKeys::Tab(TEXT("Tab"));
const FKey EKeys::Enter(TEXT("Enter"));
const FKey EKeys::Pause(TEXT("Pause"));
const FKey EKeys::CapsLock(TEXT("CapsLock"));
const FKey EKeys::Escape(TEXT("Escape"));
const FKey EKeys::SpaceBar(TEXT("SpaceBar"));
const FKey EKeys::PageUp(TEXT("PageUp"));
const FKey EKeys::PageDown(TEXT("PageDown"));
const FKey EKeys::End(TEXT("End"));
const FKey EKeys::Home(TEXT("Home"));
const FKey EKeys::Left(TEXT("Left"));
const FKey EKeys::Up(TEXT("Up"));
const FKey EKeys::Right(TEXT("Right"));
const FKey EKeys::Down(TEXT("Down"));
const FKey EKeys::Insert(TEXT("Insert"));
const FKey EKeys::Delete(TEXT("Delete"));
const FKey EKeys::LeftShift(TEXT("LeftShift"));
const FKey EKeys::RightShift(TEXT("RightShift"));
const FKey EKeys::LeftControl(TEXT("LeftControl"));
const FKey EKeys::RightControl(TEXT("RightControl"));
const FKey EKeys::LeftAlt(TEXT("LeftAlt"));
const FKey EKeys::RightAlt(TEXT("RightAlt"));
const FKey EKeys::LeftCommand(TEXT("LeftCommand"));
const FKey EKeys::RightCommand(TEXT("RightCommand"));
const FKey EKeys::Gamepad_Left2D(TEXT("Gamepad_Left2D"));
const FKey EKeys::Gamepad_LeftX(TEXT("Gamepad_LeftX"));
const FKey EKeys::Gamepad_LeftY(TEXT("Gamepad_LeftY"));
const FKey EKeys::Gamepad_Right2D(TEXT("Gamepad_Right2D"));
const FKey EKeys::Gamepad_RightX(TEXT("Gamepad_RightX"));
const FKey EKeys::Gamepad_RightY(TEXT("Gamepad_RightY"));
const FKey EKeys::Gamepad_LeftTriggerAxis(TEXT("Gamepad_LeftTriggerAxis"));
const FKey EKeys::Gamepad_RightTriggerAxis(TEXT("Gamepad_RightTriggerAxis"));
const FKey EKeys::Gamepad_LeftThumbstick(TEXT("Gamepad_LeftThumbstick"));
const FKey EKeys::Gamepad_RightThumbstick(TEXT("Gamepad_RightThumbstick"));
const FKey EKeys::Gamepad_Special_Left(TEXT("Gamepad_Special_Left"));
const FKey EKeys::Gamepad_Special_Right(TEXT("Gamepad_Special_Right"));
const FKey EKeys::Gamepad_FaceButton_Bottom(TEXT("Gamepad_FaceButton_Bottom"));
const FKey EKeys::Gamepad_FaceButton_Right(TEXT("Gamepad_FaceButton_Right"));
const FKey EKeys::Gamepad_FaceButton_Left(TEXT("Gamepad_FaceButton_Left"));
const FKey EKeys::Gamepad_FaceButton_Top(TEXT("Gamepad_FaceButton_Top"));
const FKey EKeys::Gamepad_LeftShoulder(TEXT("Gamepad_LeftShoulder"));
const FKey EKeys::Gamepad_RightShoulder(TEXT("Gamepad_RightShoulder"));
const FKey EKeys::Gamepad_LeftTrigger(TEXT("Gamepad_LeftTrigger"));
const FKey EKeys::Gamepad_RightTrigger(TEXT("Gamepad_RightTrigger"));
const FKey EKeys::Gamepad_DPad_Up(TEXT("Gamepad_DPad_Up"));
const FKey EKeys::Gamepad_DPad_Down(TEXT("Gamepad_DPad_Down"));
const FKey EKeys::Gamepad_DPad_Right(TEXT("Gamepad_DPad_Right"));
const FKey EKeys::Gamepad_DPad_Left(TEXT("Gamepad_DPad_Left"));
const FKey EKeys::Gamepad_LeftStick_Up(TEXT("Gamepad_LeftStick_Up"));
const FKey EKeys::Gamepad_LeftStick_Down(TEXT("Gamepad_LeftStick_Down"));
const FKey EKeys::Gamepad_LeftStick_Right(TEXT("Gamepad_LeftStick_Right"));
const FKey EKeys::Gamepad_LeftStick_Left(TEXT("Gamepad_LeftStick_Left"));
const FKey EKeys::Gamepad_RightStick_Up(TEXT("Gamepad_RightStick_Up"));
const FKey EKeys::Gamepad_RightStick_Down(TEXT("Gamepad_RightStick_Down"));
const FKey EKeys::Gamepad_RightStick_Right(TEXT("Gamepad_RightStick_Right"));
const FKey EKeys::Gamepad_RightStick_Left(TEXT("Gamepad_RightStick_Left"));
const FKey EKeys::Virtual_Accept(TEXT("Virtual_Accept"));
const FKey EKeys::Virtual_Back(TEXT("Virtual_Back"));
// Default-constructed, so its name is None and no query finds flags for it.
const FKey EKeys::Invalid;

// Tests for a table entry, not for flags, so keys whose flags are 0 count as valid.
bool FKey::IsValid() const
{
	return FindKeyFlags(KeyName) != nullptr;
}

// Covers the left and right Shift, Control, Alt and Command keys. CapsLock has no flags and is not
// a modifier here.
bool FKey::IsModifierKey() const
{
	return HasFlags(KeyName, ModifierKey);
}

// Also true for Virtual_Accept and Virtual_Back, which carry the same flag as the physical
// buttons.
bool FKey::IsGamepadKey() const
{
	return HasFlags(KeyName, GamepadKey);
}

// No row of KnownKeys has the Touch flag, so the answer is false for every key.
bool FKey::IsTouch() const
{
	return HasFlags(KeyName, Touch);
}

// Broader than its name: the movement axes, the scroll keys and the wheel axis carry the flag too,
// so MouseX gives true.
bool FKey::IsMouseButton() const
{
	return HasFlags(KeyName, MouseButton);
}

// Separates a trigger's travel from its press: Gamepad_LeftTriggerAxis is an axis,
// Gamepad_LeftTrigger is not.
bool FKey::IsAxis1D() const
{
	return HasFlags(KeyName, Axis1D);
}

// True for Mouse2D, Gamepad_Left2D and Gamepad_Right2D. Their single-direction partners, such as
// MouseX, are Axis1D instead.
bool FKey::IsAxis2D() const
{
	return HasFlags(KeyName, Axis2D);
}

// Passes both axis bits at once and relies on HasFlags accepting either.
bool FKey::IsAnalog() const
{
	return HasFlags(KeyName, Axis1D | Axis2D);
}

// The validity check is needed because an unknown key is not analog either and would otherwise
// pass as digital. MouseScrollUp is digital, while MouseWheelAxis is analog.
bool FKey::IsDigital() const
{
	return IsValid() && !IsAnalog();
}
