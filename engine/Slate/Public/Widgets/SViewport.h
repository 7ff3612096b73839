#pragma once

#include "CoreMinimal.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

// The widget that shows the game. It takes focus, so that the game's input can be routed through it,
// and holds the game's user interface as its content.
class SLATE_API SViewport : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SViewport)
	{
	}
		SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	void SetContent(TSharedPtr<SWidget> InContent);

	virtual bool SupportsKeyboardFocus() const override { return true; }
};
