#pragma once

#include "CoreMinimal.h"
#include "Framework/Application/IInputProcessor.h"
#include "Framework/Application/SlateUser.h"
#include "GenericPlatform/ICursor.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "InputCoreTypes.h"
#include "Layout/Visibility.h"
#include "Layout/WidgetPath.h"
#include "Types/SlateEnums.h"
#include "Types/SlateVector2.h"

class FGenericWindow;
class SWidget;
class SWindow;

// The user-interface application: its windows, its users, and the routing of input to input
// pre-processors and widgets. One exists between Create and Shutdown; everything runs on the game
// thread.
//
// The stand-in has no platform windowing: windows exist only in Slate, the platform cursor is kept in
// memory, and input arrives through the Process... functions, as the platform layer would deliver it.
class SLATE_API FSlateApplication
{
public:
	static constexpr uint32 CursorPointerIndex = ETouchIndex::CursorPointerIndex;
	static constexpr int32 CursorUserIndex = 0;

	static TSharedRef<FSlateApplication> Create();
	static void Shutdown(bool bShutdownPlatform = true);
	static bool IsInitialized() { return CurrentApplication.IsValid(); }
	static FSlateApplication& Get();

	~FSlateApplication();

	// One frame: time, then the input pre-processors, then the widgets of every shown window, then the
	// windows whose destruction was requested.
	void Tick();
	float GetDeltaTime() const { return static_cast<float>(CurrentTime - LastTickTime); }
	double GetCurrentTime() const { return CurrentTime; }

	TSharedRef<SWindow> AddWindow(TSharedRef<SWindow> InSlateWindow, const bool bShowImmediately = true);
	// While a modal window is open only it takes input. Unless it is a slow-task window this runs
	// frames until the window is destroyed, as the engine's modal loop does.
	void AddModalWindow(TSharedRef<SWindow> InSlateWindow, const TSharedPtr<const SWidget> InParentWidget, bool bSlowTaskWindow = false);
	void RequestDestroyWindow(TSharedRef<SWindow> WindowToDestroy);
	void DestroyWindowImmediately(TSharedRef<SWindow> WindowToDestroy);
	const TArray<TSharedRef<SWindow>> GetTopLevelWindows() const { return SlateWindows; }
	// The windows that accept input: the topmost modal window while one is open, else all of them.
	TArray<TSharedRef<SWindow>> GetInteractiveTopLevelWindows();
	TSharedPtr<SWindow> GetActiveModalWindow() const;

	// The widgets under a screen point, from the window inwards, searching the windows front to back.
	// Unless bIgnoreEnabledStatus, the path ends before the first disabled widget.
	FWidgetPath LocateWindowUnderMouse(UE::Slate::FDeprecateVector2DParameter ScreenspaceMouseCoordinate, const TArray<TSharedRef<SWindow>>& Windows, bool bIgnoreEnabledStatus = false, int32 UserIndex = INDEX_NONE);
	FWidgetPath LocateWidgetInWindow(UE::Slate::FDeprecateVector2DParameter ScreenspaceMouseCoordinate, const TSharedRef<SWindow>& Window, bool bIgnoreEnabledStatus, int32 UserIndex) const;
	bool FindPathToWidget(TSharedRef<const SWidget> InWidget, FWidgetPath& OutWidgetPath, EVisibility VisibilityFilter = EVisibility::Visible);
	TSharedPtr<SWindow> FindWidgetWindow(TSharedRef<const SWidget> InWidget);

	TSharedPtr<FSlateUser> GetUser(int32 UserIndex);
	TSharedPtr<const FSlateUser> GetUser(int32 UserIndex) const;
	TSharedPtr<FSlateUser> GetUser(const FInputEvent& InputEvent) { return GetUser(static_cast<int32>(InputEvent.GetUserIndex())); }
	TSharedRef<FSlateUser> GetCursorUser();
	// Returns the user already registered under the index, if any. Input from an unknown user
	// registers that user as well.
	TSharedRef<FSlateUser> RegisterNewUser(int32 UserIndex);
	void UnregisterUser(int32 UserIndex);
	void ForEachUser(TFunctionRef<void(FSlateUser&)> InPredicate);

	bool SetUserFocus(uint32 UserIndex, const TSharedPtr<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	void SetAllUserFocus(const TSharedPtr<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	bool SetKeyboardFocus(const TSharedPtr<SWidget>& OptionalWidgetToFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	void ClearUserFocus(uint32 UserIndex, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	void ClearAllUserFocus(EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	void ClearKeyboardFocus(EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	TSharedPtr<SWidget> GetUserFocusedWidget(uint32 UserIndex) const;
	TSharedPtr<SWidget> GetKeyboardFocusedWidget() const;

	void ReleaseAllPointerCapture();
	void ReleaseAllPointerCapture(int32 UserIndex);

	UE::Slate::FDeprecateVector2DResult GetCursorPos() const;
	void SetCursorPos(const UE::Slate::FDeprecateVector2DParameter& MouseCoordinate);
	TSharedPtr<ICursor> GetPlatformCursor() const { return PlatformCursor; }
	const TSet<FKey>& GetPressedMouseButtons() const { return PressedMouseButtons; }
	// No platform reports modifier keys here, so none is ever down.
	FModifierKeysState GetModifierKeys() const { return FModifierKeysState(); }
	EUINavigationAction GetNavigationActionFromKey(const FKeyEvent& InKeyEvent) const;

	// Fails for a null processor or one already registered. Index places it in the order; INDEX_NONE
	// or an index past the end appends.
	bool RegisterInputPreProcessor(TSharedPtr<IInputProcessor> InputProcessor, const int32 Index = INDEX_NONE);
	void UnregisterInputPreProcessor(TSharedPtr<IInputProcessor> InputProcessor);
	int32 FindInputPreProcessor(TSharedPtr<IInputProcessor> InputProcessor) const;

	// Input as the platform layer delivers it. Each is offered to the pre-processors first; the
	// result says whether anyone handled it.
	bool ProcessKeyDownEvent(const FKeyEvent& InKeyEvent);
	bool ProcessKeyUpEvent(const FKeyEvent& InKeyEvent);
	bool ProcessAnalogInputEvent(const FAnalogInputEvent& InAnalogInputEvent);
	bool ProcessMouseButtonDownEvent(const TSharedPtr<FGenericWindow>& PlatformWindow, const FPointerEvent& InMouseEvent);
	bool ProcessMouseButtonUpEvent(const FPointerEvent& MouseEvent);
	bool ProcessMouseMoveEvent(const FPointerEvent& MouseEvent, bool bIsSynthetic = false);

private:
	FSlateApplication();

	TSharedRef<FSlateUser> GetOrCreateUser(int32 UserIndex);
	bool SetUserFocus(FSlateUser& User, const FWidgetPath& InFocusPath, EFocusCause InCause);
	void ClearUserFocus(FSlateUser& User, EFocusCause InCause);
	void ProcessReply(const FWidgetPath& CurrentEventPath, const FReply& TheReply, FSlateUser& User, uint32 PointerIndex);
	void UpdateHoverState(FSlateUser& User, const FWidgetPath& WidgetsUnderPointer, const FPointerEvent& PointerEvent);
	FWidgetPath GetPointerEventPath(FSlateUser& User, const FPointerEvent& PointerEvent);
	void ForgetWindow(const SWindow& Window);
	void DestroyRequestedWindows();

	template<typename HandlerType>
	bool OfferToPreProcessors(HandlerType&& Handler);

	static TSharedPtr<FSlateApplication> CurrentApplication;

	TSharedPtr<ICursor> PlatformCursor;
	TArray<TSharedRef<SWindow>> SlateWindows;
	TArray<TSharedRef<SWindow>> ActiveModalWindows;
	TArray<TSharedRef<SWindow>> WindowDestroyQueue;
	TMap<int32, TSharedPtr<FSlateUser>> Users;
	TArray<TSharedPtr<IInputProcessor>> InputPreProcessors;
	TSet<FKey> PressedMouseButtons;
	double CurrentTime = 0.0;
	double LastTickTime = 0.0;
};
