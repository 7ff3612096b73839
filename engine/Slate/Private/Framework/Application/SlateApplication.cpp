/*
 * Runs a widget application in memory, with one shared instance that ticks its windows and routes
 * key, analog and mouse events to their widgets. An input event is offered to the pre-processors
 * first. If none takes it, it goes along a path of widgets, from the focused widget, the pointer's
 * captor or a hit test, and the handler's reply is then applied to the user's capture and focus.
 * Window order, the modal stack, the destroy queue and per-user focus, capture and hover are
 * shared by these steps. Handlers may change that state while it is in use, so loops work on
 * copies and state is stored before the widgets concerned are told.
 */
#include "Framework/Application/SlateApplication.h"

#include "Framework/Application/HeadlessCursor.h"
#include "HAL/PlatformTime.h"
#include "Widgets/SWidget.h"
#include "Widgets/SWindow.h"

// Owns the application between Create and Shutdown and is null outside that span. Code that may
// run handlers takes its own copy, because a handler can call Shutdown and drop this reference.
TSharedPtr<FSlateApplication> FSlateApplication::CurrentApplication;

namespace
{
	// A long stall (a breakpoint, a blocking load) would otherwise reach the widgets as one huge step.
	constexpr double MaxQuantumBeforeClamp = 1.0 / 8.0;

	// The hit test that a paint pass's hit-test grid would answer: the widget drawn last under the
	// point, with every widget above it. Children are drawn after their parent and later siblings
	// over earlier ones, so the search runs children first, last child first.
	bool HitTestWidget(const FArrangedWidget& Candidate, const FVector2f& Point, FArrangedChildren& OutPath)
	{
		// Hidden and collapsed widgets cut off their whole subtree here, before any child is
		// looked at.
		const EVisibility Visibility = Candidate.Widget->GetVisibility();
		if (!Visibility.IsVisible())
		{
			return false;
		}

		// Added before the descent so that a hit deeper down leaves the path in order from window
		// to leaf. Each failed branch takes its own entry off again, which leaves OutPath as the
		// caller passed it.
		OutPath.AddWidget(EVisibility::Visible, Candidate);
		// Being hit and letting children be hit are separate. A self-invisible panel still has its
		// children searched but cannot be the leaf itself, while a widget that is wholly hit-test
		// invisible skips both tests.
		if (Visibility.AreChildrenHitTestVisible())
		{
			FArrangedChildren Children(EVisibility::Visible);
			Candidate.Widget->ArrangeChildren(Candidate.Geometry, Children);
			// With overlapping siblings A and B arranged in that order under a panel, B is tried
			// first. If both contain the point the path ends in B, and A is not visited.
			for (int32 Index = Children.Num() - 1; Index >= 0; --Index)
			{
				if (HitTestWidget(Children[Index], Point, OutPath))
				{
					return true;
				}
			}
		}
		// The widget's own bounds are tested only after its children fail, so a child that sticks
		// out of its parent can still be hit, with the parent in the path although the point is
		// outside it.
		if (Visibility.IsHitTestVisible() && Candidate.Geometry.IsUnderLocation(Point))
		{
			return true;
		}
		OutPath.Remove(OutPath.Num() - 1);
		return false;
	}

	// Depth-first search for one widget by identity, which builds the path in the same
	// push-and-pop way as HitTestWidget. Position plays no part, and VisibilityFilter decides
	// which children are followed.
	bool SearchForWidget(const FArrangedWidget& Candidate, const SWidget& Target, EVisibility VisibilityFilter, FArrangedChildren& OutPath)
	{
		// Passed as Visible whatever its real visibility is, so the path's filter does not drop
		// it. Children were already filtered when their parent arranged them, and the root window
		// is not filtered at all.
		OutPath.AddWidget(EVisibility::Visible, Candidate);
		if (Candidate.GetWidgetPtr() == &Target)
		{
			return true;
		}

		FArrangedChildren Children(VisibilityFilter);
		Candidate.Widget->ArrangeChildren(Candidate.Geometry, Children);
		for (const FArrangedWidget& Child : Children)
		{
			if (SearchForWidget(Child, Target, VisibilityFilter, OutPath))
			{
				return true;
			}
		}
		OutPath.Remove(OutPath.Num() - 1);
		return false;
	}

	// Bubbles an event from the innermost widget of the path outwards until one handles it.
	template<typename HandlerType>
	FReply RouteBubble(const FWidgetPath& Path, HandlerType&& Handler)
	{
		// The path holds strong references, so its widgets outlive the loop even if a handler
		// removes them from their window.
		for (int32 Index = Path.Widgets.Num() - 1; Index >= 0; --Index)
		{
			const FReply Reply = Handler(Path.Widgets[Index]);
			if (Reply.IsEventHandled())
			{
				return Reply;
			}
		}
		// A fresh reply, so a capture or focus request attached to an unhandled reply is dropped.
		// An empty path also ends here.
		return FReply::Unhandled();
	}
}

// The instance must be stored before the cursor user is registered through it. A second call
// without a Shutdown in between fails the check.
TSharedRef<FSlateApplication> FSlateApplication::Create()
{
	checkf(!IsInitialized(), TEXT("The Slate application already exists"));
	CurrentApplication = TSharedPtr<FSlateApplication>(new FSlateApplication());
	CurrentApplication->RegisterNewUser(CursorUserIndex);
	return CurrentApplication.ToSharedRef();
}

// Moves the shared pointer into a local first, so Get already fails while the lists are being
// emptied, and a repeated call returns early. The object itself goes when the last holder lets go,
// which may be a Tick further up the stack.
void FSlateApplication::Shutdown(bool bShutdownPlatform)
{
	if (!CurrentApplication.IsValid())
	{
		return;
	}
	// Emptied here, not only in the destructor: a frame or modal loop that is still running keeps the
	// application alive until it returns, and must find nothing left to run.
	const TSharedPtr<FSlateApplication> Application = MoveTemp(CurrentApplication);
	Application->InputPreProcessors.Empty();
	// This is what ends a running AddModalWindow loop: its window is no longer in the stack, so
	// the loop condition fails.
	Application->ActiveModalWindows.Empty();
	Application->WindowDestroyQueue.Empty();
	Application->SlateWindows.Empty();
	Application->Users.Empty();
}

FSlateApplication& FSlateApplication::Get()
{
	checkf(IsInitialized(), TEXT("The Slate application has not been created"));
	return *CurrentApplication;
}

FSlateApplication::FSlateApplication()
	: PlatformCursor(MakeShared<FHeadlessCursor>())
{
	// Both times start equal, so the first Tick measures its step from construction and not from
	// zero.
	CurrentTime = FPlatformTime::Seconds();
	LastTickTime = CurrentTime;
}

FSlateApplication::~FSlateApplication() = default;

// Advances one frame: the clock, then the pre-processors, then the visible windows, then the
// pending window destruction.
void FSlateApplication::Tick()
{
	const TSharedPtr<FSlateApplication> KeepAlive = CurrentApplication;

	LastTickTime = CurrentTime;
	CurrentTime = FPlatformTime::Seconds();
	if (CurrentTime - LastTickTime > MaxQuantumBeforeClamp)
	{
		// Moves the start of the step forward instead of holding the clock back, so CurrentTime
		// stays real time. If the last frame was at 10.0 and it is now 12.0, LastTickTime becomes
		// 11.875 and the step is 0.125 seconds.
		LastTickTime = CurrentTime - MaxQuantumBeforeClamp;
	}
	const float DeltaTime = GetDeltaTime();

	// Iterates over a copy because a processor may register or unregister others from its Tick.
	// The check against the live list skips removed ones, and added ones wait until the next
	// frame.
	const TArray<TSharedPtr<IInputProcessor>> PreProcessors = InputPreProcessors;
	for (const TSharedPtr<IInputProcessor>& PreProcessor : PreProcessors)
	{
		if (InputPreProcessors.Contains(PreProcessor))
		{
			PreProcessor->Tick(DeltaTime, *this, PlatformCursor.ToSharedRef());
		}
	}

	const TArray<TSharedRef<SWindow>> Windows = SlateWindows;
	for (const TSharedRef<SWindow>& Window : Windows)
	{
		// A widget ticked earlier in this pass may have destroyed or hidden a later window, so
		// both conditions are tested just before use.
		if (Window->IsVisible() && SlateWindows.Contains(Window))
		{
			Window->TickWidgetsRecursively(Window->GetWindowGeometryInScreen(), CurrentTime, DeltaTime);
		}
	}

	// Last in the frame, so that a window queued during the ticks above goes in this same frame
	// but not while its own widgets are still running.
	DestroyRequestedWindows();
}

TSharedRef<SWindow> FSlateApplication::AddWindow(TSharedRef<SWindow> InSlateWindow, const bool bShowImmediately)
{
	// The order of this list is the stacking order for hit tests, with the last window on top.
	// Adding a window that is already present leaves its place unchanged.
	SlateWindows.AddUnique(InSlateWindow);
	if (bShowImmediately)
	{
		InSlateWindow->ShowWindow();
	}
	return InSlateWindow;
}

// Puts the window on top of the modal stack and, unless it is a slow-task window, blocks until it
// leaves that stack. A slow-task window returns at once and stays modal until it is destroyed.
void FSlateApplication::AddModalWindow(TSharedRef<SWindow> InSlateWindow, const TSharedPtr<const SWidget> InParentWidget, bool bSlowTaskWindow)
{
	// The parent only places a platform window over its owner; there are no platform windows here.
	const TSharedPtr<FSlateApplication> KeepAlive = CurrentApplication;
	InSlateWindow->SetAsModalWindow();
	// Has to come before the focus change, since focus is given by searching SlateWindows for the
	// widget.
	AddWindow(InSlateWindow, true);
	// Remove followed by Add brings a window that is already modal to the top without listing it
	// twice.
	ActiveModalWindows.Remove(InSlateWindow);
	ActiveModalWindows.Add(InSlateWindow);
	// A captured pointer bypasses the hit test and with it the modal restriction, so an old
	// capture would go on feeding a widget outside the modal window.
	ReleaseAllPointerCapture();
	SetAllUserFocus(InSlateWindow, EFocusCause::SetDirectly);

	if (!bSlowTaskWindow)
	{
		// Tick empties the destroy queue, so a RequestDestroyWindow made from inside the frame
		// ends the loop. DestroyWindowImmediately and Shutdown end it as well.
		while (ActiveModalWindows.Contains(InSlateWindow))
		{
			Tick();
		}
	}
}

// Only queues the window, which lets a widget ask for its own window to be destroyed from within a
// handler. Repeated requests collapse into one.
void FSlateApplication::RequestDestroyWindow(TSharedRef<SWindow> WindowToDestroy)
{
	WindowDestroyQueue.AddUnique(WindowToDestroy);
}

// Takes the window out of all three lists before hiding it and telling its widgets. Should one of
// their handlers destroy the same window again, the removal from SlateWindows finds nothing and
// the call ends there.
void FSlateApplication::DestroyWindowImmediately(TSharedRef<SWindow> WindowToDestroy)
{
	WindowDestroyQueue.Remove(WindowToDestroy);
	ActiveModalWindows.Remove(WindowToDestroy);
	if (SlateWindows.Remove(WindowToDestroy) > 0)
	{
		WindowToDestroy->HideWindow();
		ForgetWindow(*WindowToDestroy);
	}
}

void FSlateApplication::DestroyRequestedWindows()
{
	// Reads the queue afresh on each pass, so windows that are requested by handlers during the
	// destruction are handled too.
	while (WindowDestroyQueue.Num() > 0)
	{
		// The window is passed by value, and that copy keeps it alive once the call has removed
		// this entry from the queue. The removal is also what lets the loop end.
		DestroyWindowImmediately(WindowDestroyQueue[0]);
	}
}

// Goes through the users and drops whatever each one still has in the window: focus, then
// captures, then hover. Focus and hover losses are reported to the widgets by events.
void FSlateApplication::ForgetWindow(const SWindow& Window)
{
	// Nothing of a destroyed window keeps focus, capture or hover.
	TArray<TSharedPtr<FSlateUser>> AllUsers;
	// Copied because the focus and leave handlers called below may register or unregister users.
	for (const auto& Pair : Users)
	{
		AllUsers.Add(Pair.Value);
	}
	for (const TSharedPtr<FSlateUser>& User : AllUsers)
	{
		if (User->WeakFocusPath.Window.HasSameObject(&Window))
		{
			ClearUserFocus(*User, EFocusCause::Cleared);
		}

		// Keys are gathered first and released afterwards, since releasing a capture while walking
		// the map of captors would change it under the loop. The hover map gets the same
		// treatment.
		TArray<uint32> CapturedPointers;
		for (const auto& Pair : User->PointerCaptorPathsByIndex)
		{
			if (Pair.Value.Window.HasSameObject(&Window))
			{
				CapturedPointers.Add(Pair.Key);
			}
		}
		for (const uint32 PointerIndex : CapturedPointers)
		{
			User->ReleaseCapture(PointerIndex);
		}

		TArray<uint32> HoveringPointers;
		for (const auto& Pair : User->WidgetsUnderPointerLastEventByIndex)
		{
			if (Pair.Value.Window.HasSameObject(&Window))
			{
				HoveringPointers.Add(Pair.Key);
			}
		}
		for (const uint32 PointerIndex : HoveringPointers)
		{
			const FWeakWidgetPath Hovered = User->WidgetsUnderPointerLastEventByIndex.FindRef(PointerIndex);
			// Removed before the leave events go out, so a handler that causes another pointer
			// move does not find the old path and send the same leaves twice.
			User->WidgetsUnderPointerLastEventByIndex.Remove(PointerIndex);
			const FVector2f Position = User->GetCursorPosition();
			// No platform event lies behind this one. The current and last positions are equal,
			// which makes the movement zero, and it carries no pressed or effecting button.
			const FPointerEvent LeaveEvent(static_cast<uint32>(User->GetUserIndex()), PointerIndex, Position, Position, TSet<FKey>(), EKeys::Invalid, 0.0f, GetModifierKeys());
			for (int32 Index = Hovered.Widgets.Num() - 1; Index >= 0; --Index)
			{
				// The path holds its widgets weakly, so those that are already gone are skipped.
				if (const TSharedPtr<SWidget> Widget = Hovered.Widgets[Index].Pin())
				{
					Widget->OnMouseLeave(LeaveEvent);
				}
			}
		}
	}
}

// While a modal window is open, it alone can be hit. If B is opened over modal A, only B is
// returned, and A takes its place again once B is destroyed.
TArray<TSharedRef<SWindow>> FSlateApplication::GetInteractiveTopLevelWindows()
{
	if (ActiveModalWindows.Num() > 0)
	{
		return TArray<TSharedRef<SWindow>>{ActiveModalWindows.Last()};
	}
	return SlateWindows;
}

TSharedPtr<SWindow> FSlateApplication::GetActiveModalWindow() const
{
	return ActiveModalWindows.Num() > 0 ? TSharedPtr<SWindow>(ActiveModalWindows.Last()) : nullptr;
}

FWidgetPath FSlateApplication::LocateWindowUnderMouse(UE::Slate::FDeprecateVector2DParameter ScreenspaceMouseCoordinate, const TArray<TSharedRef<SWindow>>& Windows, bool bIgnoreEnabledStatus, int32 UserIndex)
{
	// Searches from the topmost window down. A window that yields no path, for instance because
	// the point touches nothing hit-testable in it, lets the search go on to the windows below.
	for (int32 Index = Windows.Num() - 1; Index >= 0; --Index)
	{
		FWidgetPath Path = LocateWidgetInWindow(ScreenspaceMouseCoordinate, Windows[Index], bIgnoreEnabledStatus, UserIndex);
		if (Path.IsValid())
		{
			return Path;
		}
	}
	return FWidgetPath();
}

FWidgetPath FSlateApplication::LocateWidgetInWindow(UE::Slate::FDeprecateVector2DParameter ScreenspaceMouseCoordinate, const TSharedRef<SWindow>& Window, bool bIgnoreEnabledStatus, int32 UserIndex) const
{
	// Cheap rejection before the widget tree is arranged, which the hit test does anew on each
	// call.
	if (!Window->IsVisible() || !Window->IsScreenspaceMouseWithin(ScreenspaceMouseCoordinate))
	{
		return FWidgetPath();
	}

	FArrangedChildren Path(EVisibility::Visible);
	if (!HitTestWidget(FArrangedWidget(Window, Window->GetWindowGeometryInScreen()), ScreenspaceMouseCoordinate, Path))
	{
		return FWidgetPath();
	}

	// A disabled widget and everything inside it take no pointer input.
	if (!bIgnoreEnabledStatus)
	{
		for (int32 Index = 0; Index < Path.Num(); ++Index)
		{
			if (!Path[Index].Widget->IsEnabled())
			{
				// Cuts from the outermost disabled widget. For window, panel, disabled button,
				// text the cut is at index 2 and leaves window, panel, so the event goes to the
				// panel.
				Path.Remove(Index, Path.Num() - Index);
				break;
			}
		}
	}
	// A disabled window is cut at index 0 and leaves nothing, which is reported as an invalid
	// path.
	return Path.Num() > 0 ? FWidgetPath(Window, Path) : FWidgetPath();
}

// Arranges and walks the windows' trees until the widget turns up, so the cost grows with the
// number of widgets. Modal windows do not limit the search. On failure OutWidgetPath is reset, so
// no earlier path survives in it.
bool FSlateApplication::FindPathToWidget(TSharedRef<const SWidget> InWidget, FWidgetPath& OutWidgetPath, EVisibility VisibilityFilter)
{
	for (const TSharedRef<SWindow>& Window : SlateWindows)
	{
		FArrangedChildren Path(VisibilityFilter);
		if (SearchForWidget(FArrangedWidget(Window, Window->GetWindowGeometryInScreen()), InWidget.Get(), VisibilityFilter, Path))
		{
			OutWidgetPath = FWidgetPath(Window, Path);
			return true;
		}
	}
	OutWidgetPath = FWidgetPath();
	return false;
}

TSharedPtr<SWindow> FSlateApplication::FindWidgetWindow(TSharedRef<const SWidget> InWidget)
{
	FWidgetPath Path;
	// The All filter lets a widget be found even if it or a parent is hidden or collapsed.
	return FindPathToWidget(InWidget, Path, EVisibility::All) ? Path.TopLevelWindow : nullptr;
}

TSharedPtr<FSlateUser> FSlateApplication::GetUser(int32 UserIndex)
{
	// An unknown index gives null and, unlike GetOrCreateUser, adds no user.
	return Users.FindRef(UserIndex);
}

TSharedPtr<const FSlateUser> FSlateApplication::GetUser(int32 UserIndex) const
{
	return Users.FindRef(UserIndex);
}

TSharedRef<FSlateUser> FSlateApplication::GetCursorUser()
{
	return GetOrCreateUser(CursorUserIndex);
}

// Returns the existing user unchanged if the index is taken, which is why GetOrCreateUser can
// simply forward to it.
TSharedRef<FSlateUser> FSlateApplication::RegisterNewUser(int32 UserIndex)
{
	checkf(UserIndex >= 0, TEXT("A Slate user needs an index of zero or more, not %d"), UserIndex);
	if (const TSharedPtr<FSlateUser>* Existing = Users.Find(UserIndex))
	{
		return Existing->ToSharedRef();
	}
	// Only the cursor user moves the platform cursor; every other user gets a virtual one.
	const TSharedPtr<ICursor> UserCursor = UserIndex == CursorUserIndex ? PlatformCursor : TSharedPtr<ICursor>(MakeShared<FHeadlessCursor>());
	const TSharedPtr<FSlateUser> User(new FSlateUser(UserIndex, UserCursor));
	Users.Add(UserIndex, User);
	return User.ToSharedRef();
}

void FSlateApplication::UnregisterUser(int32 UserIndex)
{
	// The cursor user stays for the life of the application, since GetCursorUser and the keyboard
	// focus functions work through its index.
	if (UserIndex == CursorUserIndex)
	{
		return;
	}
	if (const TSharedPtr<FSlateUser> User = Users.FindRef(UserIndex))
	{
		User->ReleaseAllCapture();
		Users.Remove(UserIndex);
	}
}

void FSlateApplication::ForEachUser(TFunctionRef<void(FSlateUser&)> InPredicate)
{
	// The copy keeps each user alive through its call, even if the predicate unregisters it. Users
	// that are added meanwhile are not visited.
	TArray<TSharedPtr<FSlateUser>> AllUsers;
	for (const auto& Pair : Users)
	{
		AllUsers.Add(Pair.Value);
	}
	for (const TSharedPtr<FSlateUser>& User : AllUsers)
	{
		InPredicate(*User);
	}
}

TSharedRef<FSlateUser> FSlateApplication::GetOrCreateUser(int32 UserIndex)
{
	return RegisterNewUser(UserIndex);
}

bool FSlateApplication::SetUserFocus(uint32 UserIndex, const TSharedPtr<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging)
{
	// Checked before the cast: a larger value would turn negative as int32 and fail the check in
	// RegisterNewUser. The event functions guard their user index in the same way.
	if (UserIndex > static_cast<uint32>(TNumericLimits<int32>::Max()))
	{
		return false;
	}
	const TSharedRef<FSlateUser> User = GetOrCreateUser(static_cast<int32>(UserIndex));
	// A null widget is a request to clear the focus and counts as success, while a widget that is
	// in none of the windows fails and leaves the focus where it was.
	if (!WidgetToFocus.IsValid())
	{
		ClearUserFocus(*User, ReasonFocusIsChanging);
		return true;
	}
	FWidgetPath Path;
	if (!FindPathToWidget(WidgetToFocus.ToSharedRef(), Path))
	{
		return false;
	}
	return SetUserFocus(*User, Path, ReasonFocusIsChanging);
}

// Moves the focus to the last widget of the path. The new path is stored first, then the old
// widget is told, then the new one, so both handlers already see the new state.
bool FSlateApplication::SetUserFocus(FSlateUser& User, const FWidgetPath& InFocusPath, EFocusCause InCause)
{
	if (!InFocusPath.IsValid())
	{
		ClearUserFocus(User, InCause);
		return true;
	}

	const TSharedPtr<SWidget> OldFocus = User.GetFocusedWidget();
	const TSharedRef<SWidget> NewFocus = InFocusPath.GetLastWidget();
	User.WeakFocusPath = FWeakWidgetPath(InFocusPath);
	// The path has been replaced even when the widget is the same, since its parents may have
	// changed. No events are sent in that case.
	if (OldFocus == NewFocus)
	{
		return true;
	}

	const FFocusEvent FocusEvent(InCause, static_cast<uint32>(User.GetUserIndex()));
	if (OldFocus.IsValid())
	{
		OldFocus->OnFocusLost(FocusEvent);
		// The old widget may have sent the focus elsewhere; that request stands.
		if (User.GetFocusedWidget() != NewFocus)
		{
			return true;
		}
	}
	const FReply Reply = NewFocus->OnFocusReceived(InFocusPath.Widgets.Last().Geometry, FocusEvent);
	// The new widget may pass the focus on or capture the pointer through its reply. A focus event
	// has no pointer of its own, so the cursor's index is used.
	ProcessReply(InFocusPath, Reply, User, CursorPointerIndex);
	return true;
}

void FSlateApplication::SetAllUserFocus(const TSharedPtr<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging)
{
	// Goes through the user index so that the path is searched again for each user; the focus
	// handlers of an earlier user may have changed the tree.
	ForEachUser([this, &WidgetToFocus, ReasonFocusIsChanging](FSlateUser& User) { SetUserFocus(static_cast<uint32>(User.GetUserIndex()), WidgetToFocus, ReasonFocusIsChanging); });
}

bool FSlateApplication::SetKeyboardFocus(const TSharedPtr<SWidget>& OptionalWidgetToFocus, EFocusCause ReasonFocusIsChanging)
{
	return SetUserFocus(static_cast<uint32>(CursorUserIndex), OptionalWidgetToFocus, ReasonFocusIsChanging);
}

void FSlateApplication::ClearUserFocus(uint32 UserIndex, EFocusCause ReasonFocusIsChanging)
{
	if (UserIndex <= static_cast<uint32>(TNumericLimits<int32>::Max()))
	{
		if (const TSharedPtr<FSlateUser> User = GetUser(static_cast<int32>(UserIndex)))
		{
			ClearUserFocus(*User, ReasonFocusIsChanging);
		}
	}
}

void FSlateApplication::ClearUserFocus(FSlateUser& User, EFocusCause InCause)
{
	const TSharedPtr<SWidget> OldFocus = User.GetFocusedWidget();
	// Cleared before the event is sent, so the widget that lost the focus sees none, and a focus
	// it sets from its handler is not wiped afterwards.
	User.WeakFocusPath = FWeakWidgetPath();
	if (OldFocus.IsValid())
	{
		OldFocus->OnFocusLost(FFocusEvent(InCause, static_cast<uint32>(User.GetUserIndex())));
	}
}

void FSlateApplication::ClearAllUserFocus(EFocusCause ReasonFocusIsChanging)
{
	ForEachUser([this, ReasonFocusIsChanging](FSlateUser& User) { ClearUserFocus(User, ReasonFocusIsChanging); });
}

void FSlateApplication::ClearKeyboardFocus(EFocusCause ReasonFocusIsChanging)
{
	ClearUserFocus(static_cast<uint32>(CursorUserIndex), ReasonFocusIsChanging);
}

TSharedPtr<SWidget> FSlateApplication::GetUserFocusedWidget(uint32 UserIndex) const
{
	if (UserIndex > static_cast<uint32>(TNumericLimits<int32>::Max()))
	{
		return nullptr;
	}
	const TSharedPtr<const FSlateUser> User = GetUser(static_cast<int32>(UserIndex));
	return User.IsValid() ? User->GetFocusedWidget() : nullptr;
}

TSharedPtr<SWidget> FSlateApplication::GetKeyboardFocusedWidget() const
{
	return GetUserFocusedWidget(static_cast<uint32>(CursorUserIndex));
}

void FSlateApplication::ReleaseAllPointerCapture()
{
	ForEachUser([](FSlateUser& User) { User.ReleaseAllCapture(); });
}

void FSlateApplication::ReleaseAllPointerCapture(int32 UserIndex)
{
	if (const TSharedPtr<FSlateUser> User = GetUser(UserIndex))
	{
		User->ReleaseAllCapture();
	}
}

UE::Slate::FDeprecateVector2DResult FSlateApplication::GetCursorPos() const
{
	// RegisterNewUser hands this same cursor to the cursor user, so a position that user sets on
	// it is the one read here.
	return FVector2f(PlatformCursor->GetPosition());
}

void FSlateApplication::SetCursorPos(const UE::Slate::FDeprecateVector2DParameter& MouseCoordinate)
{
	GetCursorUser()->SetCursorPosition(MouseCoordinate);
}

EUINavigationAction FSlateApplication::GetNavigationActionFromKey(const FKeyEvent& InKeyEvent) const
{
	const FKey Key = InKeyEvent.GetKey();
	if (Key == EKeys::Enter || Key == EKeys::SpaceBar || Key == EKeys::Virtual_Accept)
	{
		return EUINavigationAction::Accept;
	}
	if (Key == EKeys::Escape || Key == EKeys::Virtual_Back)
	{
		return EUINavigationAction::Back;
	}
	return EUINavigationAction::Invalid;
}

// Order matters, because an earlier processor can consume an event before later ones see it. With
// two registered, index 0 goes first, 1 goes between them, and a negative index or 2 and above
// goes last. Null and duplicates are refused.
bool FSlateApplication::RegisterInputPreProcessor(TSharedPtr<IInputProcessor> InputProcessor, const int32 Index)
{
	if (!InputProcessor.IsValid() || InputPreProcessors.Contains(InputProcessor))
	{
		return false;
	}
	if (Index < 0 || Index >= InputPreProcessors.Num())
	{
		InputPreProcessors.Add(InputProcessor);
	}
	else
	{
		InputPreProcessors.Insert(InputProcessor, Index);
	}
	return true;
}

void FSlateApplication::UnregisterInputPreProcessor(TSharedPtr<IInputProcessor> InputProcessor)
{
	InputPreProcessors.Remove(InputProcessor);
}

int32 FSlateApplication::FindInputPreProcessor(TSharedPtr<IInputProcessor> InputProcessor) const
{
	// Gives INDEX_NONE if the processor is not registered.
	return InputPreProcessors.Find(InputProcessor);
}

template<typename HandlerType>
bool FSlateApplication::OfferToPreProcessors(HandlerType&& Handler)
{
	// A processor may register or unregister processors while it handles the event; one that is
	// removed before its turn does not get it.
	const TArray<TSharedPtr<IInputProcessor>> PreProcessors = InputPreProcessors;
	for (const TSharedPtr<IInputProcessor>& PreProcessor : PreProcessors)
	{
		if (InputPreProcessors.Contains(PreProcessor) && Handler(*PreProcessor))
		{
			return true;
		}
	}
	return false;
}

// Applies what a handler asked for, capture before focus. A new captor takes precedence over a
// release in the same reply, and likewise a focus recipient over a focus release.
void FSlateApplication::ProcessReply(const FWidgetPath& CurrentEventPath, const FReply& TheReply, FSlateUser& User, uint32 PointerIndex)
{
	if (TheReply.GetMouseCaptor().IsValid())
	{
		User.SetPointerCaptor(PointerIndex, TheReply.GetMouseCaptor().ToSharedRef(), CurrentEventPath);
	}
	else if (TheReply.ShouldReleaseMouse())
	{
		User.ReleaseCapture(PointerIndex);
	}

	if (TheReply.GetUserFocusRecepient().IsValid())
	{
		if (TheReply.AffectsAllUsers())
		{
			SetAllUserFocus(TheReply.GetUserFocusRecepient(), TheReply.GetFocusCause());
		}
		else
		{
			SetUserFocus(static_cast<uint32>(User.GetUserIndex()), TheReply.GetUserFocusRecepient(), TheReply.GetFocusCause());
		}
	}
	else if (TheReply.ShouldReleaseUserFocus())
	{
		if (TheReply.AffectsAllUsers())
		{
			ClearAllUserFocus(TheReply.GetFocusCause());
		}
		else
		{
			ClearUserFocus(User, TheReply.GetFocusCause());
		}
	}
}

// Returns the captor's path, or an invalid one if the pointer is not captured, which tells the
// caller to use a hit test.
FWidgetPath FSlateApplication::GetPointerEventPath(FSlateUser& User, const FPointerEvent& PointerEvent)
{
	const uint32 PointerIndex = PointerEvent.GetPointerIndex();
	if (const TSharedPtr<SWidget> Captor = User.GetPointerCaptor(PointerIndex))
	{
		FWidgetPath CaptorPath = User.GetCaptorPath(PointerIndex);
		// Rebuilding the weak path can stop short when a widget has left its parent. The last
		// widget is then no longer the captor, and the path must not be used.
		if (CaptorPath.IsValid() && CaptorPath.GetLastWidget() == Captor)
		{
			return CaptorPath;
		}
		// The captor has left the widget tree: the capture goes with it.
		User.ReleaseCapture(PointerIndex);
	}
	return FWidgetPath();
}

bool FSlateApplication::ProcessKeyDownEvent(const FKeyEvent& InKeyEvent)
{
	// Keeps this object alive until the function returns, even if a processor or widget calls
	// Shutdown. The other input event functions hold the same reference.
	const TSharedPtr<FSlateApplication> KeepAlive = CurrentApplication;
	if (InKeyEvent.GetUserIndex() > static_cast<uint32>(TNumericLimits<int32>::Max()))
	{
		return false;
	}
	const TSharedRef<FSlateUser> User = GetOrCreateUser(static_cast<int32>(InKeyEvent.GetUserIndex()));
	if (OfferToPreProcessors([this, &InKeyEvent](IInputProcessor& PreProcessor) { return PreProcessor.HandleKeyDownEvent(*this, InKeyEvent); }))
	{
		return true;
	}

	// Resolved after the pre-processors have run, because one of them may have moved the focus.
	// Without a focused widget the path is empty, nothing handles the key and the result is false.
	const FWidgetPath FocusPath = User->WeakFocusPath.ToWidgetPath();
	const FReply Reply = RouteBubble(FocusPath, [&InKeyEvent](const FArrangedWidget& Target) { return Target.Widget->OnKeyDown(Target.Geometry, InKeyEvent); });
	ProcessReply(FocusPath, Reply, *User, CursorPointerIndex);
	return Reply.IsEventHandled();
}

bool FSlateApplication::ProcessKeyUpEvent(const FKeyEvent& InKeyEvent)
{
	const TSharedPtr<FSlateApplication> KeepAlive = CurrentApplication;
	if (InKeyEvent.GetUserIndex() > static_cast<uint32>(TNumericLimits<int32>::Max()))
	{
		return false;
	}
	const TSharedRef<FSlateUser> User = GetOrCreateUser(static_cast<int32>(InKeyEvent.GetUserIndex()));
	if (OfferToPreProcessors([this, &InKeyEvent](IInputProcessor& PreProcessor) { return PreProcessor.HandleKeyUpEvent(*this, InKeyEvent); }))
	{
		return true;
	}

	const FWidgetPath FocusPath = User->WeakFocusPath.ToWidgetPath();
	const FReply Reply = RouteBubble(FocusPath, [&InKeyEvent](const FArrangedWidget& Target) { return Target.Widget->OnKeyUp(Target.Geometry, InKeyEvent); });
	ProcessReply(FocusPath, Reply, *User, CursorPointerIndex);
	return Reply.IsEventHandled();
}

bool FSlateApplication::ProcessAnalogInputEvent(const FAnalogInputEvent& InAnalogInputEvent)
{
	const TSharedPtr<FSlateApplication> KeepAlive = CurrentApplication;
	if (InAnalogInputEvent.GetUserIndex() > static_cast<uint32>(TNumericLimits<int32>::Max()))
	{
		return false;
	}
	const TSharedRef<FSlateUser> User = GetOrCreateUser(static_cast<int32>(InAnalogInputEvent.GetUserIndex()));
	if (OfferToPreProcessors([this, &InAnalogInputEvent](IInputProcessor& PreProcessor) { return PreProcessor.HandleAnalogInputEvent(*this, InAnalogInputEvent); }))
	{
		return true;
	}

	const FWidgetPath FocusPath = User->WeakFocusPath.ToWidgetPath();
	const FReply Reply = RouteBubble(FocusPath, [&InAnalogInputEvent](const FArrangedWidget& Target) { return Target.Widget->OnAnalogValueChanged(Target.Geometry, InAnalogInputEvent); });
	ProcessReply(FocusPath, Reply, *User, CursorPointerIndex);
	return Reply.IsEventHandled();
}

bool FSlateApplication::ProcessMouseButtonDownEvent(const TSharedPtr<FGenericWindow>& PlatformWindow, const FPointerEvent& InMouseEvent)
{
	const TSharedPtr<FSlateApplication> KeepAlive = CurrentApplication;
	if (InMouseEvent.GetUserIndex() > static_cast<uint32>(TNumericLimits<int32>::Max()))
	{
		return false;
	}
	const TSharedRef<FSlateUser> User = GetOrCreateUser(static_cast<int32>(InMouseEvent.GetUserIndex()));
	if (User->GetUserIndex() == CursorUserIndex && InMouseEvent.GetEffectingButton().IsValid())
	{
		// Recorded before the pre-processors can consume the press, so the set of held buttons
		// stays right either way.
		PressedMouseButtons.Add(InMouseEvent.GetEffectingButton());
	}
	if (OfferToPreProcessors([this, &InMouseEvent](IInputProcessor& PreProcessor) { return PreProcessor.HandleMouseButtonDownEvent(*this, InMouseEvent); }))
	{
		return true;
	}

	const uint32 PointerIndex = InMouseEvent.GetPointerIndex();
	const FWidgetPath CaptorPath = GetPointerEventPath(*User, InMouseEvent);
	// The captor alone gets the event: it does not bubble to the parents, and the click does not
	// move the focus.
	if (CaptorPath.IsValid())
	{
		const FArrangedWidget& Captor = CaptorPath.Widgets.Last();
		const FReply Reply = Captor.Widget->OnMouseButtonDown(Captor.Geometry, InMouseEvent);
		ProcessReply(CaptorPath, Reply, *User, PointerIndex);
		return Reply.IsEventHandled();
	}

	// Remembered so that a focus change made directly inside a handler can be told apart from a
	// click that left the focus alone.
	const TSharedPtr<SWidget> PreviouslyFocused = User->GetFocusedWidget();
	const FWidgetPath UnderCursor = LocateWindowUnderMouse(InMouseEvent.GetScreenSpacePosition(), GetInteractiveTopLevelWindows(), false, User->GetUserIndex());
	const FReply Reply = RouteBubble(UnderCursor, [&InMouseEvent](const FArrangedWidget& Target) { return Target.Widget->OnMouseButtonDown(Target.Geometry, InMouseEvent); });
	ProcessReply(UnderCursor, Reply, *User, PointerIndex);

	// A click that did not move the focus itself gives it to the innermost focusable widget under
	// the pointer. The handlers may have changed the widgets, so the path is found again.
	if (User->GetFocusedWidget() == PreviouslyFocused && !Reply.GetUserFocusRecepient().IsValid() && !Reply.ShouldReleaseUserFocus())
	{
		const FWidgetPath RefreshedPath = LocateWindowUnderMouse(InMouseEvent.GetScreenSpacePosition(), GetInteractiveTopLevelWindows(), false, User->GetUserIndex());
		for (int32 Index = RefreshedPath.Widgets.Num() - 1; Index >= 0; --Index)
		{
			const TSharedRef<SWidget>& Candidate = RefreshedPath.Widgets[Index].Widget;
			if (Candidate->SupportsKeyboardFocus())
			{
				// The path is trimmed because SetUserFocus focuses its last widget. For window,
				// panel, button, text with a focusable button and plain text, it is cut to window,
				// panel, button. If no widget on the path is focusable, the focus stays.
				SetUserFocus(*User, RefreshedPath.GetPathDownTo(Candidate), EFocusCause::Mouse);
				break;
			}
		}
	}
	return Reply.IsEventHandled();
}

bool FSlateApplication::ProcessMouseButtonUpEvent(const FPointerEvent& MouseEvent)
{
	const TSharedPtr<FSlateApplication> KeepAlive = CurrentApplication;
	if (MouseEvent.GetUserIndex() > static_cast<uint32>(TNumericLimits<int32>::Max()))
	{
		return false;
	}
	const TSharedRef<FSlateUser> User = GetOrCreateUser(static_cast<int32>(MouseEvent.GetUserIndex()));
	if (User->GetUserIndex() == CursorUserIndex)
	{
		// Done before the pre-processors for the same reason as on press: a consumed release must
		// not leave the button marked as held.
		PressedMouseButtons.Remove(MouseEvent.GetEffectingButton());
	}
	if (OfferToPreProcessors([this, &MouseEvent](IInputProcessor& PreProcessor) { return PreProcessor.HandleMouseButtonUpEvent(*this, MouseEvent); }))
	{
		return true;
	}

	const uint32 PointerIndex = MouseEvent.GetPointerIndex();
	const FWidgetPath CaptorPath = GetPointerEventPath(*User, MouseEvent);
	if (CaptorPath.IsValid())
	{
		const FArrangedWidget& Captor = CaptorPath.Widgets.Last();
		const FReply Reply = Captor.Widget->OnMouseButtonUp(Captor.Geometry, MouseEvent);
		// Letting go of the button does not by itself end the capture. The captor has to ask for
		// that in its reply.
		ProcessReply(CaptorPath, Reply, *User, PointerIndex);
		return Reply.IsEventHandled();
	}

	const FWidgetPath UnderCursor = LocateWindowUnderMouse(MouseEvent.GetScreenSpacePosition(), GetInteractiveTopLevelWindows(), false, User->GetUserIndex());
	const FReply Reply = RouteBubble(UnderCursor, [&MouseEvent](const FArrangedWidget& Target) { return Target.Widget->OnMouseButtonUp(Target.Geometry, MouseEvent); });
	ProcessReply(UnderCursor, Reply, *User, PointerIndex);
	return Reply.IsEventHandled();
}

bool FSlateApplication::ProcessMouseMoveEvent(const FPointerEvent& MouseEvent, bool bIsSynthetic)
{
	const TSharedPtr<FSlateApplication> KeepAlive = CurrentApplication;
	if (MouseEvent.GetUserIndex() > static_cast<uint32>(TNumericLimits<int32>::Max()))
	{
		return false;
	}
	const TSharedRef<FSlateUser> User = GetOrCreateUser(static_cast<int32>(MouseEvent.GetUserIndex()));
	const uint32 PointerIndex = MouseEvent.GetPointerIndex();
	// Stored for each pointer before anything can consume the move, so the next event starts from
	// the right place.
	User->PreviousPointerPositionsByIndex.Add(PointerIndex, MouseEvent.GetScreenSpacePosition());

	// Moves that Slate makes up itself are not input, so the pre-processors do not see them.
	if (!bIsSynthetic && OfferToPreProcessors([this, &MouseEvent](IInputProcessor& PreProcessor) { return PreProcessor.HandleMouseMoveEvent(*this, MouseEvent); }))
	{
		return true;
	}

	const FWidgetPath UnderCursor = LocateWindowUnderMouse(MouseEvent.GetScreenSpacePosition(), GetInteractiveTopLevelWindows(), false, User->GetUserIndex());
	// Hover follows the widgets really under the pointer, even while another widget has captured
	// it. A move that a pre-processor consumed does not get here and leaves the hover state as it
	// was.
	UpdateHoverState(*User, UnderCursor, MouseEvent);

	// Looked up after the enter and leave handlers, which may have taken or released the capture.
	const FWidgetPath CaptorPath = GetPointerEventPath(*User, MouseEvent);
	if (CaptorPath.IsValid())
	{
		const FArrangedWidget& Captor = CaptorPath.Widgets.Last();
		const FReply Reply = Captor.Widget->OnMouseMove(Captor.Geometry, MouseEvent);
		ProcessReply(CaptorPath, Reply, *User, PointerIndex);
		return Reply.IsEventHandled();
	}

	const FReply Reply = RouteBubble(UnderCursor, [&MouseEvent](const FArrangedWidget& Target) { return Target.Widget->OnMouseMove(Target.Geometry, MouseEvent); });
	ProcessReply(UnderCursor, Reply, *User, PointerIndex);
	return Reply.IsEventHandled();
}

// Compares the old and new paths and tells only the widgets that differ, all leaves before the
// enters. Going from window, panel, A to window, panel, B sends a leave to A and an enter to B,
// and nothing to window or panel.
void FSlateApplication::UpdateHoverState(FSlateUser& User, const FWidgetPath& WidgetsUnderPointer, const FPointerEvent& PointerEvent)
{
	const uint32 PointerIndex = PointerEvent.GetPointerIndex();
	// A pointer seen for the first time gives an empty path, so every widget now under it gets an
	// enter event. An empty new path does the reverse.
	const FWeakWidgetPath LastWidgetsUnderPointer = User.WidgetsUnderPointerLastEventByIndex.FindRef(PointerIndex);
	// Stored before the events are sent, so a handler that triggers another move compares against
	// the new path. The copy above still serves this call.
	User.WidgetsUnderPointerLastEventByIndex.Add(PointerIndex, FWeakWidgetPath(WidgetsUnderPointer));

	for (int32 Index = LastWidgetsUnderPointer.Widgets.Num() - 1; Index >= 0; --Index)
	{
		const TSharedPtr<SWidget> Widget = LastWidgetsUnderPointer.Widgets[Index].Pin();
		if (Widget.IsValid() && !WidgetsUnderPointer.ContainsWidget(Widget.Get()))
		{
			Widget->OnMouseLeave(PointerEvent);
		}
	}
	for (int32 Index = WidgetsUnderPointer.Widgets.Num() - 1; Index >= 0; --Index)
	{
		const FArrangedWidget& Arranged = WidgetsUnderPointer.Widgets[Index];
		if (!LastWidgetsUnderPointer.ContainsWidget(Arranged.GetWidgetPtr()))
		{
			Arranged.Widget->OnMouseEnter(Arranged.Geometry, PointerEvent);
		}
	}
}
