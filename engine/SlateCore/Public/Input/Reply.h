/*
 * Lets a widget return one value that says whether an event was handled and may also ask for
 * changes to capture or focus. Requests are chained onto a reply made by Handled or Unhandled and
 * are only recorded here; whoever receives the reply must read them back and carry them out.
 * Capture and focus requests are independent of each other, but within each kind the last one
 * wins.
 */
#pragma once

#include "CoreMinimal.h"
#include "Input/Events.h"

class SWidget;

// A widget's answer to an event: whether it handled it, and what Slate should do next (capture or
// release the pointer, move the focus).
class SLATECORE_API FReply
{
public:
	static FReply Handled() { return FReply(true); }
	static FReply Unhandled() { return FReply(false); }

	bool IsEventHandled() const { return bIsHandled; }

	FReply& CaptureMouse(TSharedRef<SWidget> InMouseCaptor)
	{
		MouseCaptor = InMouseCaptor;
		// Withdraws an earlier release, so one reply cannot ask for both. In the same way,
		// ReleaseMouseCapture drops an earlier captor.
		bReleaseMouseCapture = false;
		return *this;
	}

	FReply& ReleaseMouseCapture()
	{
		MouseCaptor.Reset();
		bReleaseMouseCapture = true;
		return *this;
	}

	FReply& SetUserFocus(TSharedRef<SWidget> GiveMeFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly, bool bInAllUsers = false)
	{
		FocusRecipient = GiveMeFocus;
		FocusChangeReason = ReasonFocusIsChanging;
		bReleaseUserFocus = false;
		bAllUsers = bInAllUsers;
		return *this;
	}

	// A lone bool selects this overload, because an enum class does not convert from bool; the
	// cause is then Cleared.
	FReply& ClearUserFocus(bool bInAllUsers = false) { return ClearUserFocus(EFocusCause::Cleared, bInAllUsers); }
	FReply& ClearUserFocus(EFocusCause ReasonFocusIsChanging, bool bInAllUsers = false)
	{
		FocusRecipient.Reset();
		FocusChangeReason = ReasonFocusIsChanging;
		bReleaseUserFocus = true;
		bAllUsers = bInAllUsers;
		return *this;
	}

	const TSharedPtr<SWidget>& GetMouseCaptor() const { return MouseCaptor; }
	bool ShouldReleaseMouse() const { return bReleaseMouseCapture; }
	const TSharedPtr<SWidget>& GetUserFocusRecepient() const { return FocusRecipient; }
	bool ShouldReleaseUserFocus() const { return bReleaseUserFocus; }
	bool AffectsAllUsers() const { return bAllUsers; }
	EFocusCause GetFocusCause() const { return FocusChangeReason; }

private:
	// Private, so that each new reply states its outcome by starting from Handled or Unhandled.
	explicit FReply(bool bInIsHandled)
		: bIsHandled(bInIsHandled)
	{
	}

	// Strong references, which keep the named widgets alive at least as long as the reply.
	TSharedPtr<SWidget> MouseCaptor;
	TSharedPtr<SWidget> FocusRecipient;
	EFocusCause FocusChangeReason = EFocusCause::SetDirectly;
	bool bIsHandled = false;
	bool bReleaseMouseCapture = false;
	bool bReleaseUserFocus = false;
	bool bAllUsers = false;
};
