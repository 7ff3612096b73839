/*
 * Supplies the defaults for components with collision: the collision setting is kept in
 * BodyInstance, shadows start off, and a line trace reports no hit.
 */
#include "Components/PrimitiveComponent.h"

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, CastShadow(false)
{
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	BodyInstance.SetCollisionEnabled(NewType);
}

ECollisionEnabled::Type UPrimitiveComponent::GetCollisionEnabled() const
{
	return BodyInstance.GetCollisionEnabled();
}

// Leaves OutHit untouched; a component with geometry to test supplies its own version.
bool UPrimitiveComponent::LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& Params)
{
	return false;
}
