#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "Level.generated.h"

class AActor;
class UWorld;

// Holds the actors of a world; every actor's outer is its level.
UCLASS()
class ENGINE_API ULevel : public UObject
{
	GENERATED_BODY()

public:
	ULevel(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual UWorld* GetWorld() const override;

	UPROPERTY(Transient)
	TArray<TObjectPtr<AActor>> Actors;

	UPROPERTY(Transient)
	TObjectPtr<UWorld> OwningWorld;
};
