#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameUserSettings.h"

#include "QV_GameUserSettings.generated.h"

// The game's three quality steps; each stands for one overall scalability level of the engine.
UENUM(BlueprintType)
enum class EQV_QualitySetting : uint8
{
	Low = 0,
	Medium = 1,
	High = 2,
};

UCLASS(config="Game User Settings")
class QUORVANE_API UQV_GameUserSettings : public UGameUserSettings
{
	GENERATED_BODY()

public:
	UQV_GameUserSettings(const FObjectInitializer& ObjectInitializer);
};
