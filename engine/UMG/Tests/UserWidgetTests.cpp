/*
 * Tests user widgets from creation to collection, using a content class built in code whose
 * Construct sets a boolean variable. The tests check ownership and refusal rules in creation, then
 * that Construct runs once per Slate build and that the Slate widget can outlast its object.
 */
#include "Blueprint/UserWidget.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "Slate/SObjectWidget.h"
#include "Tests/TestWorld.h"
#include "UObject/ContentClass.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	// A content widget whose "Construct" raises a flag; WasConstructed reads and lowers it.
	UClass* CountingWidgetClass()
	{
		// Built on first use and shared by both tests after that.
		static UClass* Class = []()
		{
			FContentClassBuilder Builder(TEXT("WBP_Counting"), UUserWidget::StaticClass());
			Builder.AddVariable(TEXT("bConstructed"), FContentPropertyType::Bool());
			// The function body amounts to setting bConstructed to true and returning nothing.
			Builder.AddFunction(TEXT("Construct")).Code().Let().Instance(TEXT("bConstructed")).Bool(true).Return().Nothing();
			return Builder.Build();
		}();
		return Class;
	}

	bool WasConstructed(UUserWidget* Widget)
	{
		FBoolProperty* Property = CastField<FBoolProperty>(Widget->GetClass()->FindPropertyByName(TEXT("bConstructed")));
		const bool bConstructed = Property->GetPropertyValue_InContainer(Widget);
		// Clearing the flag makes each call report only on builds since the previous one.
		Property->SetPropertyValue_InContainer(Widget, false);
		return bConstructed;
	}
}

TEST(UserWidget, CreatedWidgetsAreInitializedOnceAndKnowTheirPlayer)
{
	FTestWorld World;
	APlayerController* Controller = World->SpawnActor<APlayerController>();
	ULocalPlayer* Player = NewObject<ULocalPlayer>(GetTransientPackage());
	Player->AddToRoot();
	Controller->Player = Player;

	UUserWidget* Owned = CreateWidget<UUserWidget>(Controller, CountingWidgetClass());
	ASSERT_NE(Owned, nullptr);
	EXPECT_TRUE(Owned->IsInitialized());
	// CreateWidget has already initialized it, so a second call reports false.
	EXPECT_FALSE(Owned->Initialize());
	EXPECT_EQ(Owned->GetWorld(), World.Get());
	EXPECT_EQ(Owned->GetOwningPlayer(), Controller);
	EXPECT_EQ(Owned->GetOwningLocalPlayer(), Player);

	// A widget made inside another answers with that widget's player.
	UUserWidget* Part = NewObject<UUserWidget>(Owned, CountingWidgetClass());
	// Part bypassed CreateWidget and has no controller, so the answer comes through its outer,
	// Owned.
	EXPECT_EQ(Part->GetOwningLocalPlayer(), Player);

	UUserWidget* Unowned = CreateWidget<UUserWidget>(World.Get(), CountingWidgetClass());
	ASSERT_NE(Unowned, nullptr);
	EXPECT_EQ(Unowned->GetWorld(), World.Get());
	EXPECT_EQ(Unowned->GetOwningLocalPlayer(), nullptr);

	// UUserWidget itself is abstract, so creation is refused.
	EXPECT_EQ(CreateWidget<UUserWidget>(World.Get(), UUserWidget::StaticClass()), nullptr);
	EXPECT_EQ(CreateWidget<UUserWidget>(World.Get(), nullptr), nullptr);
	// The cast lets the template deduce a world as owner; the null is caught before it is
	// dereferenced.
	EXPECT_EQ(CreateWidget<UUserWidget>(static_cast<UWorld*>(nullptr), CountingWidgetClass()), nullptr);

	Player->ConditionalBeginDestroy();
	Player->RemoveFromRoot();
}

TEST(UserWidget, ConstructRunsOnEachBuildOfTheSlateWidget)
{
	UUserWidget* Widget = NewObject<UUserWidget>(GetTransientPackage(), CountingWidgetClass());
	// Rooted so that it survives until the test deliberately releases it.
	Widget->AddToRoot();
	{
		const TSharedRef<SWidget> Built = Widget->TakeWidget();
		EXPECT_TRUE(WasConstructed(Widget));
		EXPECT_EQ(StaticCastSharedRef<SObjectWidget>(Built)->GetWidgetObject(), Widget);
		// Built still holds the Slate widget, so the same one comes back and Construct does not
		// run again.
		EXPECT_EQ(Widget->TakeWidget(), Built);
		EXPECT_FALSE(WasConstructed(Widget));
	}
	// Leaving the scope dropped the last strong reference, and the object's weak one does not keep
	// the widget alive.
	EXPECT_FALSE(Widget->GetCachedWidget().IsValid());
	const TSharedRef<SWidget> Rebuilt = Widget->TakeWidget();
	EXPECT_TRUE(WasConstructed(Widget));

	// Slate may outlive the object: its tick then reaches nothing.
	Widget->RemoveFromRoot();
	Widget->MarkAsGarbage();
	CollectGarbage(RF_NoFlags);
	EXPECT_EQ(StaticCastSharedRef<SObjectWidget>(Rebuilt)->GetWidgetObject(), nullptr);
	// Must return quietly, as the weak object pointer now yields null.
	Rebuilt->Tick(FGeometry(), 0.0, 0.016f);
}
