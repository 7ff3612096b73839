#include "PhysicsEngine/PhysicsSettings.h"

#include "Misc/ConfigCacheIni.h"

UPhysicsSettings::UPhysicsSettings(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPhysicsSettings::PostInitProperties()
{
	Super::PostInitProperties();
	// The class default object can be made before any configuration exists; it keeps its defaults then.
	if (GConfig)
	{
		GConfig->GetBool(TEXT("/Script/Engine.PhysicsSettings"), TEXT("bSupportUVFromHitResults"), bSupportUVFromHitResults, GEngineIni);
	}
}
