/*
 * Gives a level access to the world it belongs to.
 */
#include "Engine/Level.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

ULevel::ULevel(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UWorld* ULevel::GetWorld() const
{
	return OwningWorld.Get();
}
