/*
 * Holds a mesh reference and traces line segments against the mesh's triangles. LineTraceComponent
 * moves the segment into mesh space, tests every triangle, keeps the nearest hit and builds the
 * world-space result from it. OutHit is written only on a hit, so a miss leaves the caller's data
 * alone.
 */
#include "Components/StaticMeshComponent.h"

#include "Engine/CollisionQueryParams.h"
#include "Engine/HitResult.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/Actor.h"

UStaticMeshComponent::UStaticMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	// False means nothing changed, not that the call failed.
	if (NewMesh == StaticMesh)
	{
		return false;
	}
	StaticMesh = NewMesh;
	return true;
}

namespace
{
	// Moeller-Trumbore on the segment Start + T * Delta, T in [0, 1]; either side of the triangle counts.
	bool IntersectSegmentTriangle(const FVector& Start, const FVector& Delta, const FVector& A, const FVector& B, const FVector& C, double& OutTime)
	{
		const FVector EdgeAB = B - A;
		const FVector EdgeAC = C - A;
		const FVector P = Delta ^ EdgeAC;
		const double Determinant = EdgeAB | P;
		// Zero when the segment runs parallel to the triangle or the triangle has no area. Scaling
		// the limit by the lengths makes the test independent of mesh size.
		if (FMath::Abs(Determinant) <= UE_DOUBLE_SMALL_NUMBER * EdgeAB.Size() * EdgeAC.Size() * Delta.Size())
		{
			return false;
		}
		const double InverseDeterminant = 1.0 / Determinant;
		const FVector ToStart = Start - A;
		// U and V weigh EdgeAB and EdgeAC. For A (0,0,0), B (1,0,0), C (0,1,0), Start
		// (0.25,0.25,1) and Delta (0,0,-2), the determinant is 2, U and V are 0.25 and Time is
		// 0.5.
		const double U = (ToStart | P) * InverseDeterminant;
		if (U < 0.0 || U > 1.0)
		{
			return false;
		}
		const FVector Q = ToStart ^ EdgeAB;
		const double V = (Delta | Q) * InverseDeterminant;
		if (V < 0.0 || U + V > 1.0)
		{
			return false;
		}
		const double Time = (EdgeAC | Q) * InverseDeterminant;
		if (Time < 0.0 || Time > 1.0)
		{
			return false;
		}
		OutTime = Time;
		return true;
	}
}

bool UStaticMeshComponent::LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& Params)
{
	if (!StaticMesh || Start == End)
	{
		return false;
	}
	// The trace runs in the mesh's own space; a point's fraction along the segment is the same in both spaces.
	const FTransform ToWorld = GetComponentTransform();
	const FVector LocalStart = ToWorld.InverseTransformPosition(Start);
	const FVector LocalDelta = ToWorld.InverseTransformPosition(End) - LocalStart;

	int32 BestFace = INDEX_NONE;
	// Above any accepted time, which is at most 1, so the first hit always replaces it.
	double BestTime = 2.0;
	FVector3f A;
	FVector3f B;
	FVector3f C;
	for (int32 Face = 0; Face < StaticMesh->GetNumTriangles(); ++Face)
	{
		StaticMesh->GetTriangle(Face, A, B, C);
		double Time = 0.0;
		// The strict comparison lets the lower face index win when two faces are hit at the same
		// time.
		if (IntersectSegmentTriangle(LocalStart, LocalDelta, FVector(A), FVector(B), FVector(C), Time) && Time < BestTime)
		{
			BestTime = Time;
			BestFace = Face;
		}
	}
	if (BestFace == INDEX_NONE)
	{
		return false;
	}

	// A, B and C hold the last face tested, so the winning face is fetched again.
	StaticMesh->GetTriangle(BestFace, A, B, C);
	// Normals go to world space by the inverse scale, then face the trace's start.
	FVector LocalNormal = (FVector(B) - FVector(A)) ^ (FVector(C) - FVector(A));
	FVector Normal = ToWorld.GetRotation().RotateVector(LocalNormal * FTransform::GetSafeScaleReciprocal(ToWorld.GetScale3D())).GetSafeNormal();
	if ((Normal | (End - Start)) > 0.0)
	{
		Normal = -Normal;
	}

	OutHit = FHitResult();
	OutHit.bBlockingHit = true;
	OutHit.Time = static_cast<float>(BestTime);
	// The fraction is applied to the world segment directly, which avoids transforming the hit
	// point back.
	OutHit.Location = Start + (End - Start) * BestTime;
	OutHit.ImpactPoint = OutHit.Location;
	OutHit.Normal = Normal;
	OutHit.ImpactNormal = Normal;
	OutHit.Distance = static_cast<float>((OutHit.Location - Start).Size());
	OutHit.TraceStart = Start;
	OutHit.TraceEnd = End;
	OutHit.FaceIndex = BestFace;
	OutHit.Component = this;
	OutHit.HitObjectHandle = FActorInstanceHandle(GetOwner());
	return true;
}
