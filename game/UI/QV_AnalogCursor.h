#pragma once

#include "CoreMinimal.h"
#include "Curves/CurveFloat.h"
#include "Input/CommonAnalogCursor.h"

// The game's gamepad cursor: the engine's dead zone and hover slowdown, with the speed shaped by the
// developer settings' response curve in direct mode.
class QUORVANE_API FQV_AnalogCursor : public FCommonAnalogCursor
{
public:
	explicit FQV_AnalogCursor(const UCommonUIActionRouterBase& InActionRouter);
	virtual ~FQV_AnalogCursor() override;

	virtual void Tick(const float DeltaTime, FSlateApplication& SlateApp, TSharedRef<ICursor> Cursor) override;
	virtual void Initialize() override;

protected:
	virtual FVector2D CalculateTickedCursorPosition(const float DeltaTime, FSlateApplication& SlateApp, TSharedRef<FSlateUser> SlateUser) override;
	virtual bool ShouldVirtualAcceptSimulateMouseButton(const FKeyEvent& InKeyEvent, EInputEvent InputEvent) const override;

private:
	FRuntimeFloatCurve AnalogCurve;
};
