/*
 * Tests how an activatable screen talks to the UI action router: when it becomes the active
 * widget, when its input configuration is applied, and what it leaves behind on deactivation.
 * Screens are instances of a content class that records which of its events ran. Functions are
 * called through reflection, and the outcome is read from the router the fixture provides. Most
 * checks first put the router into Menu mode, so that a switch to All, or the lack of one, reveals
 * whether the screen reached it.
 */
#include "Blueprint/UserWidget.h"
#include "GameFramework/PlayerController.h"
#include "UI/QV_CommonActivatableWidget.h"

#include "UIWorldFixture.h"

namespace
{
	UClass* ScreenClass()
	{
		// The static local builds the class on the first call and shares it with later tests. Each
		// listed event leaves a flag named after it, such as bConstruct, which the tests read
		// back.
		static UClass* Class = ContentClassNoting(TEXT("WBP_TestScreen"), UQV_CommonActivatableWidget::StaticClass(), {TEXT("BP_OnActivated"), TEXT("BP_OnDeactivated"), TEXT("Construct")});
		return Class;
	}

	void UpdateActionRouting(UQV_CommonActivatableWidget* Screen, bool bForceGameOnly)
	{
		// ProcessEvent expects a block of parameters. With a single bool parameter, the address of
		// the local copy can serve as that block; a second parameter would need a struct.
		Screen->ProcessEvent(Screen->FindFunctionChecked(FName(TEXT("UpdateActionRouting"))), &bForceGameOnly);
	}

	void SetActiveWidget(UQV_CommonActivatableWidget* Screen, UQV_CommonActivatableWidget* ActivatableWidget)
	{
		Screen->ProcessEvent(Screen->FindFunctionChecked(FName(TEXT("SetActiveWidget"))), &ActivatableWidget);
	}

	void AddBackBinding(UQV_CommonActivatableWidget* List, UQV_CommonActivatableWidget* Bound)
	{
		FScriptDelegate Binding;
		// A binding is the pair of object and function name, the same pair Contains is asked for
		// later.
		Binding.BindUFunction(Bound, FName(TEXT("ProcessBackSelected")));
		List->OnBackSelected.Add(Binding);
	}

	const FUIInputConfig MenuConfig(ECommonInputMode::Menu, EMouseCaptureMode::NoCapture, false);

	class FQVScreenTest : public FUIWorldTest
	{
	protected:
		UQV_CommonActivatableWidget* NewScreen(APlayerController* Owner)
		{
			// Without an owning controller the screen is created from the world, which leaves it
			// to find a controller by itself.
			UQV_CommonActivatableWidget* Screen = Owner ? CreateWidget<UQV_CommonActivatableWidget>(Owner, ScreenClass()) : CreateWidget<UQV_CommonActivatableWidget>(World.Get(), ScreenClass());
			// A non-fatal check is needed here because googletest's ASSERT macros only work in
			// functions returning void.
			EXPECT_NE(Screen, nullptr);
			return Screen;
		}
	};
}

TEST_F(FQVScreenTest, ActivationRunsTheContentEventThenTakesThePointerConfiguration)
{
	UQV_CommonActivatableWidget* Screen = NewScreen(Controller);
	Screen->TakeWidget();
	EXPECT_TRUE(ReadBool(Screen, TEXT("bConstruct")));

	// With nothing active the pointer request is dropped: its mode All is the default.
	Screen->ActivateWidget();
	EXPECT_TRUE(ReadBool(Screen, TEXT("bBP_OnActivated")));
	EXPECT_EQ(Router->ActiveWidget.Get(), Screen);
	EXPECT_FALSE(Router->GetActiveInputConfig().IsSet());

	Router->SetActiveUIInputConfig(MenuConfig, true);
	Screen->DeactivateWidget();
	// Deactivation runs its event but neither clears the active widget nor restores another input
	// mode.
	EXPECT_TRUE(ReadBool(Screen, TEXT("bBP_OnDeactivated")));
	EXPECT_EQ(Router->ActiveWidget.Get(), Screen);
	EXPECT_EQ(ActiveMode(), ECommonInputMode::Menu);

	// This time a configuration is already active, so the same request is a real change and must
	// replace Menu.
	Screen->ActivateWidget();
	ASSERT_TRUE(Router->GetActiveInputConfig().IsSet());
	EXPECT_EQ(Router->GetActiveInputConfig().GetValue(), FUIInputConfig(ECommonInputMode::All, EMouseCaptureMode::CaptureDuringMouseDown, false));
}

TEST_F(FQVScreenTest, UpdateActionRoutingAsksForThePointerConfigurationWhateverItsFlag)
{
	UQV_CommonActivatableWidget* Screen = NewScreen(Controller);
	for (const bool bForceGameOnly : {true, false})
	{
		// Reset on each pass; otherwise the second flag value would start in All and pass without
		// any effect.
		Router->SetActiveUIInputConfig(MenuConfig, true);
		UpdateActionRouting(Screen, bForceGameOnly);
		EXPECT_EQ(ActiveMode(), ECommonInputMode::All) << bForceGameOnly;
	}

	// A screen may name another widget as active, and null clears the entry.
	UQV_CommonActivatableWidget* Other = NewScreen(Controller);
	SetActiveWidget(Screen, Other);
	EXPECT_EQ(Router->ActiveWidget.Get(), Other);
	SetActiveWidget(Screen, nullptr);
	EXPECT_EQ(Router->ActiveWidget.Get(), nullptr);
}

TEST_F(FQVScreenTest, WithoutTheGamesControllerTheScreenActivatesButRoutesNothing)
{
	enum class EWorld
	{
		NoController,
		EngineController,
		ControllerWithoutPlayer,
	};
	for (const EWorld Setup : {EWorld::NoController, EWorld::EngineController, EWorld::ControllerWithoutPlayer})
	{
		SCOPED_TRACE(static_cast<int>(Setup));
		Controller->MarkAsGarbage();
		APlayerController* Owner = nullptr;
		if (Setup == EWorld::EngineController)
		{
			Owner = World->SpawnActor<APlayerController>();
			// The engine's controller gets the real player, so its class is the only thing that
			// disqualifies it. The next setup reverses this: the right class, but no player.
			Owner->Player = Player;
		}
		else if (Setup == EWorld::ControllerWithoutPlayer)
		{
			Owner = World->SpawnActor<AQV_PlayerController>();
		}
		Router->SetActiveUIInputConfig(MenuConfig, true);
		// Cleared so that a later non-null value could only come from the screen under test.
		Router->ActiveWidget = nullptr;

		UQV_CommonActivatableWidget* Screen = NewScreen(Owner);
		Screen->ActivateWidget();
		EXPECT_TRUE(ReadBool(Screen, TEXT("bBP_OnActivated")));
		SetActiveWidget(Screen, Screen);
		UpdateActionRouting(Screen, false);
		EXPECT_EQ(ActiveMode(), ECommonInputMode::Menu);
		EXPECT_EQ(Router->ActiveWidget.Get(), nullptr);
		if (Owner)
		{
			// Removed before the next pass, so that one setup's controller cannot be found by the
			// following one.
			Owner->MarkAsGarbage();
		}
	}
}

TEST_F(FQVScreenTest, AFailedLookupIsRepeatedAndAFoundRouterIsKept)
{
	// With the fixture's controller gone, the first lookup has nothing to find and Menu must stay.
	Controller->MarkAsGarbage();
	UQV_CommonActivatableWidget* Screen = NewScreen(nullptr);
	Router->SetActiveUIInputConfig(MenuConfig, true);
	UpdateActionRouting(Screen, false);
	EXPECT_EQ(ActiveMode(), ECommonInputMode::Menu);

	AQV_PlayerController* Late = World->SpawnActor<AQV_PlayerController>();
	// The player is set before the second request, because a controller without one leads to no
	// router.
	Late->Player = Player;
	UpdateActionRouting(Screen, false);
	EXPECT_EQ(ActiveMode(), ECommonInputMode::All);

	// Found once, the router stays the screen's even after the controller lets its player go.
	Late->Player = nullptr;
	Router->SetActiveUIInputConfig(MenuConfig, true);
	UpdateActionRouting(Screen, false);
	EXPECT_EQ(ActiveMode(), ECommonInputMode::All);
}

TEST_F(FQVScreenTest, DeactivationDropsOnlyTheScreensBindingsOnItself)
{
	UQV_CommonActivatableWidget* Screen = NewScreen(Controller);
	UQV_CommonActivatableWidget* Other = NewScreen(Controller);
	const FName Process(TEXT("ProcessBackSelected"));
	// Three bindings separate the cases: the screen on its own list, another screen on that list,
	// and the screen on another's list. Only the first may disappear.
	AddBackBinding(Screen, Screen);
	AddBackBinding(Screen, Other);
	AddBackBinding(Other, Screen);

	Screen->ActivateWidget();
	Screen->DeactivateWidget();
	EXPECT_FALSE(Screen->OnBackSelected.Contains(Screen, Process));
	EXPECT_TRUE(Screen->OnBackSelected.Contains(Other, Process));
	EXPECT_TRUE(Other->OnBackSelected.Contains(Screen, Process));
}
