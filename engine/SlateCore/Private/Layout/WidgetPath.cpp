/*
 * Records the chain of widgets from a window down to one widget, either strongly with geometry or
 * weakly without it. The weak form can be held for long without keeping widgets alive. Turning it
 * back into a full path arranges the levels again from the window down, so the geometry is current
 * and a widget that has died, changed parent or been filtered out is noticed.
 */
#include "Layout/WidgetPath.h"

#include "Widgets/SWidget.h"
#include "Widgets/SWindow.h"

FWidgetPath::FWidgetPath()
	: Widgets(EVisibility::Visible)
{
}

FWidgetPath::FWidgetPath(TSharedRef<SWindow> InTopLevelWindow, const FArrangedChildren& InWidgetPath)
	: Widgets(InWidgetPath)
	, TopLevelWindow(InTopLevelWindow)
{
}

bool FWidgetPath::ContainsWidget(const SWidget* WidgetToFind) const
{
	for (const FArrangedWidget& Arranged : Widgets)
	{
		if (Arranged.GetWidgetPtr() == WidgetToFind)
		{
			return true;
		}
	}
	return false;
}

TOptional<FArrangedWidget> FWidgetPath::FindArrangedWidget(TSharedRef<const SWidget> WidgetToFind) const
{
	for (const FArrangedWidget& Arranged : Widgets)
	{
		if (Arranged.GetWidgetPtr() == &WidgetToFind.Get())
		{
			return Arranged;
		}
	}
	return TOptional<FArrangedWidget>();
}

// The result includes the marker itself. A marker that is not on the path gives an empty path
// rather than the whole one.
FWidgetPath FWidgetPath::GetPathDownTo(TSharedRef<const SWidget> MarkerWidget) const
{
	FArrangedChildren Path(Widgets.GetFilter());
	for (const FArrangedWidget& Arranged : Widgets)
	{
		// Membership was settled when this path was built, so Visible is passed to keep the
		// widget's present visibility from dropping it now.
		Path.AddWidget(EVisibility::Visible, Arranged);
		if (Arranged.GetWidgetPtr() == &MarkerWidget.Get())
		{
			return FWidgetPath(GetWindow(), Path);
		}
	}
	return FWidgetPath();
}

TSharedRef<SWindow> FWidgetPath::GetWindow() const
{
	checkf(TopLevelWindow.IsValid(), TEXT("An empty widget path has no window"));
	return TopLevelWindow.ToSharedRef();
}

TSharedRef<SWidget> FWidgetPath::GetLastWidget() const
{
	checkf(IsValid(), TEXT("An empty widget path has no last widget"));
	return Widgets.Last().Widget;
}

FWeakWidgetPath::FWeakWidgetPath(const FWidgetPath& InWidgetPath)
	: Window(InWidgetPath.TopLevelWindow)
{
	for (const FArrangedWidget& Arranged : InWidgetPath.Widgets)
	{
		Widgets.Add(Arranged.Widget);
	}
}

bool FWeakWidgetPath::ContainsWidget(const SWidget* SomeWidget) const
{
	// Null is refused first, since an expired entry also pins to null and would appear to match.
	if (SomeWidget == nullptr)
	{
		return false;
	}
	for (const TWeakPtr<SWidget>& Widget : Widgets)
	{
		if (Widget.HasSameObject(SomeWidget))
		{
			return true;
		}
	}
	return false;
}

TWeakPtr<SWidget> FWeakWidgetPath::GetLastWidget() const
{
	return Widgets.Num() > 0 ? Widgets.Last() : TWeakPtr<SWidget>();
}

FWidgetPath FWeakWidgetPath::ToWidgetPath(EInterruptedPathHandling::Type InterruptedPathHandling, const EVisibility VisibilityFilter) const
{
	const TSharedPtr<SWindow> PinnedWindow = Window.Pin();
	// The first entry has to be the window itself, because arranging starts from it and the loop
	// below begins at index 1.
	if (!PinnedWindow.IsValid() || Widgets.Num() == 0 || !Widgets[0].HasSameObject(PinnedWindow.Get()))
	{
		return FWidgetPath();
	}

	FArrangedChildren Path(VisibilityFilter);
	Path.AddWidget(EVisibility::Visible, FArrangedWidget(PinnedWindow.ToSharedRef(), PinnedWindow->GetWindowGeometryInScreen()));
	for (int32 Index = 1; Index < Widgets.Num(); ++Index)
	{
		const TSharedPtr<SWidget> Child = Widgets[Index].Pin();
		// Fetched again on each pass, because adding to Path may move its array and leave an older
		// reference dangling.
		const FArrangedWidget& Parent = Path.Last();
		FArrangedChildren ParentChildren(VisibilityFilter);
		// For a dead child the list stays empty, so it is treated below like a child that its
		// parent no longer arranges.
		if (Child.IsValid())
		{
			Parent.Widget->ArrangeChildren(Parent.Geometry, ParentChildren);
		}

		const FArrangedWidget* Found = nullptr;
		for (const FArrangedWidget& Candidate : ParentChildren)
		{
			if (Candidate.Widget == Child)
			{
				Found = &Candidate;
				break;
			}
		}
		// With ReturnInvalid one missing link voids the whole path. Otherwise the part above it is
		// kept: for window, A, B with B gone, the result is window, A.
		if (Found == nullptr)
		{
			if (InterruptedPathHandling == EInterruptedPathHandling::ReturnInvalid)
			{
				return FWidgetPath();
			}
			break;
		}
		Path.AddWidget(EVisibility::Visible, *Found);
	}
	return FWidgetPath(PinnedWindow.ToSharedRef(), Path);
}
