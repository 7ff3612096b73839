/*
 * Screens that tell the router which of them is active, ask it for pointer input, and hand a back
 * action to one another through OnBackSelected. Activation records the screen and then requests
 * the input; deactivation takes the screen's own handlers off its own delegate. Without a router
 * the record and the request are skipped.
 */
#include "UI/QV_CommonActivatableWidget.h"

#include "UI/QV_ActionRouter.h"

UQV_CommonActivatableWidget::UQV_CommonActivatableWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UQV_CommonActivatableWidget::Initialize()
{
	return Super::Initialize();
}

void UQV_CommonActivatableWidget::NativeConstruct()
{
	Super::NativeConstruct();
}

void UQV_CommonActivatableWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);
}

void UQV_CommonActivatableWidget::NativeOnActivated()
{
	Super::NativeOnActivated();
	if (UQV_ActionRouter* Router = GetActionRouter())
	{
		Router->ActiveWidget = this;
	}
	RequestPointerInput();
}

void UQV_CommonActivatableWidget::NativeOnDeactivated()
{
	Super::NativeOnDeactivated();
	OnBackSelected.RemoveAll(this);
}

void UQV_CommonActivatableWidget::SetActiveWidget(UQV_CommonActivatableWidget* ActivatableWidget)
{
	// Records the widget without activating it or touching the input mode; null clears the record.
	if (UQV_ActionRouter* Router = GetActionRouter())
	{
		Router->ActiveWidget = ActivatableWidget;
	}
}

void UQV_CommonActivatableWidget::UpdateActionRouting(bool bForceGameOnly)
{
	RequestPointerInput();
}

void UQV_CommonActivatableWidget::RequestPointerInput()
{
	ActiveInputMode = ECommonInputMode::All;
	if (UQV_ActionRouter* Router = GetActionRouter())
	{
		// The forced refresh does not get past the router's own filter: while All is already
		// active the request is dropped.
		Router->SetActiveUIInputConfig(FUIInputConfig(ActiveInputMode, EMouseCaptureMode::CaptureDuringMouseDown, false), true);
	}
}

UQV_ActionRouter* UQV_CommonActivatableWidget::GetActionRouter()
{
	return UQV_ActionRouter::FindForFirstPlayer(this, CachedActionRouter);
}

void UQV_CommonActivatableWidget::ProcessBackSelected_Implementation()
{
}

void UQV_CommonActivatableWidget::BindOnBackSelected(UQV_CommonActivatableWidget* CurrentWidget, UQV_CommonActivatableWidget* TargetWidget)
{
	if (CurrentWidget != nullptr)
	{
		// Removed before the bound check below, so that passing the same screen as current and
		// target can bind again, and a null target still releases the current one.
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
