#include "UI/QV_CommonActivatableWidget.h"

UQV_CommonActivatableWidget::UQV_CommonActivatableWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UQV_CommonActivatableWidget::ProcessBackSelected_Implementation()
{
}

void UQV_CommonActivatableWidget::BindOnBackSelected(UQV_CommonActivatableWidget* CurrentWidget, UQV_CommonActivatableWidget* TargetWidget)
{
	if (CurrentWidget != nullptr)
	{
		CurrentWidget->OnBackSelected.RemoveAll(this);
	}
	// Any entry counts, a stale one included: a back action has one screen to go back to.
	if (TargetWidget == nullptr || TargetWidget->OnBackSelected.IsBound())
	{
		return;
	}
	TargetWidget->OnBackSelected.AddDynamic(this, &UQV_CommonActivatableWidget::ProcessBackSelected);
}

void UQV_CommonActivatableWidget::UnbindOnBackSelected(UQV_CommonActivatableWidget* TargetWidget)
{
	if (TargetWidget != nullptr)
	{
		TargetWidget->OnBackSelected.RemoveAll(this);
	}
}
