/*
 * Searches depths by nearness instead of equality. Both lookups return the first match, not the
 * closest: with depths 1.04 and 1.0, looking for 1.0 gives position 0.
 */
#include "Gameplay/QV_GameMode.h"

namespace
{
	constexpr float DepthTolerance = 0.05f;

	// Written as "not greater" so that a NaN difference matches, as the content has always seen it.
	bool IsNearDepth(float Value, float Target)
	{
		return !(FMath::Abs(Value - Target) > DepthTolerance);
	}
}

AQV_GameMode::AQV_GameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool AQV_GameMode::CustomContain(TArray<float> Array, float LookFor, int32& Index)
{
	for (int32 Position = 0; Position < Array.Num(); ++Position)
	{
		if (IsNearDepth(Array[Position], LookFor))
		{
			Index = Position;
			return true;
		}
	}
	Index = INDEX_NONE;
	return false;
}

bool AQV_GameMode::GetStickerFromZ(float Z, AActor*& Sticker)
{
	TArray<float> Depths;
	// Keys and values come from the same unchanged map, so one position in both arrays belongs to
	// one pair.
	StickerStack.GenerateValueArray(Depths);
	for (int32 Position = 0; Position < Depths.Num(); ++Position)
	{
		if (IsNearDepth(Depths[Position], Z))
		{
			TArray<AActor*> Stickers;
			StickerStack.GenerateKeyArray(Stickers);
			Sticker = Stickers[Position];
			// A matching null key ends the search with false.
			return Sticker != nullptr;
		}
	}
	Sticker = nullptr;
	return false;
}
