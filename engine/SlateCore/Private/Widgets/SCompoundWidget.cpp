/*
 * Lays out the one child at the origin with the full local size, and reports no child when the
 * slot holds the null widget.
 */
#include "Widgets/SCompoundWidget.h"

SCompoundWidget::SCompoundWidget() = default;

void SCompoundWidget::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
	if (Child != SNullWidget::NullWidget)
	{
		ArrangedChildren.AddWidget(FArrangedWidget(Child, AllottedGeometry.MakeChild(FVector2f(0.0f, 0.0f), AllottedGeometry.GetLocalSize())));
	}
}
