#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

// The collision state of one primitive; shapes and physics bodies join it later.
struct ENGINE_API FBodyInstance
{
	ECollisionEnabled::Type GetCollisionEnabled() const { return CollisionEnabled; }
	void SetCollisionEnabled(ECollisionEnabled::Type NewType) { CollisionEnabled = NewType; }

	ECollisionChannel GetObjectType() const { return ObjectType; }
	void SetObjectType(ECollisionChannel Channel) { ObjectType = Channel; }

private:
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	ECollisionChannel ObjectType = ECC_WorldStatic;
};
