#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "QV_AchievementsDirector.generated.h"

// Tracks a corner's achievements; its behaviour is the content's.
UCLASS()
class QUORVANE_API AQV_AchievementsDirector : public AActor
{
	GENERATED_BODY()

public:
	AQV_AchievementsDirector();

protected:
	virtual void BeginPlay() override;

public:
	virtual void Tick(float DeltaTime) override;
};
