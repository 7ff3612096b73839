/*
 * Passes the object initializer to the parent constructor, with no further setup here.
 */
#include "Components/InputComponent.h"

UInputComponent::UInputComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
