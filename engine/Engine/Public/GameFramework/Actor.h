/*
 * An actor keeps a list of the components it owns, names one scene component as its root, and
 * ticks through PrimaryActorTick. Its start of play passes through three states, which two inline
 * queries read. C++ subclasses hook in by overriding BeginPlay and Tick, Blueprints by
 * implementing the Receive events.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "Engine/EngineBaseTypes.h"

#include "Actor.generated.h"

class UActorComponent;
class ULevel;
class USceneComponent;
class UWorld;

enum class EActorBeginPlayState : uint8
{
	HasNotBegunPlay,
	BeginningPlay,
	HasBegunPlay,
};

UCLASS(BlueprintType, Blueprintable, config=Engine)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();
	AActor(const FObjectInitializer& ObjectInitializer);

	FActorTickFunction PrimaryActorTick;

	virtual UWorld* GetWorld() const override;
	ULevel* GetLevel() const;

	bool SetRootComponent(USceneComponent* NewRootComponent);
	USceneComponent* GetRootComponent() const { return RootComponent; }

	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);
	// Hands out the live list, not a copy: adding or removing a component while looping over it
	// invalidates the loop.
	const TArray<UActorComponent*>& GetComponents() const { return OwnedComponents; }

	template<class T>
	void GetComponents(TArray<T*>& OutComponents) const
	{
		// Drops what the caller's array held, so no match means an empty array.
		OutComponents.Reset();
		for (UActorComponent* Component : OwnedComponents)
		{
			// Cast yields null for null entries and unrelated classes, while subclasses of T pass.
			if (T* Typed = Cast<T>(Component))
			{
				OutComponents.Add(Typed);
			}
		}
	}

	void RegisterAllComponents();
	void RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents);

	void SetActorTickEnabled(bool bEnabled);
	bool IsActorTickEnabled() const;

	void DispatchBeginPlay();
	// Still false while the state is BeginningPlay, so code running in that phase must ask
	// IsActorBeginningPlay instead.
	bool HasActorBegunPlay() const { return ActorHasBegunPlay == EActorBeginPlayState::HasBegunPlay; }
	bool IsActorBeginningPlay() const { return ActorHasBegunPlay == EActorBeginPlayState::BeginningPlay; }

	virtual void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction);
	virtual void Tick(float DeltaSeconds);

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

protected:
	virtual void BeginPlay();

	UFUNCTION(BlueprintImplementableEvent, meta=(DisplayName="BeginPlay"))
	void ReceiveBeginPlay();

	UFUNCTION(BlueprintImplementableEvent, meta=(DisplayName="Tick"))
	void ReceiveTick(float DeltaSeconds);

	UPROPERTY()
	TObjectPtr<USceneComponent> RootComponent;

private:
	// Kept outside reflection so that a new actor never takes over its archetype's list;
	// AddReferencedObjects reports the entries to the collector.
	TArray<UActorComponent*> OwnedComponents;

	EActorBeginPlayState ActorHasBegunPlay = EActorBeginPlayState::HasNotBegunPlay;
};
