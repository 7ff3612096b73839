/*
 * Checks that activating a screen or selecting a button raises its event only when the state
 * really changes. Each half builds a widget class that notes the named events in flags, then
 * repeats a call that changes nothing between calls that do. Because Fired lowers the flag it
 * reads, the steps build on each other and their order matters.
 */
#include "CommonActivatableWidget.h"
#include "CommonButtonBase.h"
#include "ContentClassNoting.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	// Reads the flag of the event and lowers it, so that each check sees only what happened since.
	bool Fired(UObject* Object, const TCHAR* Event)
	{
		FString Flag(TEXT("b"));
		Flag += Event;
		// The flag is named "b" plus the event, so BP_OnActivated is read from bBP_OnActivated.
		// The event must be one of those listed for the object's class.
		FBoolProperty* Property = CastField<FBoolProperty>(Object->GetClass()->FindPropertyByName(FName(*Flag)));
		const bool bFired = Property->GetPropertyValue_InContainer(Object);
		Property->SetPropertyValue_InContainer(Object, false);
		return bFired;
	}
}

TEST(CommonWidgetStates, EventsFireOnlyWhenTheStateChanges)
{
	UClass* ScreenClass = ContentClassNoting(TEXT("WBP_StateScreen"), UCommonActivatableWidget::StaticClass(), {TEXT("BP_OnActivated"), TEXT("BP_OnDeactivated")});
	UCommonActivatableWidget* Screen = NewObject<UCommonActivatableWidget>(GetTransientPackage(), ScreenClass);
	// A new screen is already inactive, so this must stay silent.
	Screen->DeactivateWidget();
	EXPECT_FALSE(Fired(Screen, TEXT("BP_OnDeactivated")));
	Screen->ActivateWidget();
	EXPECT_TRUE(Screen->IsActivated());
	EXPECT_TRUE(Fired(Screen, TEXT("BP_OnActivated")));
	Screen->ActivateWidget();
	EXPECT_FALSE(Fired(Screen, TEXT("BP_OnActivated")));
	Screen->DeactivateWidget();
	EXPECT_FALSE(Screen->IsActivated());
	EXPECT_TRUE(Fired(Screen, TEXT("BP_OnDeactivated")));

	UClass* ButtonClass = ContentClassNoting(TEXT("WBP_StateButton"), UCommonButtonBase::StaticClass(), {TEXT("BP_OnSelected"), TEXT("BP_OnDeselected")});
	UCommonButtonBase* Button = NewObject<UCommonButtonBase>(GetTransientPackage(), ButtonClass);
	Button->SetIsSelected(false);
	EXPECT_FALSE(Fired(Button, TEXT("BP_OnDeselected")));
	Button->SetIsSelected(true);
	EXPECT_TRUE(Button->GetSelected());
	EXPECT_TRUE(Fired(Button, TEXT("BP_OnSelected")));
	Button->SetIsSelected(true);
	EXPECT_FALSE(Fired(Button, TEXT("BP_OnSelected")));
	Button->SetIsSelected(false);
	EXPECT_TRUE(Fired(Button, TEXT("BP_OnDeselected")));
}
