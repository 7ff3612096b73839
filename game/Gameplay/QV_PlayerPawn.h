#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "Engine/HitResult.h"
#include "GameFramework/Pawn.h"
#include "GameplayTagContainer.h"
#include "UObject/SoftObjectPtr.h"

#include "QV_PlayerPawn.generated.h"

class UInputComponent;
class UTexture2D;

// One achievement of the game as the content's achievement table lists it.
USTRUCT(BlueprintType)
struct QUORVANE_API FAchievementsInfo : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	FString AchievementId;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	FName StickerName;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	FText AchievementName;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	TSoftObjectPtr<UTexture2D> AchievementIcon;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	FGameplayTag AchievementTag;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	FName Corner;
};

USTRUCT(BlueprintType)
struct QUORVANE_API FAchievementsData : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	TArray<FGameplayTag> AchievementTags;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Achievement")
	float AchievementRadius = 50.0f;
};

// The player's pawn; all its input comes from the content and the user-interface layer.
UCLASS()
class QUORVANE_API AQV_PlayerPawn : public APawn
{
	GENERATED_BODY()

public:
	AQV_PlayerPawn();

protected:
	virtual void BeginPlay() override;

public:
	virtual void Tick(float DeltaTime) override;

	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

protected:
	// Whether a blocking hit lies on an opaque pixel of the texture its sticker hands out for picking.
	UFUNCTION(BlueprintPure, Category="Picking")
	bool HitOnNonTranslucentArea(const FHitResult HitResult);

private:
	UFUNCTION()
	bool ReadStickerPixels(FHitResult HitResult);
};
