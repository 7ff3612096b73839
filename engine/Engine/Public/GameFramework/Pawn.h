#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "Pawn.generated.h"

class UInputComponent;

UCLASS(config=Game, BlueprintType, Blueprintable)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

protected:
	// Binds the pawn's own input when a local player takes control of it.
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent);
};
