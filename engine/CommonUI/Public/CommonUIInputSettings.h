/*
 * Holds the analog cursor's tuning values as project settings. FCommonAnalogCursor::Initialize
 * copies them, so a later change reaches a cursor only when it is initialized again.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "CommonUIInputSettings.generated.h"

USTRUCT()
struct COMMONUI_API FCommonAnalogCursorSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category="AnalogCursor")
	float CursorAcceleration = 1500.0f;

	UPROPERTY(EditAnywhere, Category="AnalogCursor")
	float CursorMaxSpeed = 2200.0f;

	UPROPERTY(EditAnywhere, Category="AnalogCursor")
	float CursorDeadZone = 0.25f;

	UPROPERTY(EditAnywhere, Category="AnalogCursor")
	float HoverSlowdownFactor = 0.4f;

	// Chooses the cursor mode: accelerated when true, direct when false.
	UPROPERTY(EditAnywhere, Category="AnalogCursor")
	bool bEnableCursorAcceleration = true;
};

// The project's input settings of the user-interface layer; its values live in the class default object.
UCLASS(config=Game, defaultconfig)
class COMMONUI_API UCommonUIInputSettings : public UObject
{
	GENERATED_BODY()

public:
	UCommonUIInputSettings();

	static UCommonUIInputSettings& Get();

	const FCommonAnalogCursorSettings& GetAnalogCursorSettings() const { return AnalogCursorSettings; }

	// Values found in the Game config replace the defaults given in the struct.
	UPROPERTY(config, EditAnywhere, Category="AnalogCursor")
	FCommonAnalogCursorSettings AnalogCursorSettings;
};
