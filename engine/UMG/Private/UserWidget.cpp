/*
 * Creates user widgets, records their player and ties them to their Slate side. Both public
 * creation overloads go through one internal function that validates, allocates, sets the owner
 * and then initializes. When the base class takes a Slate widget, it calls the rebuild overrides
 * here, which make an SObjectWidget and then fire the content's Construct.
 */
#include "Blueprint/UserWidget.h"

#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Slate/SObjectWidget.h"

UUserWidget::UUserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UUserWidget::Initialize()
{
	if (bInitialized)
	{
		return false;
	}
	bInitialized = true;
	return true;
}

UUserWidget* UUserWidget::CreateWidgetInstance(APlayerController& OwnerPC, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	// The controller serves both as the outer object and as the owning player.
	return CreateInstanceInternal(&OwnerPC, UserWidgetClass, WidgetName, &OwnerPC);
}

UUserWidget* UUserWidget::CreateWidgetInstance(UWorld& World, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	return CreateInstanceInternal(&World, UserWidgetClass, WidgetName, nullptr);
}

UUserWidget* UUserWidget::CreateInstanceInternal(UObject* Outer, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName, APlayerController* OwningPlayer)
{
	UClass* Class = UserWidgetClass.Get();
	if (Class == nullptr || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	// A name already used under this outer is refused; NAME_None skips the check.
	if (!WidgetName.IsNone() && StaticFindObjectFast(nullptr, Outer, WidgetName))
	{
		return nullptr;
	}
	UUserWidget* Widget = NewObject<UUserWidget>(Outer, Class, WidgetName);
	if (Widget == nullptr)
	{
		return nullptr;
	}
	// The owner is set first so that an Initialize override can already ask for the player.
	Widget->SetOwningPlayer(OwningPlayer);
	Widget->Initialize();
	return Widget;
}

void UUserWidget::SetOwningPlayer(APlayerController* LocalPlayerController)
{
	OwningPlayer = LocalPlayerController;
}

APlayerController* UUserWidget::GetOwningPlayer() const
{
	return OwningPlayer.Get();
}

ULocalPlayer* UUserWidget::GetOwningLocalPlayer() const
{
	// A live controller settles the answer, even if its local player is null.
	if (const APlayerController* Controller = OwningPlayer.Get())
	{
		return Controller->GetLocalPlayer();
	}
	// Otherwise the nearest enclosing user widget answers, repeating the same search from there if
	// it has no controller.
	for (UObject* Outer = GetOuter(); Outer != nullptr; Outer = Outer->GetOuter())
	{
		if (const UUserWidget* OuterWidget = Cast<UUserWidget>(Outer))
		{
			return OuterWidget->GetOwningLocalPlayer();
		}
	}
	return nullptr;
}

void UUserWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	// The content's per-frame event takes a geometry, which is not reflected here; nothing to run.
}

void UUserWidget::NativeConstruct()
{
	Construct();
}

TSharedRef<SWidget> UUserWidget::RebuildWidget()
{
	return SNew(SObjectWidget, this);
}

void UUserWidget::OnWidgetRebuilt()
{
	NativeConstruct();
}
