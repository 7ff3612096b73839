#pragma once

#include "CoreMinimal.h"
#include "Components/StaticMeshComponent.h"

#include "QV_StickerSheetMarker.generated.h"

// A mark on a sticker sheet; the content sets it up through its own event.
UCLASS(Blueprintable, meta=(BlueprintSpawnableComponent))
class QUORVANE_API UQV_StickerSheetMarker : public UStaticMeshComponent
{
	GENERATED_BODY()

public:
	UQV_StickerSheetMarker(const FObjectInitializer& ObjectInitializer);

	virtual void PostInitProperties() override;

protected:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category="Sticker Sheet")
	void SetUpComponent();
};
