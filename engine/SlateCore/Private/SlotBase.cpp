/*
 * Holds a slot's widget, using the shared null widget to mean empty, so that an empty slot still
 * points at a widget.
 */
#include "SlotBase.h"

#include "Widgets/SWidget.h"

FSlotBase::FSlotBase()
	: Widget(SNullWidget::NullWidget)
{
}

FSlotBase::FSlotBase(const TSharedRef<SWidget>& InWidget)
	: Widget(InWidget)
{
}

FSlotBase::~FSlotBase() = default;

const TSharedPtr<SWidget> FSlotBase::DetachWidget()
{
	if (Widget == SNullWidget::NullWidget)
	{
		return nullptr;
	}
	// Taken before the slot is reset, so the widget survives the handover to the caller.
	TSharedPtr<SWidget> Detached = Widget;
	Widget = SNullWidget::NullWidget;
	return Detached;
}
