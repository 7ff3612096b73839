#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class UUserWidget;

// The Slate side of a user widget: it holds the widget's content and hands the frame's tick to it.
class UMG_API SObjectWidget : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SObjectWidget)
	{
	}
		SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, UUserWidget* InWidgetObject);

	void SetContent(const TSharedRef<SWidget>& InContent) { ChildSlot.AttachWidget(InContent); }
	UUserWidget* GetWidgetObject() const { return WidgetObject.Get(); }

	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override;

private:
	// Weak: the object may be collected while Slate still holds the widget.
	TWeakObjectPtr<UUserWidget> WidgetObject;
};
