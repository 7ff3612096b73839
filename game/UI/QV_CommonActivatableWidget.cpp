#include "UI/QV_CommonActivatableWidget.h"

UQV_CommonActivatableWidget::UQV_CommonActivatableWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UQV_CommonActivatableWidget::ProcessBackSelected_Implementation()
{
}
