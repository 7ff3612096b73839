#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "QV_WorldCursor.generated.h"

// The cursor that the content moves through the corner.
UCLASS()
class QUORVANE_API AQV_WorldCursor : public AActor
{
	GENERATED_BODY()

public:
	AQV_WorldCursor();

protected:
	virtual void BeginPlay() override;

public:
	virtual void Tick(float DeltaTime) override;
};
