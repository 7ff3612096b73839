/*
 * Resets hit results and wraps the hit actor in a handle.
 */
#include "Engine/HitResult.h"

#include "GameFramework/Actor.h"

void FHitResult::Reset(float InTime, bool bPreserveTraceData)
{
	// Copied before Init so that the trace's ends can be put back.
	const FVector SavedTraceStart = TraceStart;
	const FVector SavedTraceEnd = TraceEnd;
	Init();
	Time = InTime;
	if (bPreserveTraceData)
	{
		TraceStart = SavedTraceStart;
		TraceEnd = SavedTraceEnd;
	}
}

FActorInstanceHandle::FActorInstanceHandle(AActor* InActor)
	: Actor(InActor)
{
}

AActor* FActorInstanceHandle::FetchActor() const
{
	return Actor.Get();
}
