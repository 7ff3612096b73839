#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/ICursor.h"
#include "Input/Events.h"
#include "Layout/WidgetPath.h"
#include "Types/SlateVector2.h"

class FSlateApplication;
class SWidget;

// One person at the machine as Slate sees them: their cursor, the widget they focus and the widgets
// that hold their pointers. Created and owned by FSlateApplication.
class SLATE_API FSlateUser : public TSharedFromThis<FSlateUser>
{
public:
	~FSlateUser();

	int32 GetUserIndex() const { return UserIndex; }

	TSharedPtr<SWidget> GetFocusedWidget() const;
	bool SetFocus(const TSharedRef<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	void ClearFocus(EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	bool HasFocus(TSharedPtr<const SWidget> Widget) const;
	bool HasFocusedDescendants(TSharedRef<const SWidget> Widget) const;
	bool IsWidgetInFocusPath(TSharedPtr<const SWidget> Widget) const;
	const FWeakWidgetPath& GetWeakFocusPath() const { return WeakFocusPath; }

	// A captor that has been destroyed no longer holds its capture.
	bool HasAnyCapture() const;
	bool HasCursorCapture() const;
	bool HasCapture(uint32 PointerIndex) const;
	bool DoesWidgetHaveAnyCapture(TSharedPtr<const SWidget> Widget) const;
	bool DoesWidgetHaveCursorCapture(TSharedPtr<const SWidget> Widget) const;
	TSharedPtr<SWidget> GetCursorCaptor() const;
	TSharedPtr<SWidget> GetPointerCaptor(uint32 PointerIndex) const;
	// The widget must be on EventPath or in a window; false, with no capture, otherwise.
	bool SetCursorCaptor(TSharedRef<SWidget> Widget, const FWidgetPath& EventPath);
	bool SetPointerCaptor(uint32 PointerIndex, TSharedRef<SWidget> Widget, const FWidgetPath& EventPath);
	void ReleaseAllCapture();
	void ReleaseCursorCapture();
	void ReleaseCapture(uint32 PointerIndex);

	TSharedPtr<ICursor> GetCursor() const { return Cursor; }
	UE::Slate::FDeprecateVector2DResult GetCursorPosition() const;
	// Where the cursor was when Slate last processed a move of it.
	UE::Slate::FDeprecateVector2DResult GetPreviousCursorPosition() const;
	void SetCursorPosition(int32 PosX, int32 PosY);
	// Cursors sit on whole pixels: the position is rounded down, so that a fraction carried by the
	// caller is never counted twice, on either side of zero.
	void SetCursorPosition(const UE::Slate::FDeprecateVector2DParameter& NewCursorPos);

	bool IsWidgetUnderCursor(TSharedPtr<const SWidget> Widget) const;
	FWeakWidgetPath GetLastWidgetsUnderCursor() const;

private:
	friend class FSlateApplication;

	FSlateUser(int32 InUserIndex, TSharedPtr<ICursor> InCursor);

	FWidgetPath GetCaptorPath(uint32 PointerIndex) const;

	int32 UserIndex;
	TSharedPtr<ICursor> Cursor;
	FWeakWidgetPath WeakFocusPath;
	TMap<uint32, FWeakWidgetPath> PointerCaptorPathsByIndex;
	TMap<uint32, FVector2f> PreviousPointerPositionsByIndex;
	TMap<uint32, FWeakWidgetPath> WidgetsUnderPointerLastEventByIndex;
};
