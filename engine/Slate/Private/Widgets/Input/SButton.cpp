/*
 * Turns mouse and accept-key input into a press, a release and, when the two belong together, a
 * click. Both kinds of input share bIsPressed, which Press and Release flip so that each
 * OnReleased follows an OnPressed. Losing the mouse capture or the focus also ends a press,
 * without a click.
 */
#include "Widgets/Input/SButton.h"

#include "Framework/Application/SlateApplication.h"

void SButton::Construct(const FArguments& InArgs)
{
	ChildSlot.AttachWidget(InArgs._Content.Widget);
	bIsFocusable = InArgs._IsFocusable;
	OnClicked = InArgs._OnClicked;
	OnPressed = InArgs._OnPressed;
	OnReleased = InArgs._OnReleased;
	OnHovered = InArgs._OnHovered;
	OnUnhovered = InArgs._OnUnhovered;
}

void SButton::Press()
{
	if (!bIsPressed)
	{
		// Set before the delegate runs, so that a handler leading back here does not fire
		// OnPressed again. Repeated key-downs stop at the same test.
		bIsPressed = true;
		OnPressed.ExecuteIfBound();
	}
}

void SButton::Release()
{
	if (bIsPressed)
	{
		bIsPressed = false;
		OnReleased.ExecuteIfBound();
	}
}

FReply SButton::ExecuteOnClick()
{
	// The button handles its click whether or not anyone listens.
	return OnClicked.IsBound() ? OnClicked.Execute() : FReply::Handled();
}

FReply SButton::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (IsEnabled() && MouseEvent.GetEffectingButton() == EKeys::LeftMouseButton)
	{
		Press();
		// Held until the release, so that the release reaches the button wherever it happens.
		return FReply::Handled().CaptureMouse(AsShared());
	}
	return FReply::Unhandled();
}

FReply SButton::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	FReply Reply = FReply::Unhandled();
	if (bIsPressed && MouseEvent.GetEffectingButton() == EKeys::LeftMouseButton)
	{
		Release();
		// Dragging off the button and letting go there fires OnReleased but not OnClicked.
		if (IsEnabled() && MyGeometry.IsUnderLocation(MouseEvent.GetScreenSpacePosition()))
		{
			Reply = ExecuteOnClick();
		}
		if (!Reply.IsEventHandled())
		{
			Reply = FReply::Handled();
		}
	}
	// A capture that the click handler asked for in its reply is kept; otherwise the reply gives
	// up the mouse.
	if (!Reply.GetMouseCaptor().IsValid())
	{
		Reply.ReleaseMouseCapture();
	}
	return Reply;
}

void SButton::OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	const bool bWasHovered = IsHovered();
	SCompoundWidget::OnMouseEnter(MyGeometry, MouseEvent);
	// The base class updates the hover state, so comparing it before and after fires the delegate
	// only on a change.
	if (!bWasHovered && IsHovered())
	{
		OnHovered.ExecuteIfBound();
	}
}

void SButton::OnMouseLeave(const FPointerEvent& MouseEvent)
{
	const bool bWasHovered = IsHovered();
	SCompoundWidget::OnMouseLeave(MouseEvent);
	if (bWasHovered && !IsHovered())
	{
		OnUnhovered.ExecuteIfBound();
	}
}

void SButton::OnMouseCaptureLost(const FCaptureLostEvent& CaptureLostEvent)
{
	// After an ordinary mouse release bIsPressed is already false and this does nothing.
	Release();
}

FReply SButton::OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent)
{
	if (IsEnabled() && FSlateApplication::Get().GetNavigationActionFromKey(InKeyEvent) == EUINavigationAction::Accept)
	{
		Press();
		return FReply::Handled();
	}
	return FReply::Unhandled();
}

FReply SButton::OnKeyUp(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent)
{
	if (IsEnabled() && FSlateApplication::Get().GetNavigationActionFromKey(InKeyEvent) == EUINavigationAction::Accept)
	{
		// Read before Release clears it: a key-up without a press before it is handled but does
		// not click.
		const bool bWasPressed = bIsPressed;
		Release();
		return bWasPressed ? ExecuteOnClick() : FReply::Handled();
	}
	return FReply::Unhandled();
}

void SButton::OnFocusLost(const FFocusEvent& InFocusEvent)
{
	// A key press that loses the focus before its release is no click.
	Release();
}
