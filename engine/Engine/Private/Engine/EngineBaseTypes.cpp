/*
 * Tick functions carry enabled and registered flags and forward a tick to their target.
 * ExecuteTick drops the tick when the target is not ready, so callers need not check that first.
 */
#include "Engine/EngineBaseTypes.h"

#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"

FTickFunction::FTickFunction()
	: bCanEverTick(false)
	, bStartWithTickEnabled(true)
{
}

FTickFunction::~FTickFunction() = default;

void FTickFunction::SetTickFunctionEnable(bool bInEnabled)
{
	TickState = bInEnabled ? ETickState::Enabled : ETickState::Disabled;
}

void FTickFunction::RegisterTickFunction(ULevel* Level)
{
	bRegistered = true;
}

void FTickFunction::UnRegisterTickFunction()
{
	bRegistered = false;
}

void FActorTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	if (Target && IsValid(Target) && Target->HasActorBegunPlay())
	{
		Target->TickActor(DeltaTime, TickType, *this);
	}
}

void FActorComponentTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	// A component must also be registered, a condition that the actor version does not have.
	if (Target && IsValid(Target) && Target->IsRegistered() && Target->HasBegunPlay())
	{
		Target->TickComponent(DeltaTime, TickType, this);
	}
}
