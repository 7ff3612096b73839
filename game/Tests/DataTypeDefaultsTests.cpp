/*
 * Pins the values a default-constructed save, undo or data-table structure starts with, and the
 * C++ traits of those structures. The traits are checked while compiling; the field values are
 * compared when the tests run. A changed default shows up here before it reaches stored saves or
 * table rows that leave a field unset.
 */
#include "Gameplay/QV_DataTableRows.h"
#include "Gameplay/QV_PlayerPawn.h"
#include "Gameplay/QV_StickerSheet.h"
#include "Saves/QV_SaveGame.h"

#include "QuorvaneTestHelpers.h"

#include <gtest/gtest.h>

#include <type_traits>

// What the engine is given for each structure: the two placement records need no destructor, the
// rows are polymorphic through the table-row base.
static_assert(std::is_trivially_destructible_v<FStickerSaveData>);
// Giving this record a string or array member would add a destructor and stop the build here.
static_assert(std::is_trivially_destructible_v<FStickerUndoData>);
static_assert(!std::is_trivially_destructible_v<FSaveDateTime>);
static_assert(std::is_polymorphic_v<FQV_LogoInformation> && std::is_polymorphic_v<FQV_Achievement_Information>);
static_assert(std::is_polymorphic_v<FAchievementsInfo> && std::is_polymorphic_v<FAchievementsData>);
// Without virtual functions these records carry no hidden table pointer ahead of their fields.
static_assert(!std::is_polymorphic_v<FStickerSaveData> && !std::is_polymorphic_v<FSaveDateTime>);

namespace
{
	// Compares exactly, without a tolerance. A quaternion with W at -1 describes the same rotation
	// but fails, since the default has to be the plain identity.
	void ExpectIdentity(const FTransform& Transform)
	{
		const FQuat Rotation = Transform.GetRotation();
		EXPECT_EQ(Rotation.X, 0.0);
		EXPECT_EQ(Rotation.Y, 0.0);
		EXPECT_EQ(Rotation.Z, 0.0);
		EXPECT_EQ(Rotation.W, 1.0);
		EXPECT_EQ(Transform.GetTranslation(), FVector::ZeroVector);
		EXPECT_EQ(Transform.GetScale3D(), FVector::OneVector);
	}

	void ExpectDefaultStickerSettings(const FQV_Achievement_Sticker_Settings& Settings)
	{
		EXPECT_TRUE(Settings.Sticker_Name.IsNone());
		EXPECT_EQ(Settings.Achievement_Spot_SuccessDistance, 50.0f);
		EXPECT_EQ(Settings.Achievement_Spot_Offset, FVector2D(0.0, 0.0));
	}
}

TEST(DataTypeDefaults, NewSaveGameIsEmpty)
{
	UQV_SaveGame* SaveGame = NewObject<UQV_SaveGame>();
	EXPECT_EQ(SaveGame->SaveData.Num(), 0);
	EXPECT_TRUE(SaveGame->SaveName.IsEmpty());
	EXPECT_TRUE(SaveGame->CornerName.IsNone());
	// Zero ticks is the start of year 1 in FDateTime, not the Unix epoch that a zero UnixTimestamp
	// stands for.
	EXPECT_EQ(SaveGame->Date.GetTicks(), 0);
	EXPECT_TRUE(SaveGame->ScreenshotLocation.IsEmpty());
	EXPECT_FALSE(SaveGame->bHasTutorialBeenOpened);
}

TEST(DataTypeDefaults, SaveAndUndoRecords)
{
	const FStickerSaveData Save;
	EXPECT_TRUE(Save.StickerName.IsNone());
	ExpectIdentity(Save.Transform);
	EXPECT_FALSE(Save.bIsFlipped);
	EXPECT_EQ(Save.AttachedToStickerSheet.Get(), nullptr);

	const FStickerUndoData Undo;
	// Despite its name this field is an object pointer here, while the save record's StickerName
	// is an FName.
	EXPECT_EQ(Undo.StickerName, nullptr);
	ExpectIdentity(Undo.Transform);
	EXPECT_FALSE(Undo.bIsFlipped);
	EXPECT_FALSE(Undo.bIsInitialPickup);
	EXPECT_EQ(Undo.StickerSheet, nullptr);
	// The default lies below zero, so an untouched record cannot be mistaken for one that stored
	// order 0.
	EXPECT_EQ(Undo.ZOrder, -1);

	const FSaveDateTime DateTime;
	EXPECT_TRUE(DateTime.SaveFile.IsEmpty());
	EXPECT_EQ(DateTime.UnixTimestamp, 0);
}

TEST(DataTypeDefaults, AchievementInformationAndItsNestedRows)
{
	const FQV_Achievement_Information Info;
	EXPECT_TRUE(Info.Corner.IsEmpty());
	// The default is the four-letter text Null and not an empty string, so an emptiness test does
	// not detect an unset name.
	EXPECT_EQ(Utf8(Info.SteamAchievementName), "Null");
	EXPECT_FALSE(Info.AchievementTag.IsValid());
	EXPECT_TRUE(Info.AchievementTag.GetTagName().IsNone());
	ExpectDefaultStickerSettings(Info.Sticker_1_Info);
	ExpectDefaultStickerSettings(Info.Sticker_2_Info);
	EXPECT_EQ(Info.CornerSelectionScreen_Info.PreviewImage, nullptr);
	EXPECT_EQ(Info.CornerSelectionScreen_Info.AchievedImage, nullptr);
	EXPECT_TRUE(Info.CornerSelectionScreen_Info.PreviewText.IsEmpty());
	EXPECT_TRUE(Info.CornerSelectionScreen_Info.AchievedText.IsEmpty());
	EXPECT_TRUE(Info.RewardScreen_Information.RewardName.IsEmpty());
	// IsNull on a soft pointer says that no path is set. A path to an asset that is not loaded
	// would not count as null.
	EXPECT_TRUE(Info.RewardScreen_Information.RewardImage.IsNull());
	EXPECT_TRUE(Info.StickerGraphics.Sticker.IsNull());
	EXPECT_TRUE(Info.StickerGraphics.Silhouette.IsNull());
}

TEST(DataTypeDefaults, StandAloneRows)
{
	const FAchievementsData Data;
	EXPECT_EQ(Data.AchievementTags.Num(), 0);
	EXPECT_EQ(Data.AchievementRadius, 50.0f);

	const FAchievementsInfo Info;
	EXPECT_TRUE(Info.AchievementId.IsEmpty());
	EXPECT_TRUE(Info.StickerName.IsNone());
	EXPECT_TRUE(Info.AchievementName.IsEmpty());
	EXPECT_TRUE(Info.AchievementIcon.IsNull());
	EXPECT_FALSE(Info.AchievementTag.IsValid());
	// Corner is an FName in this row but an FString in FQV_Achievement_Information, so the two
	// need different emptiness checks.
	EXPECT_TRUE(Info.Corner.IsNone());

	const FQV_LogoInformation Logo;
	EXPECT_EQ(Logo.Logo, nullptr);
}
