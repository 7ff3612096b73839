#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "QV_StickerSheet.generated.h"

// A sheet that stickers are taken from; its look and behaviour are the content's.
UCLASS()
class QUORVANE_API AQV_StickerSheet : public AActor
{
	GENERATED_BODY()

public:
	AQV_StickerSheet();

protected:
	virtual void BeginPlay() override;

public:
	virtual void Tick(float DeltaTime) override;
};
