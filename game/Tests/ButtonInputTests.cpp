/*
 * Feeds synthetic pointer events into Slate and checks what a CommonUI button makes of them. The
 * fixture places a new button at a known spot in a window, and the tests move or click the pointer
 * there. Results are read from two sides: flags noted by the button's content class, and the input
 * mode active on the router. Hover state carries over between steps, so the order of moves within
 * a test matters.
 */
#include "Blueprint/UserWidget.h"
#include "CommonTextBlock.h"
#include "UI/QV_CommonButtonBase.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCanvas.h"
#include "Widgets/SWindow.h"

#include "UIWorldFixture.h"

namespace
{
	// Built on the first call and then shared by the tests through the static. The notes are read
	// back under the event's name with a b in front, so BP_OnHovered becomes bBP_OnHovered.
	UClass* ButtonClass()
	{
		static UClass* Class = ContentClassNoting(TEXT("WBP_TestButton"), UQV_CommonButtonBase::StaticClass(), {TEXT("BP_OnHovered"), TEXT("BP_OnUnhovered"), TEXT("BP_OnClicked"), TEXT("BP_OnSelected"), TEXT("Construct")});
		return Class;
	}

	// Builds a class on each call, so callers keep the result in a static of their own instead of
	// asking again for the same name.
	UClass* StyleClass(const TCHAR* Name)
	{
		FContentClassBuilder Builder(Name, UCommonTextStyle::StaticClass());
		return Builder.Build();
	}

	// The button's slot spans x 100 to 200 and y 100 to 150, which puts this point at its centre.
	// OffButton is still inside the 400 by 300 window but outside the slot.
	const FVector2D OnButton(150.0, 125.0);
	const FVector2D OffButton(10.0, 10.0);

	class FQVButtonTest : public FUIWorldTest
	{
	protected:
		virtual void SetUp() override
		{
			FUIWorldTest::SetUp();
			Button = CreateWidget<UQV_CommonButtonBase>(Controller, ButtonClass());
			ASSERT_NE(Button, nullptr);
			// The window starts at the screen origin, so slot positions can be used directly as
			// pointer positions. TakeWidget builds the Slate side of the button, which is also
			// what runs its Construct event.
			FSlateApplication::Get().AddWindow(SNew(SWindow).ScreenPosition(FVector2D(0.0, 0.0)).ClientSize(FVector2D(400.0, 300.0))
			[
				SNew(SCanvas)
				+ SCanvas::Slot().Position(FVector2D(100.0, 100.0)).Size(FVector2D(100.0, 50.0))
				[
					Button->TakeWidget()
				]
			]);
		}

		// Current and last position are the same, so the event carries no movement delta. Without
		// a key the pressed set stays empty, as a plain move needs.
		static FPointerEvent MouseAt(const FVector2D& Position, const FKey& Button = EKeys::Invalid)
		{
			TSet<FKey> Pressed;
			if (Button.IsValid())
			{
				Pressed.Add(Button);
			}
			return FPointerEvent(0, FSlateApplication::CursorPointerIndex, Position, Position, Pressed, Button, 0.0f, FModifierKeysState());
		}

		static void MoveMouseTo(const FVector2D& Position)
		{
			FSlateApplication::Get().SetCursorPos(Position);
			FSlateApplication::Get().ProcessMouseMoveEvent(MouseAt(Position));
		}

		// The move comes first so that the button is already hovered when the press arrives. Press
		// and release share one position, which makes them a click and not a drag.
		static void ClickOnButton()
		{
			MoveMouseTo(OnButton);
			FSlateApplication::Get().ProcessMouseButtonDownEvent(nullptr, MouseAt(OnButton, EKeys::LeftMouseButton));
			FSlateApplication::Get().ProcessMouseButtonUpEvent(MouseAt(OnButton, EKeys::LeftMouseButton));
		}

		UQV_CommonButtonBase* Button = nullptr;
	};
}

TEST_F(FQVButtonTest, SlateInputReachesTheButtonsContentEvents)
{
	EXPECT_TRUE(ReadBool(Button, TEXT("bConstruct")));
	MoveMouseTo(OnButton);
	EXPECT_TRUE(Button->IsHovered());
	EXPECT_TRUE(ReadBool(Button, TEXT("bBP_OnHovered")));
	MoveMouseTo(OffButton);
	EXPECT_TRUE(ReadBool(Button, TEXT("bBP_OnUnhovered")));
	ClickOnButton();
	EXPECT_TRUE(ReadBool(Button, TEXT("bBP_OnClicked")));
	Button->SetIsSelected(true);
	EXPECT_TRUE(ReadBool(Button, TEXT("bBP_OnSelected")));
}

TEST_F(FQVButtonTest, OnlyAGamepadHoverAsksForTheMenuAndTheOtherEventsGiveThePointerBack)
{
	// Mouse and touch hovers ask for nothing; the pointer request of the unhover is dropped while
	// nothing is active, since All is the default.
	for (const ECommonInputType InputType : {ECommonInputType::MouseAndKeyboard, ECommonInputType::Touch})
	{
		SetInputType(InputType);
		MoveMouseTo(OnButton);
		MoveMouseTo(OffButton);
		EXPECT_FALSE(ActiveMode().IsSet());
	}

	// From here each hover must set Menu, and unhover, click and selection are tried in turn as
	// ways back to All.
	SetInputType(ECommonInputType::Gamepad);
	MoveMouseTo(OnButton);
	EXPECT_EQ(ActiveMode(), ECommonInputMode::Menu);
	MoveMouseTo(OffButton);
	EXPECT_EQ(ActiveMode(), ECommonInputMode::All);

	MoveMouseTo(OnButton);
	EXPECT_EQ(ActiveMode(), ECommonInputMode::Menu);
	ClickOnButton();
	EXPECT_EQ(ActiveMode(), ECommonInputMode::All);

	// The pointer is still over the button after the click, so it has to leave and come back
	// before a new hover can be raised.
	MoveMouseTo(OffButton);
	MoveMouseTo(OnButton);
	EXPECT_EQ(ActiveMode(), ECommonInputMode::Menu);
	Button->SetIsSelected(true);
	EXPECT_EQ(ActiveMode(), ECommonInputMode::All);
	// Compares the whole configuration, so the capture mode and the cursor flag are held fixed
	// along with the input mode.
	EXPECT_EQ(Router->GetActiveInputConfig().GetValue(), FUIInputConfig(ECommonInputMode::All, EMouseCaptureMode::CaptureDuringMouseDown, false));
}

TEST_F(FQVButtonTest, AButtonOfAnotherControllerRoutesNothing)
{
	Controller->MarkAsGarbage();
	APlayerController* EngineController = World->SpawnActor<APlayerController>();
	// The plain engine controller is tied to the fixture's player by hand, so the button does have
	// a player behind it and still routes nothing.
	EngineController->Player = Player;
	UQV_CommonButtonBase* Other = CreateWidget<UQV_CommonButtonBase>(EngineController, ButtonClass());
	SetInputType(ECommonInputType::Gamepad);
	// Placed at x 1000, well clear of the first window, which ends at 400. The pointer position
	// used next is the centre of this one.
	FSlateApplication::Get().AddWindow(SNew(SWindow).ScreenPosition(FVector2D(1000.0, 0.0)).ClientSize(FVector2D(100.0, 100.0))[Other->TakeWidget()]);
	MoveMouseTo(FVector2D(1050.0, 50.0));
	EXPECT_TRUE(ReadBool(Other, TEXT("bBP_OnHovered")));
	EXPECT_FALSE(ActiveMode().IsSet());
}

TEST_F(FQVButtonTest, ConstructionGivesTheLabelTheNormalStyleWhenBothAreSet)
{
	static UClass* Normal = StyleClass(TEXT("Style_TestNormal"));
	static UClass* Kept = StyleClass(TEXT("Style_TestKept"));
	struct FCase
	{
		const char* What;
		bool bHasLabel;
		UClass* NormalStyle;
		UClass* ExpectedStyle;
	} Cases[] = {
		{"label and style", true, Normal, Normal},
		{"no style keeps the label's", true, nullptr, Kept},
		{"no label", false, Normal, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UQV_CommonButtonBase* Styled = CreateWidget<UQV_CommonButtonBase>(Controller, ButtonClass());
		UCommonTextBlock* Label = NewObject<UCommonTextBlock>(Styled);
		// The label starts with a style of its own, so the case without a normal style can tell a
		// label left alone from one that was cleared.
		Label->SetStyle(Kept);
		Styled->ButtonTextBlock = Case.bHasLabel ? Label : nullptr;
		Styled->NormalTextStyle = Case.NormalStyle;
		// Label and style must be assigned before this call, because construction is the moment
		// the style is handed over.
		const TSharedRef<SWidget> Built = Styled->TakeWidget();
		if (Case.bHasLabel)
		{
			ASSERT_NE(Label->GetStyleCDO(), nullptr);
			EXPECT_EQ(Label->GetStyleCDO()->GetClass(), Case.ExpectedStyle);
		}
		// For the case without a label this is the main check: construction has to finish with a
		// null text block.
		EXPECT_TRUE(ReadBool(Styled, TEXT("bConstruct")));
	}
}
