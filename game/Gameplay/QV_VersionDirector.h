#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "QV_VersionDirector.generated.h"

// Shows the game's version in a corner; its behaviour is the content's.
UCLASS()
class QUORVANE_API AQV_VersionDirector : public AActor
{
	GENERATED_BODY()

public:
	AQV_VersionDirector();

	// Replaced by the build pipeline; a local build shows the placeholder.
	UFUNCTION(BlueprintPure, Category="Version")
	static FString GetSourceControlVersion();

protected:
	virtual void BeginPlay() override;

public:
	virtual void Tick(float DeltaTime) override;
};
