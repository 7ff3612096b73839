/*
 * Adds nothing to its base class beyond passing the constructor on.
 */
#include "Components/ShapeComponent.h"

UShapeComponent::UShapeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
