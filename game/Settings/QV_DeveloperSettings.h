#pragma once

#include "CoreMinimal.h"
#include "Curves/CurveFloat.h"
#include "Engine/DeveloperSettings.h"

#include "QV_DeveloperSettings.generated.h"

// Project settings of the game, read from the project's default game configuration.
UCLASS(config=Game, defaultconfig)
class QUORVANE_API UQV_DeveloperSettings : public UDeveloperSettings
{
	GENERATED_BODY()

public:
	UQV_DeveloperSettings();

	// Speed factor of the gamepad cursor in direct mode, by the stick's deflection before the dead zone.
	UPROPERTY(config, EditAnywhere, BlueprintReadOnly, Category="Input")
	FRuntimeFloatCurve AnalogInputCurve;
};
