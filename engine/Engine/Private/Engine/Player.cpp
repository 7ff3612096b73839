/*
 * Adds nothing to its base class beyond its constructor.
 */
#include "Engine/Player.h"

UPlayer::UPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
