/*
 * Traces a world-space segment against the component's rotated and scaled box by moving the
 * segment into local space, where the box is axis-aligned, and clipping it on each axis. Entry and
 * Exit are fractions of the segment, which the transform preserves, so they apply unchanged in
 * world space. OutHit is written only on a hit.
 */
#include "Components/BoxComponent.h"

#include "Engine/CollisionQueryParams.h"
#include "Engine/HitResult.h"
#include "GameFramework/Actor.h"

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UBoxComponent::LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& Params)
{
	if (Start == End)
	{
		return false;
	}
	const FTransform ToWorld = GetComponentTransform();
	const FVector LocalStart = ToWorld.InverseTransformPosition(Start);
	const FVector LocalDelta = ToWorld.InverseTransformPosition(End) - LocalStart;

	// Slab test: the segment's entry into the box is the latest entry across the three axes.
	double Entry = 0.0;
	// The range 0 to 1 limits the test to the segment: a box behind the start or past the end
	// leaves Entry above Exit.
	double Exit = 1.0;
	int32 EntryAxis = INDEX_NONE;
	double EntrySign = 0.0;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		const double Origin = LocalStart[Axis];
		const double Direction = LocalDelta[Axis];
		const double Extent = BoxExtent[Axis];
		// A segment parallel to these faces cannot be divided by; it either misses or is not
		// limited by this axis.
		if (FMath::Abs(Direction) <= UE_DOUBLE_SMALL_NUMBER)
		{
			if (Origin < -Extent || Origin > Extent)
			{
				return false;
			}
			continue;
		}
		// With extent 50 and a segment from -100 to 100, Near is 50 / 200 = 0.25 and Far is 0.75.
		double Near = (-Extent - Origin) / Direction;
		double Far = (Extent - Origin) / Direction;
		double Sign = -1.0;
		if (Near > Far)
		{
			Swap(Near, Far);
			Sign = 1.0;
		}
		if (Near > Entry)
		{
			Entry = Near;
			EntryAxis = Axis;
			EntrySign = Sign;
		}
		Exit = FMath::Min(Exit, Far);
		if (Entry > Exit)
		{
			return false;
		}
	}

	OutHit = FHitResult();
	OutHit.bBlockingHit = true;
	OutHit.TraceStart = Start;
	OutHit.TraceEnd = End;
	OutHit.Time = static_cast<float>(Entry);
	OutHit.Location = Start + (End - Start) * Entry;
	OutHit.ImpactPoint = OutHit.Location;
	OutHit.Distance = static_cast<float>((OutHit.Location - Start).Size());
	if (EntryAxis == INDEX_NONE)
	{
		// The trace starts inside the box: the engine reports that, with the normal against the trace.
		OutHit.bStartPenetrating = true;
		OutHit.Normal = -(End - Start).GetSafeNormal();
	}
	else
	{
		FVector LocalNormal(0.0);
		LocalNormal[EntryAxis] = EntrySign;
		// Dividing by the scale keeps the normal perpendicular to its face.
		OutHit.Normal = ToWorld.GetRotation().RotateVector(LocalNormal * FTransform::GetSafeScaleReciprocal(ToWorld.GetScale3D())).GetSafeNormal();
	}
	OutHit.ImpactNormal = OutHit.Normal;
	OutHit.FaceIndex = INDEX_NONE;
	OutHit.Component = this;
	OutHit.HitObjectHandle = FActorInstanceHandle(GetOwner());
	return true;
}
