#pragma once

#include "CoreMinimal.h"
#include "Components/Visual.h"

#include "Widget.generated.h"

class SWidget;

UCLASS(Abstract, BlueprintType, Blueprintable)
class UMG_API UWidget : public UVisual
{
	GENERATED_BODY()

public:
	UWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The widget's Slate widget, built on the first call and again once whoever held it let it go.
	TSharedRef<SWidget> TakeWidget();
	TSharedPtr<SWidget> GetCachedWidget() const { return MyWidget.Pin(); }

protected:
	virtual TSharedRef<SWidget> RebuildWidget();
	// Called right after each build, once the Slate widget is cached.
	virtual void OnWidgetRebuilt();

private:
	// Slate owns the built widget; the object only watches it, as the engine's widgets do.
	TWeakPtr<SWidget> MyWidget;
};
