#pragma once

#include "CoreMinimal.h"

namespace ECollisionEnabled
{
	enum Type : int
	{
		NoCollision,
		QueryOnly,
		PhysicsOnly,
		QueryAndPhysics,
		ProbeOnly,
		QueryAndProbe,
	};
}

inline bool CollisionEnabledHasQuery(ECollisionEnabled::Type CollisionEnabled)
{
	return CollisionEnabled == ECollisionEnabled::QueryOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics || CollisionEnabled == ECollisionEnabled::QueryAndProbe;
}

#include "EngineTypes.generated.h"

// The first channels are the object types a primitive can be; the rest are trace channels.
UENUM(BlueprintType)
enum ECollisionChannel
{
	ECC_WorldStatic UMETA(DisplayName="WorldStatic"),
	ECC_WorldDynamic UMETA(DisplayName="WorldDynamic"),
	ECC_Pawn UMETA(DisplayName="Pawn"),
	ECC_Visibility UMETA(DisplayName="Visibility"),
	ECC_Camera UMETA(DisplayName="Camera"),
	ECC_PhysicsBody UMETA(DisplayName="PhysicsBody"),
	ECC_Vehicle UMETA(DisplayName="Vehicle"),
	ECC_Destructible UMETA(DisplayName="Destructible"),
	ECC_MAX,
};

// What the content picks in an object-type trace; each maps to one object channel.
UENUM(BlueprintType)
enum EObjectTypeQuery
{
	ObjectTypeQuery1 UMETA(Hidden),
	ObjectTypeQuery2 UMETA(Hidden),
	ObjectTypeQuery3 UMETA(Hidden),
	ObjectTypeQuery4 UMETA(Hidden),
	ObjectTypeQuery5 UMETA(Hidden),
	ObjectTypeQuery6 UMETA(Hidden),
	ObjectTypeQuery_MAX UMETA(Hidden),
};

struct ENGINE_API UEngineTypes
{
	// The project's default profile: WorldStatic, WorldDynamic, Pawn, PhysicsBody, Vehicle, Destructible in that order.
	static ECollisionChannel ConvertToCollisionChannel(EObjectTypeQuery ObjectType);
	static EObjectTypeQuery ConvertToObjectType(ECollisionChannel CollisionChannel);
};
