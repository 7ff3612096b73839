#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

struct ENGINE_API FCollisionQueryParams
{
	FName TraceTag;
	// Meshes here carry only their triangles, so simple and complex traces both test the triangles.
	bool bTraceComplex = false;

	FCollisionQueryParams() = default;
	FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex)
		: TraceTag(InTraceTag), bTraceComplex(bInTraceComplex)
	{
	}

	static const FCollisionQueryParams DefaultQueryParam;
};

struct ENGINE_API FCollisionObjectQueryParams
{
	// One bit per collision channel.
	int32 ObjectTypesToQuery = 0;

	FCollisionObjectQueryParams() = default;
	explicit FCollisionObjectQueryParams(const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes);

	void AddObjectTypesToQuery(ECollisionChannel QueryChannel) { ObjectTypesToQuery |= 1 << static_cast<int32>(QueryChannel); }
	bool IsValid() const { return ObjectTypesToQuery != 0; }
	bool Matches(ECollisionChannel ObjectType) const { return (ObjectTypesToQuery & (1 << static_cast<int32>(ObjectType))) != 0; }
};
