/*
 * Gives the button's label its style on construction and turns button events into input
 * configuration requests to the action router. Each event handler runs the base class first and
 * then goes through RequestInputMode, which looks the router up by way of the weak cached pointer.
 * Selection, unhover and click ask whatever the input device is, while hover first checks for a
 * gamepad.
 */
#include "UI/QV_CommonButtonBase.h"

#include "CommonInputSubsystem.h"
#include "CommonTextBlock.h"
#include "UI/QV_ActionRouter.h"

UQV_CommonButtonBase::UQV_CommonButtonBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UQV_CommonButtonBase::NativeConstruct()
{
	Super::NativeConstruct();
	UClass* StyleClass = NormalTextStyle.Get();
	// An unset label or style leaves the text as it was.
	if (ButtonTextBlock != nullptr && StyleClass != nullptr && StyleClass->IsChildOf(UCommonTextStyle::StaticClass()))
	{
		ButtonTextBlock->SetStyle(StyleClass);
	}
}

void UQV_CommonButtonBase::NativeOnSelected(bool bBroadcast)
{
	Super::NativeOnSelected(bBroadcast);
	RequestInputMode(ECommonInputMode::All, EMouseCaptureMode::CaptureDuringMouseDown);
}

void UQV_CommonButtonBase::NativeOnHovered()
{
	Super::NativeOnHovered();
	const UCommonInputSubsystem* InputSubsystem = GetInputSubsystem();
	if (InputSubsystem != nullptr && InputSubsystem->GetCurrentInputType() == ECommonInputType::Gamepad)
	{
		// The next unhover, selection or click asks for All again.
		RequestInputMode(ECommonInputMode::Menu, EMouseCaptureMode::NoCapture);
	}
}

void UQV_CommonButtonBase::NativeOnUnhovered()
{
	Super::NativeOnUnhovered();
	RequestInputMode(ECommonInputMode::All, EMouseCaptureMode::CaptureDuringMouseDown);
}

void UQV_CommonButtonBase::NativeOnClicked()
{
	Super::NativeOnClicked();
	RequestInputMode(ECommonInputMode::All, EMouseCaptureMode::CaptureDuringMouseDown);
}

void UQV_CommonButtonBase::RequestInputMode(ECommonInputMode InputMode, EMouseCaptureMode MouseCaptureMode)
{
	// Without a router the request is dropped, not kept for later.
	if (UQV_ActionRouter* Router = GetActionRouter())
	{
		Router->SetActiveUIInputConfig(FUIInputConfig(InputMode, MouseCaptureMode, false), true);
	}
}

UQV_ActionRouter* UQV_CommonButtonBase::GetActionRouter()
{
	return UQV_ActionRouter::FindForFirstPlayer(this, CachedActionRouter);
}
