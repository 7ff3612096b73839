/*
 * A controller's construction is left entirely to its base class constructor.
 */
#include "GameFramework/Controller.h"

AController::AController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
