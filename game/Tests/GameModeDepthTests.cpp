/*
 * Checks the game mode's two depth lookups: the static search for the first array value close to a
 * given float, and the member search that turns a depth into an actor through StickerStack. The
 * first is called directly on plain arrays, while the second runs on a game mode spawned into a
 * new test world for each test. Together the cases fix the tolerance, which entry wins when
 * several match, and what the output parameters hold after a miss.
 */
#include "Gameplay/QV_GameMode.h"

#include "Engine/World.h"
#include "Tests/TestWorld.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
	// The lookups are protected for the content; a using-declaration hands out their addresses.
	class FDepthLookups : public AQV_GameMode
	{
	public:
		using AQV_GameMode::CustomContain;
		using AQV_GameMode::GetStickerFromZ;
	};

	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

	class FGameModeDepthTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			GameMode = World->SpawnActor<AQV_GameMode>();
			ASSERT_NE(GameMode, nullptr);
		}

		bool GetStickerFromZ(float Z, AActor*& Sticker)
		{
			// Naming the member through the derived class gets past the protected access, yet the
			// pointer's type is AQV_GameMode's own. That is why it can be called on the spawned
			// object, which is no FDepthLookups.
			bool (AQV_GameMode::*Lookup)(float, AActor*&) = &FDepthLookups::GetStickerFromZ;
			return (GameMode->*Lookup)(Z, Sticker);
		}

		FTestWorld World;
		AQV_GameMode* GameMode = nullptr;
	};
}

TEST(GameModeDepth, CustomContainFindsTheFirstValueWithinTolerance)
{
	struct FCase
	{
		const char* Name;
		TArray<float> Array;
		float LookFor;
		int32 ExpectedIndex;
	};
	// The tolerance is 0.05 and inclusive: 0.0 against 0.05 matches, against 0.051 it does not.
	// For 1.01 both 1.02 and 1.0 are 0.01 away, and the lower index 1 wins.
	const FCase Cases[] = {
		{"empty array", {}, 1.0f, INDEX_NONE},
		{"difference equal to the tolerance matches", {0.0f, 0.01f}, 0.05f, 0},
		{"just beyond the tolerance", {0.0f}, 0.051f, INDEX_NONE},
		{"lowest position wins a tie", {3.0f, 1.02f, 1.0f}, 1.01f, 1},
		{"NaN target matches the first element", {7.0f, 8.0f}, NaN, 0},
		{"NaN element matches anything", {5.0f, NaN}, 1.0f, 1},
	};
	for (const FCase& Case : Cases)
	{
		// Neither INDEX_NONE nor a position in the arrays, so a miss has to write the index to
		// pass.
		int32 Index = 42;
		const bool bFound = FDepthLookups::CustomContain(Case.Array, Case.LookFor, Index);
		EXPECT_EQ(Index, Case.ExpectedIndex) << Case.Name;
		EXPECT_EQ(bFound, Case.ExpectedIndex != INDEX_NONE) << Case.Name;
	}
}

TEST_F(FGameModeDepthTest, EmptyStackAnswersNoSticker)
{
	// Starts non-null, so the null below shows that a miss clears the output.
	AActor* Sticker = GameMode;
	EXPECT_FALSE(GetStickerFromZ(0.0f, Sticker));
	EXPECT_EQ(Sticker, nullptr);
}

TEST_F(FGameModeDepthTest, FirstMatchInMapOrderWins)
{
	AActor* Lower = World->SpawnActor<AActor>();
	AActor* Upper = World->SpawnActor<AActor>();
	// Both depths lie within 0.05 of 1.02. Upper is the nearer one, 0.01 against 0.02, so getting
	// Lower shows that order decides and not distance.
	GameMode->StickerStack.Add(Lower, 1.00f);
	GameMode->StickerStack.Add(Upper, 1.03f);
	AActor* Sticker = nullptr;
	EXPECT_TRUE(GetStickerFromZ(1.02f, Sticker));
	EXPECT_EQ(Sticker, Lower);

	GameMode->StickerStack.Empty();
	GameMode->StickerStack.Add(Upper, 1.03f);
	GameMode->StickerStack.Add(Lower, 1.00f);
	EXPECT_TRUE(GetStickerFromZ(1.02f, Sticker));
	EXPECT_EQ(Sticker, Upper);

	// Sticker still holds Upper from the last hit, so the miss has to overwrite it.
	EXPECT_FALSE(GetStickerFromZ(2.0f, Sticker));
	EXPECT_EQ(Sticker, nullptr);
}

TEST_F(FGameModeDepthTest, NullKeyAtTheFirstMatchStopsTheSearch)
{
	AActor* Valid = World->SpawnActor<AActor>();
	// The null entry comes first at the same depth as Valid; the search ends there and does not go
	// on to Valid.
	GameMode->StickerStack.Add(nullptr, 0.5f);
	GameMode->StickerStack.Add(Valid, 0.5f);
	AActor* Sticker = Valid;
	EXPECT_FALSE(GetStickerFromZ(0.5f, Sticker));
	EXPECT_EQ(Sticker, nullptr);
}
