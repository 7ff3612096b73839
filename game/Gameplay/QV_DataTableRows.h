/*
 * Defines the data table rows for logos and achievements. FQV_Achievement_Information embeds the
 * other achievement structs by value, the sticker settings twice, and each of those can also be a
 * table row by itself. Textures held by plain pointer load together with the table, while soft
 * pointers keep only a path until something loads them.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "GameplayTagContainer.h"
#include "UObject/SoftObjectPtr.h"

#include "QV_DataTableRows.generated.h"

class UTexture2D;

// Logo is writable from Blueprint, unlike the achievement fields below, which Blueprint can only
// read.
USTRUCT(BlueprintType)
struct QUORVANE_API FQV_LogoInformation : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Logo")
	UTexture2D* Logo = nullptr;
};

// Either texture can be null at run time although a path is set, so a reader has to load it first.
USTRUCT(BlueprintType)
struct QUORVANE_API FQV_Achievement_StickerGraphics : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	TSoftObjectPtr<UTexture2D> Sticker;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	TSoftObjectPtr<UTexture2D> Silhouette;
};

// Both images are hard references, so they stay in memory as long as the table does.
USTRUCT(BlueprintType)
struct QUORVANE_API FQV_Achievement_CornerSelect_Info : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	UTexture2D* PreviewImage = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	UTexture2D* AchievedImage = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	FText PreviewText;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	FText AchievedText;
};

USTRUCT(BlueprintType)
struct QUORVANE_API FQV_Achievement_Sticker_Settings : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	FName Sticker_Name;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	float Achievement_Spot_SuccessDistance = 50.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	FVector2D Achievement_Spot_Offset = FVector2D::ZeroVector;
};

USTRUCT(BlueprintType)
struct QUORVANE_API FQV_Achievement_RewardScreen_Information : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	FText RewardName;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	TSoftObjectPtr<UTexture2D> RewardImage;
};

// One corner's achievement: its two sticker spots, its screens and its Steam name.
USTRUCT(BlueprintType)
struct QUORVANE_API FQV_Achievement_Information : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	FString Corner;

	// A copy inside this row: editing a separate sticker settings table does not change it.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	FQV_Achievement_Sticker_Settings Sticker_1_Info;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	FQV_Achievement_Sticker_Settings Sticker_2_Info;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	FGameplayTag AchievementTag;

	// Embedding this struct brings its hard references along, so loading the achievement table
	// loads these two images for every row.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	FQV_Achievement_CornerSelect_Info CornerSelectionScreen_Info;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	FQV_Achievement_RewardScreen_Information RewardScreen_Information;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	FQV_Achievement_StickerGraphics StickerGraphics;

	// The default is the four-letter text Null, not an empty string, so an emptiness test does not
	// detect an unset name.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	FString SteamAchievementName = FString("Null");
};
