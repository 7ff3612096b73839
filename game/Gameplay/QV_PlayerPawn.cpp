/*
 * Decides whether a hit lies on a visible part of a sticker. The hit's UV is scaled to a row and
 * column of the sticker's CPU texture, and the alpha byte there gives the answer. A failure at any
 * step counts as no hit.
 */
#include "Gameplay/QV_PlayerPawn.h"

#include "Components/StaticMeshComponent.h"
#include "Engine/Texture2D.h"
#include "Gameplay/QV_Sticker.h"
#include "Kismet/GameplayStatics.h"

AQV_PlayerPawn::AQV_PlayerPawn()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AQV_PlayerPawn::BeginPlay()
{
	Super::BeginPlay();
}

void AQV_PlayerPawn::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

void AQV_PlayerPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
}

bool AQV_PlayerPawn::HitOnNonTranslucentArea(const FHitResult HitResult)
{
	if (!HitResult.bBlockingHit || !HitResult.HitObjectHandle.FetchActor())
	{
		return false;
	}
	return ReadStickerPixels(HitResult);
}

namespace
{
	constexpr int32 StickerUVChannel = 0;
	// The read relies on four bytes per pixel with alpha last, so a texture handed out for picking
	// must use that layout.
	constexpr int64 BytesPerPixel = 4;
	constexpr int64 AlphaOffset = 3;

	// Truncates toward zero; false where no 64-bit integer holds the value.
	bool TruncateToInt64(float Value, int64& OutValue)
	{
		constexpr float Limit = 9223372036854775808.0f;
		// The limit is 2^63, one past the largest int64, so it must be excluded. NaN fails both
		// comparisons and is rejected too.
		if (!(Value > -Limit && Value < Limit))
		{
			return false;
		}
		OutValue = static_cast<int64>(Value);
		return true;
	}
}

bool AQV_PlayerPawn::ReadStickerPixels(FHitResult HitResult)
{
	FVector2D UV;
	if (!UGameplayStatics::FindCollisionUV(HitResult, StickerUVChannel, UV))
	{
		return false;
	}
	const float U = static_cast<float>(UV.X);
	const float V = static_cast<float>(UV.Y);

	AQV_Sticker* Sticker = Cast<AQV_Sticker>(HitResult.HitObjectHandle.FetchActor());
	if (!Sticker || !Sticker->StickerPlane || !Sticker->StickerPlane->IsVisible())
	{
		return false;
	}
	UTexture2D* Texture = Sticker->GetCPUStickerTexture();
	if (!Texture)
	{
		return false;
	}
	// Holding the reference keeps the pixels alive; it goes back on every return below.
	const FSharedImageConstRef Image = Texture->GetCPUCopy();
	if (!Image)
	{
		return false;
	}

	int64 Row = 0;
	int64 Column = 0;
	int64 Index = 0;
	// In a 4 by 4 image, U 0.5 and V 0.25 give column 2 and row 1, so index 1 * 4 + 2 = 6 and
	// alpha at byte 27.
	if (!TruncateToInt64(static_cast<float>(Image->SizeY) * V, Row) || !TruncateToInt64(static_cast<float>(Image->SizeX) * U, Column)
		|| __builtin_mul_overflow(Row, static_cast<int64>(Image->SizeX), &Index) || __builtin_add_overflow(Index, Column, &Index))
	{
		return false;
	}
	// Only the linear index is bounded: a column past the row's end reads the next row.
	const int64 PixelCount = Image->GetImageSizeBytes() / BytesPerPixel;
	if (Index < 0 || Index >= PixelCount)
	{
		return false;
	}
	const uint8 Alpha = Image->RawData.GetData()[Index * BytesPerPixel + AlphaOffset];
	// Alpha 0 and 1 both count as transparent.
	return Alpha > 1;
}
