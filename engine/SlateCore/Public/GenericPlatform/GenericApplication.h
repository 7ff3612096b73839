/*
 * Holds one flag per physical key plus caps lock, all filled in at construction and read through
 * const queries. The side-neutral queries are computed from the left and right flags on each call,
 * so they cannot disagree with them.
 */
#pragma once

#include "CoreMinimal.h"

// Which modifier keys were held when an input event happened.
class FModifierKeysState
{
public:
	FModifierKeysState() = default;
	// Nine adjacent bools convert silently if swapped, so argument order matters: left before
	// right for shift, control, alt and command, then caps lock. With only the fourth true,
	// IsRightControlDown and IsControlDown return true and IsLeftControlDown false.
	FModifierKeysState(const bool bInIsLeftShiftDown, const bool bInIsRightShiftDown, const bool bInIsLeftControlDown, const bool bInIsRightControlDown, const bool bInIsLeftAltDown, const bool bInIsRightAltDown, const bool bInIsLeftCommandDown, const bool bInIsRightCommandDown, const bool bInAreCapsLocked)
		: bIsLeftShiftDown(bInIsLeftShiftDown)
		, bIsRightShiftDown(bInIsRightShiftDown)
		, bIsLeftControlDown(bInIsLeftControlDown)
		, bIsRightControlDown(bInIsRightControlDown)
		, bIsLeftAltDown(bInIsLeftAltDown)
		, bIsRightAltDown(bInIsRightAltDown)
		, bIsLeftCommandDown(bInIsLeftCommandDown)
		, bIsRightCommandDown(bInIsRightCommandDown)
		, bAreCapsLocked(bInAreCapsLocked)
	{
	}

	bool IsShiftDown() const { return bIsLeftShiftDown || bIsRightShiftDown; }
	bool IsLeftShiftDown() const { return bIsLeftShiftDown; }
	bool IsRightShiftDown() const { return bIsRightShiftDown; }
	bool IsControlDown() const { return bIsLeftControlDown || bIsRightControlDown; }
	bool IsLeftControlDown() const { return bIsLeftControlDown; }
	bool IsRightControlDown() const { return bIsRightControlDown; }
	bool IsAltDown() const { return bIsLeftAltDown || bIsRightAltDown; }
	bool IsLeftAltDown() const { return bIsLeftAltDown; }
	bool IsRightAltDown() const { return bIsRightAltDown; }
	bool IsCommandDown() const { return bIsLeftCommandDown || bIsRightCommandDown; }
	bool IsLeftCommandDown() const { return bIsLeftCommandDown; }
	bool IsRightCommandDown() const { return bIsRightCommandDown; }
	bool AreCapsLocked() const { return bAreCapsLocked; }
	// Caps lock is left out: a state with only bAreCapsLocked set returns false here.
	bool AnyModifiersDown() const { return IsShiftDown() || IsControlDown() || IsAltDown() || IsCommandDown(); }

private:
	// The defaulted constructor relies on these initializers; without them a plain local variable
	// would hold indeterminate flags.
	bool bIsLeftShiftDown = false;
	bool bIsRightShiftDown = false;
	bool bIsLeftControlDown = false;
	bool bIsRightControlDown = false;
	bool bIsLeftAltDown = false;
	bool bIsRightAltDown = false;
	bool bIsLeftCommandDown = false;
	bool bIsRightCommandDown = false;
	bool bAreCapsLocked = false;
};
