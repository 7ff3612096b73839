#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"

#include <gtest/gtest.h>

namespace
{
	class FWorldTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			World = UWorld::CreateWorld(EWorldType::Game, false);
		}

		void TearDown() override
		{
			World->DestroyWorld(false);
			CollectGarbage(RF_NoFlags);
		}

		UWorld* World = nullptr;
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
	EXPECT_EQ(World->SpawnActor(AActor::StaticClass(), Named), nullptr);
	EXPECT_EQ(World->PersistentLevel->Actors.Num(), 1);
}

TEST_F(FWorldTest, SpawnedActorLivesInThePersistentLevel)
{
	APawn* Pawn = World->SpawnActor<APawn>();
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Pawn->GetOuter(), World->PersistentLevel);
	EXPECT_EQ(Pawn->GetWorld(), World);
	EXPECT_FALSE(Pawn->HasActorBegunPlay());

	World->BeginPlay();
	EXPECT_TRUE(Pawn->HasActorBegunPlay());

	// After the world has begun play, a new actor begins play as it is spawned.
	AActor* Late = World->SpawnActor<AActor>();
	ASSERT_NE(Late, nullptr);
	EXPECT_TRUE(Late->HasActorBegunPlay());
}

TEST_F(FWorldTest, TickStateOfActorsAndComponents)
{
	AActor* Actor = World->SpawnActor<AActor>();
	ASSERT_NE(Actor, nullptr);
	EXPECT_FALSE(Actor->PrimaryActorTick.bCanEverTick);

	USceneComponent* Component = NewObject<USceneComponent>(Actor, TEXT("Component"));
	Component->PrimaryComponentTick.bCanEverTick = true;
	Component->RegisterComponent();
	EXPECT_TRUE(Component->IsRegistered());
	EXPECT_EQ(Component->GetWorld(), World);
	EXPECT_FALSE(Component->PrimaryComponentTick.IsTickFunctionRegistered());

	World->BeginPlay();
	EXPECT_TRUE(Component->HasBegunPlay());
	EXPECT_TRUE(Component->PrimaryComponentTick.IsTickFunctionRegistered());
	EXPECT_TRUE(Component->IsComponentTickEnabled());

	Component->SetComponentTickEnabled(false);
	EXPECT_FALSE(Component->IsComponentTickEnabled());

	// A component that can never tick ignores the switch.
	USceneComponent* Still = NewObject<USceneComponent>(Actor, TEXT("Still"));
	Still->SetComponentTickEnabled(false);
	EXPECT_TRUE(Still->IsComponentTickEnabled());
	Still->RegisterComponent();
	EXPECT_TRUE(Still->HasBegunPlay());
	EXPECT_FALSE(Still->PrimaryComponentTick.IsTickFunctionRegistered());
}
