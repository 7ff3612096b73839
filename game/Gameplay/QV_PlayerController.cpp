#include "Gameplay/QV_PlayerController.h"

AQV_PlayerController::AQV_PlayerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
