/*
 * Checks how a player index is resolved to a controller: player controllers are counted in spawn
 * order, other actors take no index, and either the world or an actor inside it can serve as the
 * context.
 */
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "Tests/TestWorld.h"

#include <gtest/gtest.h>

TEST(GameplayStaticsPlayers, ControllersCountInSpawnOrderAmongOtherActors)
{
	FTestWorld World;
	EXPECT_EQ(UGameplayStatics::GetPlayerController(World.Get(), 0), nullptr);

	World->SpawnActor<AActor>();
	APlayerController* First = World->SpawnActor<APlayerController>();
	World->SpawnActor<AActor>();
	APlayerController* Second = World->SpawnActor<APlayerController>();
	AActor* Inside = World->SpawnActor<AActor>();

	EXPECT_EQ(UGameplayStatics::GetPlayerController(World.Get(), 0), First);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Inside, 1), Second);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(World.Get(), 2), nullptr);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(World.Get(), -1), nullptr);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(nullptr, 0), nullptr);

	// A controller marked as garbage stops counting, so the later one moves down from index 1 to
	// 0.
	First->MarkAsGarbage();
	EXPECT_EQ(UGameplayStatics::GetPlayerController(World.Get(), 0), Second);
}
