#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "StaticMesh.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UStaticMesh : public UObject
{
	GENERATED_BODY()

public:
	UStaticMesh(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Stands in for the render and collision data of a cooked mesh: one indexed triangle list serves both. Refused,
	// leaving the mesh as it was, unless the indices come in threes and name existing positions and every UV channel
	// holds one coordinate per position.
	bool SetGeometry(TArray<FVector3f> InPositions, TArray<uint32> InIndices, TArray<TArray<FVector2f>> InUVChannels);

	const TArray<FVector3f>& GetPositions() const { return Positions; }
	const TArray<uint32>& GetIndices() const { return Indices; }
	int32 GetNumTriangles() const { return Indices.Num() / 3; }
	int32 GetNumUVChannels() const { return UVChannels.Num(); }

	// False for a face or channel the mesh does not have.
	bool GetTriangle(int32 FaceIndex, FVector3f& OutA, FVector3f& OutB, FVector3f& OutC) const;
	bool GetTriangleUVs(int32 FaceIndex, int32 UVChannel, FVector2f& OutA, FVector2f& OutB, FVector2f& OutC) const;

private:
	TArray<FVector3f> Positions;
	TArray<uint32> Indices;
	TArray<TArray<FVector2f>> UVChannels;
};
