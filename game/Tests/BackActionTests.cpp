/*
 * Checks how one screen hooks its back handler into another screen's OnBackSelected and lets go of
 * it again. The helpers call the protected functions by name and look for the owner's
 * ProcessBackSelected in the target's list. Together the tests pin down that a target which is
 * already taken refuses another screen until the old entry is removed.
 */
#include "UI/QV_CommonActivatableWidget.h"
#include "UObject/ContentClass.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	// The content reaches the protected functions through their script entries; so does the test.
	void Bind(UQV_CommonActivatableWidget* Widget, UQV_CommonActivatableWidget* CurrentWidget, UQV_CommonActivatableWidget* TargetWidget)
	{
		// ProcessEvent reads the parameters as one block of memory, so the fields must keep the
		// function's parameter order and types.
		struct
		{
			UQV_CommonActivatableWidget* CurrentWidget;
			UQV_CommonActivatableWidget* TargetWidget;
		} Parms{CurrentWidget, TargetWidget};
		Widget->ProcessEvent(Widget->FindFunctionChecked(FName(TEXT("BindOnBackSelected"))), &Parms);
	}

	void Unbind(UQV_CommonActivatableWidget* Widget, UQV_CommonActivatableWidget* TargetWidget)
	{
		// With a single pointer parameter, the address of the argument already is the parameter
		// block.
		Widget->ProcessEvent(Widget->FindFunctionChecked(FName(TEXT("UnbindOnBackSelected"))), &TargetWidget);
	}

	UQV_CommonActivatableWidget* NewScreen()
	{
		UQV_CommonActivatableWidget* Screen = NewObject<UQV_CommonActivatableWidget>(GetTransientPackage());
		// Rooted against garbage collection, so each test has to unroot its screens at the end.
		Screen->AddToRoot();
		return Screen;
	}

	bool HoldsBindingOf(UQV_CommonActivatableWidget* Target, UQV_CommonActivatableWidget* Owner)
	{
		return Target->OnBackSelected.Contains(Owner, FName(TEXT("ProcessBackSelected")));
	}
}

TEST(QVBackAction, BindingMovesAndNeverDoubles)
{
	UQV_CommonActivatableWidget* W = NewScreen();
	UQV_CommonActivatableWidget* X = NewScreen();
	UQV_CommonActivatableWidget* Y = NewScreen();
	UQV_CommonActivatableWidget* Other = NewScreen();

	Bind(W, nullptr, X);
	EXPECT_TRUE(HoldsBindingOf(X, W));
	// A repeated bind must still leave a single entry, which the one Unbind below proves by
	// emptying the list.
	Bind(W, nullptr, X);
	EXPECT_TRUE(HoldsBindingOf(X, W));
	Unbind(W, X);
	EXPECT_FALSE(X->OnBackSelected.IsBound());

	Bind(W, nullptr, X);
	// The middle argument names the screen to let go of, so the binding moves from X to Y.
	Bind(W, X, Y);
	EXPECT_FALSE(X->OnBackSelected.IsBound());
	EXPECT_TRUE(HoldsBindingOf(Y, W));

	// Taken by another screen: nothing is added.
	Bind(Other, nullptr, Y);
	EXPECT_FALSE(HoldsBindingOf(Y, Other));

	// Rebinding to the same screen replaces the own binding.
	Bind(W, Y, Y);
	EXPECT_TRUE(HoldsBindingOf(Y, W));

	// Neither call may touch Y's entry: the first names no target, and Other holds no binding
	// there.
	Unbind(W, nullptr);
	Unbind(Other, Y);
	EXPECT_TRUE(HoldsBindingOf(Y, W));

	for (UQV_CommonActivatableWidget* Screen : {W, X, Y, Other})
	{
		Screen->RemoveFromRoot();
	}
}

TEST(QVBackAction, BroadcastReachesTheBoundScreenAndSkipsOneThatIsGone)
{
	// Builds a widget class at run time whose ProcessBackSelected sets bWentBack, which makes the
	// broadcast's arrival visible.
	FContentClassBuilder Builder(TEXT("WBP_BackTarget"), UQV_CommonActivatableWidget::StaticClass());
	Builder.AddVariable(TEXT("bWentBack"), FContentPropertyType::Bool());
	Builder.AddFunction(TEXT("ProcessBackSelected")).Code().Let().Instance(TEXT("bWentBack")).Bool(true).Return().Nothing();
	UClass* Class = Builder.Build();
	FBoolProperty* WentBack = CastField<FBoolProperty>(Class->FindPropertyByName(TEXT("bWentBack")));

	UQV_CommonActivatableWidget* Bound = NewObject<UQV_CommonActivatableWidget>(GetTransientPackage(), Class);
	Bound->AddToRoot();
	UQV_CommonActivatableWidget* X = NewScreen();
	UQV_CommonActivatableWidget* Other = NewScreen();

	Bind(Bound, nullptr, X);
	X->OnBackSelected.Broadcast();
	EXPECT_TRUE(WentBack->GetPropertyValue_InContainer(Bound));

	Bound->RemoveFromRoot();
	// Makes the screen collectable while X still lists it, so the next broadcast meets an entry
	// whose object is gone.
	Bound->MarkAsGarbage();
	CollectGarbage(RF_NoFlags);
	X->OnBackSelected.Broadcast();

	// The stale entry still takes the back action until a removal on that list drops it.
	Bind(Other, nullptr, X);
	EXPECT_FALSE(HoldsBindingOf(X, Other));
	Unbind(Other, X);
	Bind(Other, nullptr, X);
	EXPECT_TRUE(HoldsBindingOf(X, Other));

	X->RemoveFromRoot();
	Other->RemoveFromRoot();
}
