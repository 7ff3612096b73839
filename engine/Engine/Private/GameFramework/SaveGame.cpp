/*
 * Save objects get no setup here beyond the base class constructor.
 */
#include "GameFramework/SaveGame.h"

USaveGame::USaveGame(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
