/*
 * Checks that a world spawns actors into its persistent level, begins play for them and passes
 * ticks to their components. Begin play divides the behaviour: before it, ticks do not reach the
 * components, and after it, new actors and newly registered components begin play at once. To
 * observe this, one test builds a component class at run time whose events store what they receive
 * in variables.
 */
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "UObject/ContentClass.h"
#include "UObject/UnrealType.h"

#include "Tests/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
	class FWorldTest : public ::testing::Test
	{
	protected:
		FTestWorld World;
	};
}

TEST_F(FWorldTest, SpawnRefusesWhatIsNotASpawnableActor)
{
	EXPECT_EQ(World->SpawnActor(nullptr, FActorSpawnParameters()), nullptr);
	EXPECT_EQ(World->SpawnActor(USceneComponent::StaticClass(), FActorSpawnParameters()), nullptr);
	EXPECT_EQ(World->SpawnActor(UActorComponent::StaticClass(), FActorSpawnParameters()), nullptr);

	FActorSpawnParameters Named;
	Named.Name = FName(TEXT("Taken"));
	AActor* First = World->SpawnActor(AActor::StaticClass(), Named);
	ASSERT_NE(First, nullptr);
	// The name is taken in this level, so the second spawn fails instead of picking another name.
	// The count of 1 shows that none of the refused calls left an actor behind.
	EXPECT_EQ(World->SpawnActor(AActor::StaticClass(), Named), nullptr);
	EXPECT_EQ(World->PersistentLevel->Actors.Num(), 1);
}

TEST_F(FWorldTest, SpawnedActorLivesInThePersistentLevel)
{
	APawn* Pawn = World->SpawnActor<APawn>();
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Pawn->GetOuter(), World->PersistentLevel);
	EXPECT_EQ(Pawn->GetWorld(), World.Get());
	EXPECT_FALSE(Pawn->HasActorBegunPlay());

	World->BeginPlay();
	EXPECT_TRUE(Pawn->HasActorBegunPlay());

	// After the world has begun play, a new actor begins play as it is spawned.
	AActor* Late = World->SpawnActor<AActor>();
	ASSERT_NE(Late, nullptr);
	EXPECT_TRUE(Late->HasActorBegunPlay());
}

TEST_F(FWorldTest, ComponentsThatCanTickReachTheContentsTickEvent)
{
	FContentClassBuilder Builder(TEXT("BP_RecordingComponent"), USceneComponent::StaticClass());
	Builder.AddVariable(TEXT("LastDelta"), FContentPropertyType::Float());
	Builder.AddVariable(TEXT("bBeganPlay"), FContentPropertyType::Bool());
	// ReceiveTick copies its DeltaSeconds parameter into LastDelta and ReceiveBeginPlay sets
	// bBeganPlay, so both events leave a trace to read.
	Builder.AddFunction(TEXT("ReceiveTick")).Code().Let().Instance(TEXT("LastDelta")).Local(TEXT("DeltaSeconds")).Return().Nothing();
	Builder.AddFunction(TEXT("ReceiveBeginPlay")).Code().Let().Instance(TEXT("bBeganPlay")).Bool(true).Return().Nothing();
	UClass* Class = Builder.Build();
	FFloatProperty* LastDelta = CastField<FFloatProperty>(Class->FindPropertyByName(TEXT("LastDelta")));
	FBoolProperty* BeganPlay = CastField<FBoolProperty>(Class->FindPropertyByName(TEXT("bBeganPlay")));
	ASSERT_NE(LastDelta, nullptr);
	ASSERT_NE(BeganPlay, nullptr);

	AActor* Actor = World->SpawnActor<AActor>();
	ASSERT_NE(Actor, nullptr);
	USceneComponent* Ticking = NewObject<USceneComponent>(Actor, Class, TEXT("Ticking"));
	// Set before registration, and left off for the second component: both get the begin-play
	// event, but only this one gets ticks.
	Ticking->PrimaryComponentTick.bCanEverTick = true;
	Ticking->RegisterComponent();
	USceneComponent* Still = NewObject<USceneComponent>(Actor, Class, TEXT("Still"));
	Still->RegisterComponent();
	ASSERT_EQ(Actor->GetComponents().Num(), 2);
	EXPECT_EQ(Ticking->GetWorld(), World.Get());

	// The world has not begun play, so this tick must leave LastDelta at its initial 0.
	World->Tick(LEVELTICK_All, 0.5f);
	EXPECT_EQ(LastDelta->GetPropertyValue_InContainer(Ticking), 0.0f);

	// The owner cannot tick itself; its components tick on their own account.
	World->BeginPlay();
	EXPECT_TRUE(BeganPlay->GetPropertyValue_InContainer(Ticking));
	EXPECT_TRUE(BeganPlay->GetPropertyValue_InContainer(Still));
	World->Tick(LEVELTICK_All, 0.25f);
	EXPECT_EQ(LastDelta->GetPropertyValue_InContainer(Ticking), 0.25f);
	EXPECT_EQ(LastDelta->GetPropertyValue_InContainer(Still), 0.0f);

	// Each tick uses a different delta, so a stale value stands out: 0.25 remaining after the tick
	// of 1.0 shows that the disabled component was skipped.
	Ticking->SetComponentTickEnabled(false);
	EXPECT_FALSE(Ticking->IsComponentTickEnabled());
	World->Tick(LEVELTICK_All, 1.0f);
	EXPECT_EQ(LastDelta->GetPropertyValue_InContainer(Ticking), 0.25f);

	// Ticking resumes with the current delta of 2.0; the 1.0 missed meanwhile is not added.
	Ticking->SetComponentTickEnabled(true);
	World->Tick(LEVELTICK_All, 2.0f);
	EXPECT_EQ(LastDelta->GetPropertyValue_InContainer(Ticking), 2.0f);

	// A component registered after its owner began play begins play and ticks from then on.
	USceneComponent* Late = NewObject<USceneComponent>(Actor, Class, TEXT("Late"));
	Late->PrimaryComponentTick.bCanEverTick = true;
	Late->RegisterComponent();
	EXPECT_TRUE(BeganPlay->GetPropertyValue_InContainer(Late));
	World->Tick(LEVELTICK_All, 3.0f);
	EXPECT_EQ(LastDelta->GetPropertyValue_InContainer(Late), 3.0f);
}
