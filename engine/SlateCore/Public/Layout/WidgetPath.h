#pragma once

#include "CoreMinimal.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/Visibility.h"

class SWidget;
class SWindow;

// A chain of widgets from a window inwards, each with its desktop geometry: the widgets under a
// point, or the way down to a focused widget.
class SLATECORE_API FWidgetPath
{
public:
	FWidgetPath();
	// InWidgetPath starts with the window itself.
	FWidgetPath(TSharedRef<SWindow> InTopLevelWindow, const FArrangedChildren& InWidgetPath);

	bool IsValid() const { return Widgets.Num() > 0; }
	bool ContainsWidget(const SWidget* WidgetToFind) const;
	TOptional<FArrangedWidget> FindArrangedWidget(TSharedRef<const SWidget> WidgetToFind) const;
	// The path up to and including the marker; empty when the marker is not on it.
	FWidgetPath GetPathDownTo(TSharedRef<const SWidget> MarkerWidget) const;

	TSharedRef<SWindow> GetWindow() const;
	TSharedRef<SWidget> GetLastWidget() const;

	FArrangedChildren Widgets;
	TSharedPtr<SWindow> TopLevelWindow;
};

namespace EInterruptedPathHandling
{
	enum Type
	{
		// Keep the part of the path down to the first widget that is gone or no longer a child.
		Truncate,
		ReturnInvalid,
	};
}

// A widget path that does not keep its widgets alive; it recovers their geometry by laying the
// window out again.
class SLATECORE_API FWeakWidgetPath
{
public:
	FWeakWidgetPath() = default;
	FWeakWidgetPath(const FWidgetPath& InWidgetPath);

	bool IsValid() const { return Window.IsValid() && Widgets.Num() > 0; }
	bool ContainsWidget(const SWidget* SomeWidget) const;
	TWeakPtr<SWidget> GetLastWidget() const;

	FWidgetPath ToWidgetPath(EInterruptedPathHandling::Type InterruptedPathHandling = EInterruptedPathHandling::Truncate, const EVisibility VisibilityFilter = EVisibility::Visible) const;

	TArray<TWeakPtr<SWidget>> Widgets;
	TWeakPtr<SWindow> Window;
};
