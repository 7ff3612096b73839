/*
 * Gives indexed access to the children of widgets that have none or exactly one, treating any
 * other index as a caller's error.
 */
#include "Layout/Children.h"

#include "Widgets/SWidget.h"

FNoChildren FNoChildren::NoChildrenInstance;

TSharedRef<SWidget> FNoChildren::GetChildAt(int32 Index)
{
	checkf(false, TEXT("A widget without children has no child %d"), Index);
	// Satisfies the return type, and is reached where checks are compiled out.
	return SNullWidget::NullWidget;
}

TSharedRef<const SWidget> FNoChildren::GetChildAt(int32 Index) const
{
	checkf(false, TEXT("A widget without children has no child %d"), Index);
	return SNullWidget::NullWidget;
}

TSharedRef<SWidget> FCompoundWidgetOneChildSlot::GetChildAt(int32 Index)
{
	check(Index == 0);
	return GetWidget();
}

TSharedRef<const SWidget> FCompoundWidgetOneChildSlot::GetChildAt(int32 Index) const
{
	check(Index == 0);
	return GetWidget();
}
