#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "DeveloperSettings.generated.h"

// The base of project settings classes; their values live in the class default object.
UCLASS(Abstract)
class DEVELOPERSETTINGS_API UDeveloperSettings : public UObject
{
	GENERATED_BODY()

public:
	UDeveloperSettings(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The class default object reads its configured properties from the section named after its
	// class, in the configuration branch that the class names.
	virtual void PostInitProperties() override;
};
