#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"

#include "StaticMeshComponent.generated.h"

UCLASS(BlueprintType, Blueprintable, EditInlineNew)
class ENGINE_API UStaticMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UStaticMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
