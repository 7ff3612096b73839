#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"

#include "StaticMeshComponent.generated.h"

class UStaticMesh;

UCLASS(BlueprintType, Blueprintable, EditInlineNew)
class ENGINE_API UStaticMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UStaticMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual bool SetStaticMesh(UStaticMesh* NewMesh);
	UStaticMesh* GetStaticMesh() const { return StaticMesh; }

	// Both sides of every triangle count: the game's planes are seen from either side.
	virtual bool LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& Params) override;

private:
	UPROPERTY()
	TObjectPtr<UStaticMesh> StaticMesh;
};
