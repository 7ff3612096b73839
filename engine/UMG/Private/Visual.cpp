/*
 * Hands the object initializer straight to the base class.
 */
#include "Components/Visual.h"

UVisual::UVisual(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
