/*
 * Creates and destroys a world, spawns actors, drives begin play and ticking, and runs line
 * traces. The persistent level's actor array is the shared state: begin play, ticks and traces all
 * walk it. A spawned actor gets its components registered first and begins play at once if the
 * world already has. Ticks do nothing until BeginPlay has run.
 */
#include "Engine/World.h"

#include "Components/ActorComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/CollisionQueryParams.h"
#include "Engine/HitResult.h"
#include "Engine/Level.h"
#include "UObject/Package.h"
#include "GameFramework/Actor.h"

UWorld::UWorld(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UWorld* UWorld::CreateWorld(const EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName, UPackage* InWorldPackage, bool bAddToRoot)
{
	UObject* Outer = InWorldPackage ? static_cast<UObject*>(InWorldPackage) : GetTransientPackage();
	UWorld* World = NewObject<UWorld>(Outer, WorldName);
	World->WorldType = InWorldType;
	World->PersistentLevel = NewObject<ULevel>(World, TEXT("PersistentLevel"));
	// AActor::GetWorld reads this link. Without it, component registration and begin play would
	// find no world and return early.
	World->PersistentLevel->OwningWorld = World;
	if (bAddToRoot)
	{
		// The root set keeps the world from garbage collection until DestroyWorld removes it
		// again.
		World->AddToRoot();
	}
	return World;
}

void UWorld::DestroyWorld(bool bInformEngineOfWorld, UWorld* NewWorld)
{
	if (PersistentLevel)
	{
		for (AActor* Actor : PersistentLevel->Actors)
		{
			if (Actor)
			{
				// Actors are marked before the array is emptied, since the array is how they are
				// found here.
				Actor->MarkAsGarbage();
			}
		}
		PersistentLevel->Actors.Empty();
	}
	RemoveFromRoot();
	MarkAsGarbage();
}

AActor* UWorld::SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters)
{
	if (!Class || !Class->IsChildOf(AActor::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	ULevel* Level = SpawnParameters.OverrideLevel ? SpawnParameters.OverrideLevel : PersistentLevel.Get();
	// An override level has to belong to this world, or the actor would be registered with a
	// different one.
	if (!Level || Level->GetWorld() != this)
	{
		return nullptr;
	}
	// A requested name must be free within the level, because constructing an object under a taken
	// name can replace the one that holds it.
	if (!SpawnParameters.Name.IsNone() && StaticFindObjectFast(nullptr, Level, SpawnParameters.Name))
	{
		return nullptr;
	}

	AActor* Actor = NewObject<AActor>(Level, Class, SpawnParameters.Name, SpawnParameters.ObjectFlags);
	if (!Actor)
	{
		return nullptr;
	}
	Level->Actors.Add(Actor);
	// Registration precedes begin play because AActor::BeginPlay skips components that are not
	// registered.
	Actor->RegisterAllComponents();
	if (bBegunPlay)
	{
		Actor->DispatchBeginPlay();
	}
	return Actor;
}

void UWorld::BeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	// Set before the loop so that SpawnActor starts late arrivals itself. They are not in the
	// copied list below, so setting the flag afterwards would leave them without begin play.
	bBegunPlay = true;
	// Actors spawned by a begin-play event begin play as they are spawned.
	const TArray<TObjectPtr<AActor>> Actors = PersistentLevel ? PersistentLevel->Actors : TArray<TObjectPtr<AActor>>();
	for (AActor* Actor : Actors)
	{
		if (Actor)
		{
			Actor->DispatchBeginPlay();
		}
	}
}

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
	if (!bBegunPlay || !PersistentLevel)
	{
		return;
	}
	// Actors spawned during this tick wait for the next one.
	const TArray<TObjectPtr<AActor>> Actors = PersistentLevel->Actors;
	for (AActor* Actor : Actors)
	{
		// An actor in the copied list may have been marked as garbage by one that ticked before
		// it.
		if (!Actor || !IsValid(Actor))
		{
			continue;
		}
		FActorTickFunction& ActorTick = Actor->PrimaryActorTick;
		if (ActorTick.bCanEverTick && ActorTick.IsTickFunctionRegistered() && ActorTick.IsTickFunctionEnabled())
		{
			ActorTick.ExecuteTick(DeltaSeconds, TickType);
		}

		// Components are ticked from a copy because a tick may add or remove some. They do not
		// depend on the actor's own tick: with that switched off, they still run.
		const TArray<UActorComponent*> Components = Actor->GetComponents();
		for (UActorComponent* Component : Components)
		{
			if (!Component || !IsValid(Component))
			{
				continue;
			}
			FActorComponentTickFunction& ComponentTick = Component->PrimaryComponentTick;
			if (ComponentTick.bCanEverTick && ComponentTick.IsTickFunctionRegistered() && ComponentTick.IsTickFunctionEnabled())
			{
				ComponentTick.ExecuteTick(DeltaSeconds, TickType);
			}
		}
	}
}

bool UWorld::LineTraceSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params) const
{
	// Resetting first means a miss leaves the trace's end points and no stale hit from an earlier
	// call.
	OutHit = FHitResult();
	OutHit.TraceStart = Start;
	OutHit.TraceEnd = End;
	if (!PersistentLevel || !ObjectQueryParams.IsValid())
	{
		return false;
	}

	// Every primitive is tested in turn: the levels here hold a few dozen actors, too few for a spatial index.
	bool bFound = false;
	for (AActor* Actor : PersistentLevel->Actors)
	{
		if (!Actor || !IsValid(Actor))
		{
			continue;
		}
		for (UActorComponent* Component : Actor->GetComponents())
		{
			UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
			if (!Primitive || !IsValid(Primitive) || !Primitive->IsRegistered() || !CollisionEnabledHasQuery(Primitive->GetCollisionEnabled()) || !ObjectQueryParams.Matches(Primitive->GetCollisionObjectType()))
			{
				continue;
			}
			FHitResult Candidate;
			// Keeps the nearest hit. The first one is taken whatever OutHit.Time holds; after that
			// only a smaller time wins, so times 0.6, 0.25 and 0.25 leave the second, and a tie
			// keeps the earlier component.
			if (Primitive->LineTraceComponent(Candidate, Start, End, Params) && (!bFound || Candidate.Time < OutHit.Time))
			{
				OutHit = Candidate;
				bFound = true;
			}
		}
	}
	return bFound;
}
