#pragma once

#include "CoreMinimal.h"
#include "Layout/Geometry.h"

class SWidget;

// A widget together with the geometry that its parent gave it.
class SLATECORE_API FArrangedWidget
{
public:
	FArrangedWidget(TSharedRef<SWidget> InWidget, const FGeometry& InGeometry)
		: Geometry(InGeometry), Widget(MoveTemp(InWidget))
	{
	}

	SWidget* GetWidgetPtr() const { return &Widget.Get(); }

	bool operator==(const FArrangedWidget& Other) const { return Widget == Other.Widget; }

	FGeometry Geometry;
	TSharedRef<SWidget> Widget;
};
