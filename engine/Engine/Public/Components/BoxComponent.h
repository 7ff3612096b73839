#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"

#include "BoxComponent.generated.h"

UCLASS(BlueprintType, Blueprintable, EditInlineNew)
class ENGINE_API UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UBoxComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
