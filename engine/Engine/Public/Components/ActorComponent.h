/*
 * Declares the abstract base for components that belong to an actor, register with a world and can
 * tick through a tick function of their own. Registration and the start of play are tracked by
 * separate flags, each with its own query.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "Engine/EngineBaseTypes.h"

#include "ActorComponent.generated.h"

class AActor;
class UWorld;

UCLASS(DefaultToInstanced, BlueprintType, Abstract, config=Engine)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	UActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FActorComponentTickFunction PrimaryComponentTick;

	virtual void PostInitProperties() override;
	virtual UWorld* GetWorld() const override;

	AActor* GetOwner() const { return OwnerPrivate; }

	void RegisterComponent();
	void RegisterComponentWithWorld(UWorld* InWorld);
	bool IsRegistered() const { return bRegistered; }

	virtual void RegisterComponentTickFunctions(bool bRegister);
	void RegisterAllComponentTickFunctions(bool bRegister);

	void SetComponentTickEnabled(bool bEnabled);
	bool IsComponentTickEnabled() const;

	virtual void BeginPlay();
	bool HasBegunPlay() const { return bHasBegunPlay; }

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);

protected:
	virtual void OnRegister();

	// A BlueprintImplementableEvent gets its C++ body from generated code, so defining it by hand
	// would clash at link time.
	UFUNCTION(BlueprintImplementableEvent, meta=(DisplayName="Begin Play"))
	void ReceiveBeginPlay();

	UFUNCTION(BlueprintImplementableEvent, meta=(DisplayName="Tick"))
	void ReceiveTick(float DeltaSeconds);

private:
	// The owner is the actor in the outer chain; the component never outlives it.
	AActor* OwnerPrivate = nullptr;
	// This is not a UPROPERTY, so the pointer does not keep the world alive for garbage
	// collection.
	UWorld* WorldPrivate = nullptr;
	bool bRegistered = false;
	bool bHasBegunPlay = false;
};
