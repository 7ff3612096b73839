#pragma once

#include "CoreMinimal.h"
#include "GameFramework/SaveGame.h"
#include "Templates/SubclassOf.h"

#include "QV_SaveGame.generated.h"

class AQV_Sticker;
class AQV_StickerSheet;

// One placed sticker. Its field names and types are part of every stored slot.
USTRUCT(BlueprintType)
struct QUORVANE_API FStickerSaveData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Save")
	FName StickerName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Save")
	FTransform Transform;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Save")
	bool bIsFlipped = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Save")
	TSubclassOf<AQV_StickerSheet> AttachedToStickerSheet;
};

// One undo step of the content.
USTRUCT(BlueprintType)
struct QUORVANE_API FStickerUndoData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Undo")
	TObjectPtr<AQV_Sticker> StickerName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Undo")
	FTransform Transform;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Undo")
	bool bIsFlipped = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Undo")
	bool bIsInitialPickup = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Undo")
	TObjectPtr<AQV_StickerSheet> StickerSheet;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Undo")
	int32 ZOrder = -1;
};

USTRUCT(BlueprintType)
struct QUORVANE_API FSaveDateTime
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Save")
	FString SaveFile;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Save")
	int64 UnixTimestamp = 0;
};

// The object one save slot holds. The class name, its package and the field names and
// types are part of every stored slot: renaming any of them orphans existing saves.
UCLASS()
class QUORVANE_API UQV_SaveGame : public USaveGame
{
	GENERATED_BODY()

public:
	UQV_SaveGame(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Save")
	TArray<FStickerSaveData> SaveData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Save")
	FString SaveName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Save")
	FName CornerName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Save")
	FDateTime Date;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Save")
	FString ScreenshotLocation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Save")
	bool bHasTutorialBeenOpened;
};
