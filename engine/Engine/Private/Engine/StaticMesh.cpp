/*
 * Stores triangle geometry and returns single faces from it. SetGeometry checks all input before
 * it moves any array in, so a refused call keeps the old mesh and the getters can index without
 * checking vertices.
 */
#include "Engine/StaticMesh.h"

UStaticMesh::UStaticMesh(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UStaticMesh::SetGeometry(TArray<FVector3f> InPositions, TArray<uint32> InIndices, TArray<TArray<FVector2f>> InUVChannels)
{
	if (InIndices.Num() % 3 != 0)
	{
		return false;
	}
	for (const uint32 Index : InIndices)
	{
		if (Index >= static_cast<uint32>(InPositions.Num()))
		{
			return false;
		}
	}
	for (const TArray<FVector2f>& Channel : InUVChannels)
	{
		// UVs are per vertex and share the index list with the positions, so each channel needs
		// one entry per position.
		if (Channel.Num() != InPositions.Num())
		{
			return false;
		}
	}
	Positions = MoveTemp(InPositions);
	Indices = MoveTemp(InIndices);
	UVChannels = MoveTemp(InUVChannels);
	return true;
}

bool UStaticMesh::GetTriangle(int32 FaceIndex, FVector3f& OutA, FVector3f& OutB, FVector3f& OutC) const
{
	if (FaceIndex < 0 || FaceIndex >= GetNumTriangles())
	{
		return false;
	}
	// Three indices per face: face 2 reads entries 6, 7 and 8.
	OutA = Positions[Indices[FaceIndex * 3]];
	OutB = Positions[Indices[FaceIndex * 3 + 1]];
	OutC = Positions[Indices[FaceIndex * 3 + 2]];
	return true;
}

bool UStaticMesh::GetTriangleUVs(int32 FaceIndex, int32 UVChannel, FVector2f& OutA, FVector2f& OutB, FVector2f& OutC) const
{
	if (FaceIndex < 0 || FaceIndex >= GetNumTriangles() || UVChannel < 0 || UVChannel >= UVChannels.Num())
	{
		return false;
	}
	const TArray<FVector2f>& Channel = UVChannels[UVChannel];
	OutA = Channel[Indices[FaceIndex * 3]];
	OutB = Channel[Indices[FaceIndex * 3 + 1]];
	OutC = Channel[Indices[FaceIndex * 3 + 2]];
	return true;
}
