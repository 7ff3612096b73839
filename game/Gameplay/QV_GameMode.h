/*
 * Keeps the placed stickers' depths and offers Blueprint two searches with a tolerance.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameMode.h"

#include "QV_GameMode.generated.h"

UCLASS()
class QUORVANE_API AQV_GameMode : public AGameMode
{
	GENERATED_BODY()

public:
	AQV_GameMode(const FObjectInitializer& ObjectInitializer);

	// Depth of each placed sticker; filled and reordered by the content.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Stickers")
	TMap<AActor*, float> StickerStack;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Stickers")
	TArray<AActor*> StickerZOrder;

protected:
	// Static, as it reads only the array passed in. A miss sets Index to INDEX_NONE.
	UFUNCTION(BlueprintCallable, Category="Stickers")
	static bool CustomContain(TArray<float> Array, float LookFor, int32& Index);

	// On false, Sticker is null.
	UFUNCTION(BlueprintCallable, Category="Stickers")
	bool GetStickerFromZ(float Z, AActor*& Sticker);
};
