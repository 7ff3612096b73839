/*
 * Translates between object types and collision channels through one table, and builds object
 * queries from lists of types. ECC_MAX and ObjectTypeQuery_MAX stand for "no match" in the two
 * directions.
 */
#include "Engine/CollisionQueryParams.h"

const FCollisionQueryParams FCollisionQueryParams::DefaultQueryParam;

FCollisionObjectQueryParams::FCollisionObjectQueryParams(const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes)
{
	for (const TEnumAsByte<EObjectTypeQuery>& ObjectType : ObjectTypes)
	{
		const ECollisionChannel Channel = UEngineTypes::ConvertToCollisionChannel(ObjectType.GetValue());
		// Types outside the table are dropped, and the rest of the list still counts.
		if (Channel != ECC_MAX)
		{
			AddObjectTypesToQuery(Channel);
		}
	}
}

namespace
{
	// Indexed by EObjectTypeQuery, so the order must follow that enum; the assertion below checks
	// only the count.
	constexpr ECollisionChannel ObjectTypeChannels[] = {ECC_WorldStatic, ECC_WorldDynamic, ECC_Pawn, ECC_PhysicsBody, ECC_Vehicle, ECC_Destructible};
	static_assert(UE_ARRAY_COUNT(ObjectTypeChannels) == ObjectTypeQuery_MAX, "one channel per object type");
}

ECollisionChannel UEngineTypes::ConvertToCollisionChannel(EObjectTypeQuery ObjectType)
{
	const int32 Index = static_cast<int32>(ObjectType);
	return Index >= 0 && Index < ObjectTypeQuery_MAX ? ObjectTypeChannels[Index] : ECC_MAX;
}

EObjectTypeQuery UEngineTypes::ConvertToObjectType(ECollisionChannel CollisionChannel)
{
	for (int32 Index = 0; Index < ObjectTypeQuery_MAX; ++Index)
	{
		if (ObjectTypeChannels[Index] == CollisionChannel)
		{
			return static_cast<EObjectTypeQuery>(Index);
		}
	}
	return ObjectTypeQuery_MAX;
}
