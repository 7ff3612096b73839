/*
 * Fills a canvas with slots, from its construction arguments or from the temporary that AddSlot
 * returns, and arranges each by its own position and size.
 */
#include "Widgets/SCanvas.h"

SCanvas::FScopedWidgetSlotArguments::~FScopedWidgetSlotArguments()
{
	// Null once the slot has been moved out, when nothing is left to add.
	if (GetSlot() != nullptr)
	{
		Owner.Children.AddSlot(MoveTemp(*this));
	}
}

void SCanvas::Construct(const FArguments& InArgs)
{
	// The arguments are a temporary of the SNew expression; their slots move into the canvas.
	Children.AddSlots(MoveTemp(const_cast<TArray<FSlot::FSlotArguments>&>(InArgs._Slots)));
}

void SCanvas::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& CanvasSlot = Children[Index];
		if (CanvasSlot.GetWidget() == SNullWidget::NullWidget)
		{
			continue;
		}
		ArrangedChildren.AddWidget(FArrangedWidget(CanvasSlot.GetWidget(), AllottedGeometry.MakeChild(CanvasSlot.GetPosition(), CanvasSlot.GetSize())));
	}
}
