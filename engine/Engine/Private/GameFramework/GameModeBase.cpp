/*
 * The constructor hands its initializer on and has an empty body.
 */
#include "GameFramework/GameModeBase.h"

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
