/*
 * Offers an input setup step that binds nothing in this class.
 */
#include "GameFramework/Pawn.h"

APawn::APawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void APawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
}
