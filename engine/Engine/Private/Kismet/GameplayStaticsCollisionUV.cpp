/*
 * Finds the texture coordinate at a hit point on a static mesh. It fetches the hit triangle's
 * corners and their UVs, brings the hit location into mesh space and blends the three UVs by
 * barycentric weights. Failures return false and leave UV unwritten, so callers must test the
 * result.
 */
#include "Kismet/GameplayStatics.h"

#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Logging/LogMacros.h"
#include "PhysicsEngine/PhysicsSettings.h"

DEFINE_LOG_CATEGORY_STATIC(LogCollisionUV, Log, All);

namespace
{
	// Weights of A, B and C for a point in the triangle's plane; false for a triangle without area.
	bool BarycentricWeights(const FVector& Point, const FVector& A, const FVector& B, const FVector& C, FVector& OutWeights)
	{
		const FVector AB = B - A;
		const FVector AC = C - A;
		const FVector AP = Point - A;
		const double D00 = AB | AB;
		const double D01 = AB | AC;
		const double D11 = AC | AC;
		const double D20 = AP | AB;
		const double D21 = AP | AC;
		// Equals four times the squared area of the triangle, so it drops to zero when the corners
		// lie on one line.
		const double Denominator = D00 * D11 - D01 * D01;
		if (FMath::Abs(Denominator) <= UE_DOUBLE_SMALL_NUMBER)
		{
			return false;
		}
		// With A (0,0,0), B (2,0,0), C (0,2,0) and the point (0.5,1,0), the denominator is 16, B
		// weighs 4/16 = 0.25, C weighs 8/16 = 0.5 and A the remaining 0.25. Weights are not
		// clamped: a point outside the triangle gets a negative one.
		const double WeightB = (D11 * D20 - D01 * D21) / Denominator;
		const double WeightC = (D00 * D21 - D01 * D20) / Denominator;
		OutWeights = FVector(1.0 - WeightB - WeightC, WeightB, WeightC);
		return true;
	}
}

bool UGameplayStatics::FindCollisionUV(const FHitResult& Hit, int32 UVChannel, FVector2D& UV)
{
	if (!UPhysicsSettings::Get()->bSupportUVFromHitResults)
	{
		UE_LOG(LogCollisionUV, Warning, TEXT("Calling FindCollisionUV but 'Support UV From Hit Results' is not enabled in project settings. This is required for finding UV for collision results."));
		return false;
	}

	const UStaticMeshComponent* MeshComponent = Cast<UStaticMeshComponent>(Hit.Component.Get());
	const UStaticMesh* Mesh = MeshComponent ? MeshComponent->GetStaticMesh() : nullptr;
	if (!Mesh)
	{
		return false;
	}
	FVector3f A;
	FVector3f B;
	FVector3f C;
	FVector2f UVA;
	FVector2f UVB;
	FVector2f UVC;
	if (!Mesh->GetTriangle(Hit.FaceIndex, A, B, C) || !Mesh->GetTriangleUVs(Hit.FaceIndex, UVChannel, UVA, UVB, UVC))
	{
		return false;
	}

	// The corners are in mesh space and the hit is in world space. Without this step the weights
	// would be wrong for a moved, rotated or scaled component.
	const FVector LocalPoint = MeshComponent->GetComponentTransform().InverseTransformPosition(Hit.Location);
	FVector Weights;
	if (!BarycentricWeights(LocalPoint, FVector(A), FVector(B), FVector(C), Weights))
	{
		return false;
	}
	UV = FVector2D(UVA) * Weights.X + FVector2D(UVB) * Weights.Y + FVector2D(UVC) * Weights.Z;
	return true;
}
