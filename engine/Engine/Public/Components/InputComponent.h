/*
 * A transient component type that adds nothing but a constructor to UActorComponent.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "InputComponent.generated.h"

UCLASS(Transient)
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInputComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
