/*
 * A new save starts without a corner and at date tick zero.
 */
#include "Saves/QV_SaveGame.h"

UQV_SaveGame::UQV_SaveGame(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, CornerName(NAME_None)
	, Date(0)
	, bHasTutorialBeenOpened(false)
{
}
