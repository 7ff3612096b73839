/*
 * Connects a user widget object to Slate by taking its content into the child slot and forwarding
 * ticks.
 */
#include "Slate/SObjectWidget.h"

#include "Blueprint/UserWidget.h"

void SObjectWidget::Construct(const FArguments& InArgs, UUserWidget* InWidgetObject)
{
	WidgetObject = InWidgetObject;
	ChildSlot.AttachWidget(InArgs._Content.Widget);
}

void SObjectWidget::Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime)
{
	// A collected object yields null, and the tick is dropped.
	if (UUserWidget* Widget = WidgetObject.Get())
	{
		Widget->NativeTick(AllottedGeometry, InDeltaTime);
	}
}
