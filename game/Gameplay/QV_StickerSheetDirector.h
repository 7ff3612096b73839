#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "QV_StickerSheetDirector.generated.h"

// Arranges the sticker sheets of a corner; its behaviour is the content's.
UCLASS()
class QUORVANE_API AQV_StickerSheetDirector : public AActor
{
	GENERATED_BODY()

public:
	AQV_StickerSheetDirector();

protected:
	virtual void BeginPlay() override;

public:
	virtual void Tick(float DeltaTime) override;
};
