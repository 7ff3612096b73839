#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "UObject/GarbageCollection.h"

#include <gtest/gtest.h>

TEST(GameplayStaticsPlayers, ControllersCountInSpawnOrderAmongOtherActors)
{
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, false);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(World, 0), nullptr);

	World->SpawnActor<AActor>();
	APlayerController* First = World->SpawnActor<APlayerController>();
	World->SpawnActor<AActor>();
	APlayerController* Second = World->SpawnActor<APlayerController>();
	AActor* Inside = World->SpawnActor<AActor>();

	EXPECT_EQ(UGameplayStatics::GetPlayerController(World, 0), First);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Inside, 1), Second);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(World, 2), nullptr);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(World, -1), nullptr);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(nullptr, 0), nullptr);

	First->MarkAsGarbage();
	EXPECT_EQ(UGameplayStatics::GetPlayerController(World, 0), Second);

	World->DestroyWorld(false);
	CollectGarbage(RF_NoFlags);
}
