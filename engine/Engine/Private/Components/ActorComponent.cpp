/*
 * Ties a component to its owning actor and to a world, and drives its begin play and tick.
 * Registration stores the world and calls OnRegister; if the actor is already playing, tick
 * registration and BeginPlay follow at once. Templates neither register nor tick.
 */
#include "Components/ActorComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
	OwnerPrivate = GetTypedOuter<AActor>();
	PrimaryComponentTick.Target = this;
}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	OwnerPrivate = GetTypedOuter<AActor>();
	if (OwnerPrivate)
	{
		// Telling the actor makes the link known on both sides.
		OwnerPrivate->AddOwnedComponent(this);
	}
}

UWorld* UActorComponent::GetWorld() const
{
	if (WorldPrivate)
	{
		return WorldPrivate;
	}
	// Until registration sets a world, the owner's is used.
	return OwnerPrivate ? OwnerPrivate->GetWorld() : nullptr;
}

void UActorComponent::RegisterComponent()
{
	UWorld* OwnerWorld = OwnerPrivate ? OwnerPrivate->GetWorld() : nullptr;
	if (OwnerWorld)
	{
		RegisterComponentWithWorld(OwnerWorld);
	}
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld)
{
	// A component already registered stops here, so OnRegister is not repeated.
	if (bRegistered || !InWorld || IsTemplate() || !IsValid(this))
	{
		return;
	}
	WorldPrivate = InWorld;
	bRegistered = true;
	OnRegister();

	// Catches up a component that joins after its actor began play.
	if (OwnerPrivate && OwnerPrivate->HasActorBegunPlay() && !bHasBegunPlay)
	{
		RegisterAllComponentTickFunctions(true);
		BeginPlay();
	}
}

void UActorComponent::OnRegister()
{
}

void UActorComponent::RegisterComponentTickFunctions(bool bRegister)
{
	if (bRegister)
	{
		if (PrimaryComponentTick.bCanEverTick && !IsTemplate())
		{
			PrimaryComponentTick.Target = this;
			// An enable requested before registration is kept even if the component does not start
			// enabled.
			PrimaryComponentTick.SetTickFunctionEnable(PrimaryComponentTick.bStartWithTickEnabled || PrimaryComponentTick.IsTickFunctionEnabled());
			PrimaryComponentTick.RegisterTickFunction(nullptr);
		}
	}
	else
	{
		PrimaryComponentTick.UnRegisterTickFunction();
	}
}

void UActorComponent::RegisterAllComponentTickFunctions(bool bRegister)
{
	// Acting only on a change keeps repeated calls from registering the tick twice.
	if (PrimaryComponentTick.IsTickFunctionRegistered() != bRegister)
	{
		RegisterComponentTickFunctions(bRegister);
	}
}

void UActorComponent::SetComponentTickEnabled(bool bEnabled)
{
	if (PrimaryComponentTick.bCanEverTick && !IsTemplate())
	{
		PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
	}
}

bool UActorComponent::IsComponentTickEnabled() const
{
	return PrimaryComponentTick.IsTickFunctionEnabled();
}

void UActorComponent::BeginPlay()
{
	// Set first, so code run by the event already sees play as begun.
	bHasBegunPlay = true;
	ReceiveBeginPlay();
}

void UActorComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	// Only content classes have a script body behind the event.
	if (!GetClass()->HasAnyClassFlags(CLASS_Native))
	{
		ReceiveTick(DeltaTime);
	}
}
