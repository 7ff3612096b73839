/*
 * Builds a widget's Slate counterpart on demand and reuses it while alive.
 */
#include "Components/Widget.h"

#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"

UWidget::UWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

TSharedRef<SWidget> UWidget::TakeWidget()
{
	if (const TSharedPtr<SWidget> Existing = MyWidget.Pin())
	{
		return Existing.ToSharedRef();
	}
	const TSharedRef<SWidget> Built = RebuildWidget();
	// Cached before the hook runs, so a TakeWidget call inside it returns this widget.
	MyWidget = Built;
	OnWidgetRebuilt();
	return Built;
}

TSharedRef<SWidget> UWidget::RebuildWidget()
{
	return SNullWidget::NullWidget;
}

void UWidget::OnWidgetRebuilt()
{
}
