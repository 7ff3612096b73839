#include "Kismet/GameplayStatics.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	if (!World || !World->PersistentLevel || PlayerIndex < 0)
	{
		return nullptr;
	}
	// The stand-in's world keeps no list of controllers; its level holds them in spawn order.
	int32 Index = 0;
	for (AActor* Actor : World->PersistentLevel->Actors)
	{
		APlayerController* Controller = Cast<APlayerController>(Actor);
		if (Controller && IsValid(Controller))
		{
			if (Index == PlayerIndex)
			{
				return Controller;
			}
			++Index;
		}
	}
	return nullptr;
}
