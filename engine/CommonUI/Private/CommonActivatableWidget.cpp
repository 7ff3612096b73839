/*
 * Switches a widget on and off, firing the matching event once per change.
 */
#include "CommonActivatableWidget.h"

UCommonActivatableWidget::UCommonActivatableWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UCommonActivatableWidget::ActivateWidget()
{
	if (!bIsActive)
	{
		// Set before the event, so a repeated call from inside it does nothing.
		bIsActive = true;
		NativeOnActivated();
	}
}

void UCommonActivatableWidget::DeactivateWidget()
{
	if (bIsActive)
	{
		bIsActive = false;
		NativeOnDeactivated();
	}
}

void UCommonActivatableWidget::NativeOnActivated()
{
	BP_OnActivated();
}

void UCommonActivatableWidget::NativeOnDeactivated()
{
	BP_OnDeactivated();
}
