/*
 * Constructing this game mode runs the base constructor without further steps.
 */
#include "GameFramework/GameMode.h"

AGameMode::AGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
