/*
 * Declares the button with its construction arguments, delegates and input handlers. Construct
 * copies the arguments into the members, and setters can replace some of them later. The mouse,
 * key and focus-loss handlers meet in the private Press and Release, with bIsPressed as their
 * shared state.
 */
#pragma once

#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

// A clickable widget. A click is a press and a release of the left mouse button over the button, or
// of an accept key (Enter, space, the gamepad's accept button) while it has focus.
class SLATE_API SButton : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SButton)
		: _IsFocusable(true)
	{
	}
		// Takes the widget written in square brackets after the arguments, which becomes the
		// button's child.
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ARGUMENT(bool, IsFocusable)
		SLATE_EVENT(FOnClicked, OnClicked)
		SLATE_EVENT(FSimpleDelegate, OnPressed)
		SLATE_EVENT(FSimpleDelegate, OnReleased)
		SLATE_EVENT(FSimpleDelegate, OnHovered)
		SLATE_EVENT(FSimpleDelegate, OnUnhovered)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	void SetContent(const TSharedRef<SWidget>& InContent) { ChildSlot.AttachWidget(InContent); }
	// Replaces the handler given at construction. With an unbound delegate a click is still
	// reported as handled.
	void SetOnClicked(FOnClicked InOnClicked) { OnClicked = MoveTemp(InOnClicked); }
	void SetOnHovered(FSimpleDelegate InOnHovered) { OnHovered = MoveTemp(InOnHovered); }
	void SetOnUnhovered(FSimpleDelegate InOnUnhovered) { OnUnhovered = MoveTemp(InOnUnhovered); }

	// Stays true while a held mouse is dragged off the button, until the release or the loss of
	// the capture.
	bool IsPressed() const { return bIsPressed; }

	virtual bool IsInteractable() const override { return IsEnabled(); }
	virtual bool SupportsKeyboardFocus() const override { return bIsFocusable; }

	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual void OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual void OnMouseLeave(const FPointerEvent& MouseEvent) override;
	virtual void OnMouseCaptureLost(const FCaptureLostEvent& CaptureLostEvent) override;
	virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
	virtual FReply OnKeyUp(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
	virtual void OnFocusLost(const FFocusEvent& InFocusEvent) override;

private:
	void Press();
	void Release();
	// Called after Release, so OnReleased comes before OnClicked.
	FReply ExecuteOnClick();

	FOnClicked OnClicked;
	FSimpleDelegate OnPressed;
	FSimpleDelegate OnReleased;
	FSimpleDelegate OnHovered;
	FSimpleDelegate OnUnhovered;
	// When false the button refuses keyboard focus; the mouse handlers do not look at it.
	bool bIsFocusable = true;
	bool bIsPressed = false;
};
