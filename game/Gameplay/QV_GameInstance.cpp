#include "Gameplay/QV_GameInstance.h"

UQV_GameInstance::UQV_GameInstance(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
