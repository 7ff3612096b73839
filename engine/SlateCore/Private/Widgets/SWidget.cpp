#include "Widgets/SWidget.h"

#include "Widgets/DeclarativeSyntaxSupport.h"

SWidget::SWidget()
	: EnabledState(true)
	, Visibility(EVisibility())
{
}

SWidget::~SWidget() = default;

void SWidget::SWidgetConstruct(const FSlateBaseNamedArgs& Args)
{
	EnabledState = Args._IsEnabled;
	Visibility = Args._Visibility;
}

void SWidget::TickWidgetsRecursively(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime)
{
	CachedGeometry = AllottedGeometry;
	Tick(AllottedGeometry, InCurrentTime, InDeltaTime);

	// Arranged after the tick, which may change the children; Hidden children take space but, like
	// Collapsed ones, are neither painted nor ticked.
	FArrangedChildren ArrangedChildren(EVisibility::Visible);
	ArrangeChildren(AllottedGeometry, ArrangedChildren);
	for (FArrangedWidget& Child : ArrangedChildren)
	{
		Child.Widget->TickWidgetsRecursively(Child.Geometry, InCurrentTime, InDeltaTime);
	}
}
