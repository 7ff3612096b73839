#pragma once

#include "CoreMinimal.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/Children.h"
#include "Layout/Geometry.h"
#include "Layout/Visibility.h"
#include "Misc/Attribute.h"

struct FSlateBaseNamedArgs;

// The base of every widget: what it holds (children, enabled state, visibility), how it lays out its
// children, and the events Slate routes to it.
class SLATECORE_API SWidget : public TSharedFromThis<SWidget>
{
public:
	virtual ~SWidget();

	SWidget(const SWidget&) = delete;
	SWidget& operator=(const SWidget&) = delete;

	// Applies the arguments every widget takes; SNew calls it before the widget's own Construct.
	void SWidgetConstruct(const FSlateBaseNamedArgs& Args);

	virtual FChildren* GetChildren() = 0;
	void ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const { OnArrangeChildren(AllottedGeometry, ArrangedChildren); }

	bool IsEnabled() const { return EnabledState.Get(); }
	void SetEnabled(TAttribute<bool> InEnabledState) { EnabledState = MoveTemp(InEnabledState); }
	EVisibility GetVisibility() const { return Visibility.Get(); }
	void SetVisibility(TAttribute<EVisibility> InVisibility) { Visibility = MoveTemp(InVisibility); }
	bool IsHovered() const { return bIsHovered; }

	// Whether the widget takes pointer interaction, so that a gamepad cursor should slow over it.
	virtual bool IsInteractable() const { return false; }
	virtual bool SupportsKeyboardFocus() const { return false; }
	virtual bool Advanced_IsWindow() const { return false; }

	// Slate has no paint pass here, so the application's per-frame widget pass does what painting
	// would: it records each visible widget's geometry and ticks it, parents before children.
	void TickWidgetsRecursively(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime);
	const FGeometry& GetCachedGeometry() const { return CachedGeometry; }
	const FGeometry& GetTickSpaceGeometry() const { return CachedGeometry; }

	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) {}

	virtual FReply OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent) { return FReply::Unhandled(); }
	virtual void OnFocusLost(const FFocusEvent& InFocusEvent) {}
	virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) { return FReply::Unhandled(); }
	virtual FReply OnKeyUp(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) { return FReply::Unhandled(); }
	virtual FReply OnAnalogValueChanged(const FGeometry& MyGeometry, const FAnalogInputEvent& InAnalogInputEvent) { return FReply::Unhandled(); }
	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) { return FReply::Unhandled(); }
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) { return FReply::Unhandled(); }
	virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) { return FReply::Unhandled(); }
	// Overrides call these: they keep IsHovered true.
	virtual void OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) { bIsHovered = true; }
	virtual void OnMouseLeave(const FPointerEvent& MouseEvent) { bIsHovered = false; }
	virtual void OnMouseCaptureLost(const FCaptureLostEvent& CaptureLostEvent) {}

protected:
	SWidget();

	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const = 0;

private:
	TAttribute<bool> EnabledState;
	TAttribute<EVisibility> Visibility;
	FGeometry CachedGeometry;
	bool bIsHovered = false;
};
