#pragma once

#include "CoreMinimal.h"
#include "CommonInputTypeEnum.h"
#include "Engine/EngineBaseTypes.h"
#include "Framework/Application/AnalogCursor.h"
#include "UObject/WeakObjectPtr.h"

class SWidget;
class UCommonInputSubsystem;
class UCommonUIActionRouterBase;

// The analog cursor of one local player's action router: it moves only while the player uses a
// gamepad and the game viewport has the player's focus without capture.
class COMMONUI_API FCommonAnalogCursor : public FAnalogCursor
{
public:
	explicit FCommonAnalogCursor(const UCommonUIActionRouterBase& InActionRouter);
	virtual ~FCommonAnalogCursor() override;

	// Reads the project's analog-cursor settings and follows the player's input type from here on.
	virtual void Initialize();

	virtual void Tick(const float DeltaTime, FSlateApplication& SlateApp, TSharedRef<ICursor> Cursor) override;
	virtual bool HandleKeyDownEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) override;
	virtual bool HandleKeyUpEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) override;
	virtual bool HandleAnalogInputEvent(FSlateApplication& SlateApp, const FAnalogInputEvent& InAnalogInputEvent) override;

	virtual const TCHAR* GetDebugName() const override { return TEXT("CommonAnalogCursor"); }

	// The widget the game renders into; while none is known the viewport counts as focused. The
	// viewport client hands it over when it makes its widget.
	void SetGameViewportWidget(const TSharedPtr<SWidget>& InViewportWidget) { GameViewportWidget = InViewportWidget; }

	bool IsAnalogMovementEnabled() const { return bIsAnalogMovementEnabled; }
	ECommonInputType GetActiveInputMethod() const { return ActiveInputMethod; }

protected:
	virtual bool ShouldVirtualAcceptSimulateMouseButton(const FKeyEvent& InKeyEvent, EInputEvent InputEvent) const;
	virtual bool IsGameViewportInFocusPathWithoutCapture() const;
	virtual void HandleInputMethodChanged(ECommonInputType NewInputMethod);

	const UCommonUIActionRouterBase& ActionRouter;
	bool bIsAnalogMovementEnabled = false;
	ECommonInputType ActiveInputMethod = ECommonInputType::MouseAndKeyboard;

private:
	TWeakPtr<SWidget> GameViewportWidget;
	// The subsystem that tells this cursor of input-type changes. Whoever holds the cursor may keep it past its
	// router, so the cursor lets go of the subsystem's notification without asking the router.
	TWeakObjectPtr<UCommonInputSubsystem> InputMethodSource;
	FDelegateHandle InputMethodChangedHandle;
};
