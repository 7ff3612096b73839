/*
 * Gives an actor its world lookup, component list, begin play and tick. DispatchBeginPlay checks
 * the state and calls BeginPlay, which registers tick functions, starts the registered components
 * and raises the script event last. The component list is shared by registration, begin play and
 * tick setup, and its pointers are reported to the garbage collector.
 */
#include "GameFramework/Actor.h"

#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "UObject/GarbageCollection.h"

AActor::AActor()
	: AActor(FObjectInitializer::Get())
{
}

AActor::AActor(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
	PrimaryActorTick.Target = this;
}

UWorld* AActor::GetWorld() const
{
	ULevel* Level = GetLevel();
	return Level ? Level->OwningWorld.Get() : nullptr;
}

ULevel* AActor::GetLevel() const
{
	// The level is found through the chain of outers, which is why SpawnActor creates actors with
	// the level as their outer.
	return GetTypedOuter<ULevel>();
}

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// Null clears the root. A component owned by another actor is refused and the current root
	// stays.
	if (NewRootComponent == nullptr || NewRootComponent->GetOwner() == this)
	{
		RootComponent = NewRootComponent;
		return true;
	}
	return false;
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	// Null and repeated components are ignored, so one removal is enough to take a component off
	// the list.
	if (Component && !OwnedComponents.Contains(Component))
	{
		OwnedComponents.Add(Component);
	}
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.Remove(Component);
}

void AActor::RegisterAllComponents()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// A component's registration may create further components, so walk a copy.
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		if (Component && !Component->IsRegistered())
		{
			Component->RegisterComponentWithWorld(World);
		}
	}
}

void AActor::RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents)
{
	if (bRegister)
	{
		if (PrimaryActorTick.bCanEverTick)
		{
			PrimaryActorTick.Target = this;
			// A tick that was enabled before registration stays enabled even if the actor is not
			// set to start that way.
			PrimaryActorTick.SetTickFunctionEnable(PrimaryActorTick.bStartWithTickEnabled || PrimaryActorTick.IsTickFunctionEnabled());
			PrimaryActorTick.RegisterTickFunction(GetLevel());
		}
	}
	else
	{
		PrimaryActorTick.UnRegisterTickFunction();
	}

	if (bDoComponents)
	{
		for (UActorComponent* Component : OwnedComponents)
		{
			if (Component)
			{
				Component->RegisterAllComponentTickFunctions(bRegister);
			}
		}
	}
}

void AActor::SetActorTickEnabled(bool bEnabled)
{
	// Templates are left alone, so this call does not alter the defaults that instances are made
	// from.
	if (PrimaryActorTick.bCanEverTick && !IsTemplate())
	{
		PrimaryActorTick.SetTickFunctionEnable(bEnabled);
	}
}

bool AActor::IsActorTickEnabled() const
{
	return PrimaryActorTick.IsTickFunctionEnabled();
}

void AActor::DispatchBeginPlay()
{
	if (!GetWorld() || ActorHasBegunPlay != EActorBeginPlayState::HasNotBegunPlay || !IsValid(this))
	{
		return;
	}
	// The middle state blocks re-entry: a DispatchBeginPlay call made from within BeginPlay
	// returns at the check above.
	ActorHasBegunPlay = EActorBeginPlayState::BeginningPlay;
	BeginPlay();
	ActorHasBegunPlay = EActorBeginPlayState::HasBegunPlay;
}

void AActor::BeginPlay()
{
	// The actor's tick is registered before the script event, so a script that disables ticking
	// there is not overruled by the enabling step in registration. Component ticks are left to the
	// loop below, which picks only registered components that have not begun play.
	RegisterAllActorTickFunctions(true, false);

	// A component's begin play may change the list, so the loop walks a copy.
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		if (Component && Component->IsRegistered() && !Component->HasBegunPlay())
		{
			Component->RegisterAllComponentTickFunctions(true);
			Component->BeginPlay();
		}
	}

	ReceiveBeginPlay();
}

void AActor::TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
	if (IsValid(this))
	{
		Tick(DeltaTime);
	}
}

void AActor::Tick(float DeltaSeconds)
{
	// Only content classes have a script body behind the event.
	if (!GetClass()->HasAnyClassFlags(CLASS_Native))
	{
		ReceiveTick(DeltaSeconds);
	}
}

void AActor::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	AActor* This = static_cast<AActor*>(InThis);
	// Taken by reference so that the collector works on the stored pointers and not on copies.
	for (UActorComponent*& Component : This->OwnedComponents)
	{
		Collector.AddReferencedObject(Component, This);
	}
	Super::AddReferencedObjects(InThis, Collector);
}
