#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtr.h"

#include "ActorInstanceHandle.generated.h"

class AActor;

// Stands for the actor behind a hit; here every instance is a full actor, so the handle is a weak actor reference.
USTRUCT(BlueprintType)
struct ENGINE_API FActorInstanceHandle
{
	GENERATED_BODY()

	FActorInstanceHandle() = default;
	explicit FActorInstanceHandle(AActor* InActor);

	bool IsValid() const { return Actor.IsValid(); }
	AActor* FetchActor() const;

	template<class T>
	T* FetchActor() const
	{
		return Cast<T>(FetchActor());
	}

	bool operator==(const FActorInstanceHandle& Other) const { return Actor == Other.Actor; }
	bool operator!=(const FActorInstanceHandle& Other) const { return !(*this == Other); }

private:
	UPROPERTY()
	TWeakObjectPtr<AActor> Actor;
};
