/*
 * Checks that the game's actors pass begin play and ticks on to the events of a content class, at
 * the right time and with the right delta. MakeRecordingClass derives a class whose event bodies
 * store what they get in two variables, and BeganPlay and LastDelta read them back through
 * reflection. One test body runs for seven actor classes, and a bare AActor gives the contrast.
 */
#include "Gameplay/QV_AchievementsDirector.h"
#include "Gameplay/QV_PlayerPawn.h"
#include "Gameplay/QV_Sticker.h"
#include "Gameplay/QV_StickerSheet.h"
#include "Gameplay/QV_StickerSheetDirector.h"
#include "Gameplay/QV_VersionDirector.h"
#include "Gameplay/QV_WorldCursor.h"

#include "Engine/World.h"
#include "Tests/TestWorld.h"
#include "UObject/ContentClass.h"
#include "UObject/UnrealType.h"

#include "QuorvaneTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
	// A content class that records what the engine's begin-play and tick events hand it.
	UClass* MakeRecordingClass(UClass* Parent)
	{
		// The parent's name is part of the new name, so the classes made for different parents do
		// not collide.
		FContentClassBuilder Builder(*(FString(TEXT("BP_Recording")) + Parent->GetName()), Parent);
		Builder.AddVariable(TEXT("bBeganPlay"), FContentPropertyType::Bool());
		Builder.AddVariable(TEXT("LastDelta"), FContentPropertyType::Float());
		Builder.AddFunction(TEXT("ReceiveBeginPlay")).Code().Let().Instance(TEXT("bBeganPlay")).Bool(true).Return().Nothing();
		// DeltaSeconds is the event's own parameter, so this text has to match its name in
		// ReceiveTick.
		Builder.AddFunction(TEXT("ReceiveTick")).Code().Let().Instance(TEXT("LastDelta")).Local(TEXT("DeltaSeconds")).Return().Nothing();
		return Builder.Build();
	}

	bool BeganPlay(AActor* Actor)
	{
		// Only for actors whose class comes from MakeRecordingClass; the property is used without
		// a null check.
		return CastField<FBoolProperty>(Actor->GetClass()->FindPropertyByName(TEXT("bBeganPlay")))->GetPropertyValue_InContainer(Actor);
	}

	float LastDelta(AActor* Actor)
	{
		return CastField<FFloatProperty>(Actor->GetClass()->FindPropertyByName(TEXT("LastDelta")))->GetPropertyValue_InContainer(Actor);
	}

	class FPlainActorTest : public ::testing::TestWithParam<UClass* (*)()>
	{
	protected:
		FTestWorld World;
	};
}

TEST_P(FPlainActorTest, BeginPlayAndTickReachTheContentsEvents)
{
	// The parameter is a StaticClass function, and the second pair of parentheses calls it.
	UClass* Native = GetParam()();
	EXPECT_TRUE(CastChecked<AActor>(Native->GetDefaultObject())->PrimaryActorTick.bCanEverTick);

	UClass* Content = MakeRecordingClass(Native);
	AActor* Actor = World->SpawnActor<AActor>(Content);
	ASSERT_NE(Actor, nullptr);
	EXPECT_FALSE(BeganPlay(Actor));

	World->Tick(LEVELTICK_All, 0.5f);
	EXPECT_EQ(LastDelta(Actor), 0.0f) << "no tick before the world begins play";

	World->BeginPlay();
	EXPECT_TRUE(BeganPlay(Actor));
	// This delta and the next differ and are exact in binary, so plain equality works and each
	// tick is seen to arrive anew.
	World->Tick(LEVELTICK_All, 0.25f);
	EXPECT_EQ(LastDelta(Actor), 0.25f);
	World->Tick(LEVELTICK_All, 0.125f);
	EXPECT_EQ(LastDelta(Actor), 0.125f);

	Actor->SetActorTickEnabled(false);
	World->Tick(LEVELTICK_All, 1.0f);
	// A value of 1.0 would mean that the disabled actor still ticked.
	EXPECT_EQ(LastDelta(Actor), 0.125f);
}

// The last argument names each case after its class. Test names may hold only letters, digits and
// underscores, which these class names do.
INSTANTIATE_TEST_SUITE_P(TickingActors, FPlainActorTest,
	::testing::Values(&AQV_StickerSheet::StaticClass, &AQV_StickerSheetDirector::StaticClass, &AQV_VersionDirector::StaticClass,
		&AQV_WorldCursor::StaticClass, &AQV_AchievementsDirector::StaticClass, &AQV_Sticker::StaticClass, &AQV_PlayerPawn::StaticClass),
	[](const ::testing::TestParamInfo<UClass* (*)()>& Info) { return Utf8(Info.param()->GetName()); });

TEST(PlainActors, ABareActorBeginsPlayButNeverTicks)
{
	FTestWorld World;
	UClass* Content = MakeRecordingClass(AActor::StaticClass());
	AActor* Actor = World->SpawnActor<AActor>(Content);
	ASSERT_NE(Actor, nullptr);
	World->BeginPlay();
	EXPECT_TRUE(BeganPlay(Actor));
	World->Tick(LEVELTICK_All, 0.25f);
	// The delta keeps its initial zero, because AActor leaves bCanEverTick off by default.
	EXPECT_EQ(LastDelta(Actor), 0.0f);
}
