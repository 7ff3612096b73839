/*
 * Describes how input, mouse capture and mouse lock are set up for a player. The three enums
 * supply the choices and FUIInputConfig combines them with flags for movement, looking and cursor
 * hiding. The action router keeps one such value, compares it with each new one and reads the
 * input mode from it.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "UIActionRouterTypes.generated.h"

UENUM(BlueprintType)
enum class ECommonInputMode : uint8
{
	Menu UMETA(Tooltip="Input goes to the user interface only"),
	Game UMETA(Tooltip="Input goes to the game only"),
	// Unlike the two modes above, this is not limited to one side, and it is the default of a new
	// configuration.
	All,
	MAX UMETA(Hidden),
};

UENUM()
enum class EMouseCaptureMode : uint8
{
	NoCapture,
	CapturePermanently,
	CapturePermanently_IncludingInitialMouseDown,
	CaptureDuringMouseDown,
	CaptureDuringRightMouseDown,
};

UENUM()
enum class EMouseLockMode : uint8
{
	DoNotLock,
	LockOnCapture,
	LockAlways,
	LockInFullscreen,
};

// How a player's input is split between the user interface and the game while a screen is active.
USTRUCT(BlueprintType)
struct COMMONUI_API FUIInputConfig
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="InputConfig")
	bool bIgnoreMoveInput = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="InputConfig")
	bool bIgnoreLookInput = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="InputConfig")
	ECommonInputMode InputMode = ECommonInputMode::All;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="InputConfig")
	EMouseCaptureMode MouseCaptureMode = EMouseCaptureMode::NoCapture;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="InputConfig")
	EMouseLockMode MouseLockMode = EMouseLockMode::DoNotLock;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="InputConfig")
	bool bHideCursorDuringViewportCapture = true;

	// Gives the field defaults: all input, no capture, no lock, and the cursor hidden during
	// capture.
	FUIInputConfig() = default;

	// The lock follows the capture: a permanent capture locks the mouse while it holds.
	FUIInputConfig(ECommonInputMode InInputMode, EMouseCaptureMode InMouseCaptureMode, bool bInHideCursorDuringViewportCapture = true)
		: InputMode(InInputMode)
		, MouseCaptureMode(InMouseCaptureMode)
		, bHideCursorDuringViewportCapture(bInHideCursorDuringViewportCapture)
	{
		// CapturePermanently yields LockOnCapture, while CaptureDuringMouseDown yields DoNotLock.
		// LockAlways and LockInFullscreen never come from here and have to be set on the field
		// afterwards.
		MouseLockMode = (InMouseCaptureMode == EMouseCaptureMode::CapturePermanently || InMouseCaptureMode == EMouseCaptureMode::CapturePermanently_IncludingInitialMouseDown) ? EMouseLockMode::LockOnCapture : EMouseLockMode::DoNotLock;
	}

	ECommonInputMode GetInputMode() const { return InputMode; }
	EMouseCaptureMode GetMouseCaptureMode() const { return MouseCaptureMode; }
	EMouseLockMode GetMouseLockMode() const { return MouseLockMode; }

	bool operator==(const FUIInputConfig& Other) const
	{
		// Compares all six fields. A field added to the struct belongs here too, or the router
		// would take a configuration that differs only in that field for the active one and skip
		// it.
		return bIgnoreMoveInput == Other.bIgnoreMoveInput && bIgnoreLookInput == Other.bIgnoreLookInput && InputMode == Other.InputMode && MouseCaptureMode == Other.MouseCaptureMode && MouseLockMode == Other.MouseLockMode && bHideCursorDuringViewportCapture == Other.bHideCursorDuringViewportCapture;
	}
	bool operator!=(const FUIInputConfig& Other) const { return !(*this == Other); }
};
