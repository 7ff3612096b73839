/*
 * An abstract layer over UPrimitiveComponent that adds only a constructor; only its subclasses can
 * be instantiated.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"

#include "MeshComponent.generated.h"

UCLASS(Abstract)
class ENGINE_API UMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
