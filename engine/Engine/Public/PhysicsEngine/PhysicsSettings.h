#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "PhysicsSettings.generated.h"

UCLASS(config=Engine, defaultconfig)
class ENGINE_API UPhysicsSettings : public UObject
{
	GENERATED_BODY()

public:
	UPhysicsSettings(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static UPhysicsSettings* Get() { return CastChecked<UPhysicsSettings>(UPhysicsSettings::StaticClass()->GetDefaultObject()); }

	// Reads this object's settings from the engine configuration, section "/Script/Engine.PhysicsSettings".
	virtual void PostInitProperties() override;

	// Keeps the UV data of every mesh triangle so that a hit's texture coordinate can be found.
	UPROPERTY(config, EditAnywhere, Category="Optimization")
	bool bSupportUVFromHitResults = false;
};
