/*
 * Passes construction straight on to UUserWidget.
 */
#include "CommonUserWidget.h"

UCommonUserWidget::UCommonUserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
