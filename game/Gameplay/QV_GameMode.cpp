#include "Gameplay/QV_GameMode.h"

AQV_GameMode::AQV_GameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
