/*
 * Abstract layer over UPrimitiveComponent that adds only a constructor; concrete shapes must
 * derive from it.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"

#include "ShapeComponent.generated.h"

UCLASS(Abstract)
class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UShapeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
