/*
 * Wraps a plain Slate button and turns its callbacks into events that subclasses and Blueprints
 * can handle. RebuildWidget binds the three handlers; each calls a Native method, which fires its
 * BP_ counterpart. Selection is separate: it changes only through SetIsSelected, not by a click.
 */
#include "CommonButtonBase.h"

#include "CommonInputSubsystem.h"
#include "Slate/SObjectWidget.h"
#include "Widgets/Input/SButton.h"

UCommonButtonBase::UCommonButtonBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UCommonButtonBase::SetIsSelected(bool InSelected, bool bGiveClickFeedback)
{
	if (bSelected == InSelected)
	{
		return;
	}
	// Updated before the event, so GetSelected already returns the new state inside it.
	bSelected = InSelected;
	if (bSelected)
	{
		NativeOnSelected(true);
	}
	else
	{
		NativeOnDeselected(true);
	}
}

UCommonInputSubsystem* UCommonButtonBase::GetInputSubsystem() const
{
	return UCommonInputSubsystem::Get(GetOwningLocalPlayer());
}

void UCommonButtonBase::NativeOnSelected(bool bBroadcast)
{
	BP_OnSelected();
}

void UCommonButtonBase::NativeOnDeselected(bool bBroadcast)
{
	BP_OnDeselected();
}

void UCommonButtonBase::NativeOnHovered()
{
	BP_OnHovered();
}

void UCommonButtonBase::NativeOnUnhovered()
{
	BP_OnUnhovered();
}

void UCommonButtonBase::NativeOnClicked()
{
	BP_OnClicked();
}

TSharedRef<SWidget> UCommonButtonBase::RebuildWidget()
{
	const TSharedRef<SWidget> Built = Super::RebuildWidget();
	// The cast is unchecked, so the parent must return an SObjectWidget here. The button then
	// becomes the content of that widget.
	StaticCastSharedRef<SObjectWidget>(Built)->SetContent(SNew(SButton)
		.OnClicked(FOnClicked::CreateUObject(this, &UCommonButtonBase::HandleButtonClicked))
		.OnHovered(FSimpleDelegate::CreateUObject(this, &UCommonButtonBase::HandleButtonHovered))
		.OnUnhovered(FSimpleDelegate::CreateUObject(this, &UCommonButtonBase::HandleButtonUnhovered)));
	return Built;
}

FReply UCommonButtonBase::HandleButtonClicked()
{
	NativeOnClicked();
	return FReply::Handled();
}

void UCommonButtonBase::HandleButtonHovered()
{
	// Set first, so IsHovered is already true during the event.
	bHovered = true;
	NativeOnHovered();
}

void UCommonButtonBase::HandleButtonUnhovered()
{
	bHovered = false;
	NativeOnUnhovered();
}
