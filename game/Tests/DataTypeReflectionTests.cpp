/*
 * Checks how the save, undo and data-table structures look to the engine's reflection, and that
 * the engine can build, copy and destroy a row through it. ExpectFields does the shared work: it
 * turns a short table into expected names, kinds and flags, then checks that the fields lie in
 * memory in ascending order. Where a kind alone is too vague, as with arrays, classes and structs,
 * the tests look up the property again and check what it refers to. The last test works on a real
 * row in raw memory, so its steps must keep their order.
 */
#include "Gameplay/QV_DataTableRows.h"
#include "Gameplay/QV_PlayerPawn.h"
#include "Gameplay/QV_Sticker.h"
#include "Gameplay/QV_StickerSheet.h"
#include "Saves/QV_SaveGame.h"

#include "ReflectedFieldChecks.h"

#include <gtest/gtest.h>

#include <new>

namespace
{
	// Decides whether CPF_BlueprintReadOnly is expected on a field. Both choices leave the field
	// visible to scripts.
	enum class EScripts
	{
		ReadWrite,
		ReadOnly,
	};

	struct FFieldCase
	{
		const TCHAR* Name;
		// Held as a function, so the table names a property type and the field class is fetched
		// through the call.
		FFieldClass* (*Kind)();
		EScripts Scripts;
	};

	// Every field is editable and visible to scripts with public native access, and
	// carries nothing else: no save-game marker, no configuration, no transient flag.
	void ExpectFields(const UStruct* Struct, std::initializer_list<FFieldCase> Fields)
	{
		// These are flags that a property's declaration chooses. Flags the engine works out from
		// the field's type, such as CPF_ZeroConstructor, are left out, because they would differ
		// between an integer and a string without telling anything about the declaration.
		const EPropertyFlags Declared = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_SaveGame | CPF_Config
			| CPF_Transient | CPF_Net | CPF_ExposeOnSpawn | CPF_DisableEditOnInstance | CPF_DisableEditOnTemplate | CPF_EditConst
			| CPF_NativeAccessSpecifierPublic | CPF_NativeAccessSpecifierProtected | CPF_NativeAccessSpecifierPrivate;

		TArray<FExpectedField> Expected;
		for (const FFieldCase& Field : Fields)
		{
			// Writable is the base case and has no flag of its own; read-only is the same three
			// flags plus one more. Since the other flags in Declared are not added, a field marked
			// as transient or save-game does not match.
			EPropertyFlags Flags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;
			if (Field.Scripts == EScripts::ReadOnly)
			{
				Flags |= CPF_BlueprintReadOnly;
			}
			Expected.Add({Field.Name, Field.Kind, Flags});
		}
		TArray<const FProperty*> Own;
		// A fatal failure inside the helper returns from the helper alone. The wrapper ends this
		// function too, so the offset check does not run on a list that was not filled.
		ASSERT_NO_FATAL_FAILURE(ExpectOwnFields(Struct, Declared, Expected, &Own));

		// Starts below zero because the first field of a plain structure may sit at offset 0. The
		// comparison is strict, so two fields may not share an offset: bIsFlipped and
		// bIsInitialPickup, packed as bits into one byte, would fail.
		int32 LastOffset = -1;
		for (const FProperty* Property : Own)
		{
			SCOPED_TRACE(Utf8(Property->GetName()));
			EXPECT_GT(Property->GetOffset_ForInternal(), LastOffset);
			LastOffset = Property->GetOffset_ForInternal();
		}
	}
}

TEST(DataTypeReflection, SaveGameAndItsRecords)
{
	ExpectFields(UQV_SaveGame::StaticClass(), {
		{TEXT("SaveData"), &KindOf<FArrayProperty>, EScripts::ReadWrite},
		{TEXT("SaveName"), &KindOf<FStrProperty>, EScripts::ReadWrite},
		{TEXT("CornerName"), &KindOf<FNameProperty>, EScripts::ReadWrite},
		{TEXT("Date"), &KindOf<FStructProperty>, EScripts::ReadWrite},
		{TEXT("ScreenshotLocation"), &KindOf<FStrProperty>, EScripts::ReadWrite},
		{TEXT("bHasTutorialBeenOpened"), &KindOf<FBoolProperty>, EScripts::ReadWrite},
	});
	// The table above proves that SaveData is an array but not of what. The element type is on the
	// array's inner property.
	FArrayProperty* SaveData = CastField<FArrayProperty>(UQV_SaveGame::StaticClass()->FindPropertyByName(TEXT("SaveData")));
	ASSERT_NE(SaveData, nullptr);
	EXPECT_EQ(CastField<FStructProperty>(SaveData->Inner)->Struct, FStickerSaveData::StaticStruct());

	ExpectFields(FStickerSaveData::StaticStruct(), {
		{TEXT("StickerName"), &KindOf<FNameProperty>, EScripts::ReadWrite},
		{TEXT("Transform"), &KindOf<FStructProperty>, EScripts::ReadWrite},
		{TEXT("bIsFlipped"), &KindOf<FBoolProperty>, EScripts::ReadWrite},
		{TEXT("AttachedToStickerSheet"), &KindOf<FClassProperty>, EScripts::ReadWrite},
	});
	FClassProperty* Sheet = CastField<FClassProperty>(FStickerSaveData::StaticStruct()->FindPropertyByName(TEXT("AttachedToStickerSheet")));
	// MetaClass is the base that a class reference accepts. The property kind alone would match a
	// reference to an unrelated class as well.
	EXPECT_EQ(Sheet->MetaClass, AQV_StickerSheet::StaticClass());

	ExpectFields(FStickerUndoData::StaticStruct(), {
		{TEXT("StickerName"), &KindOf<FObjectProperty>, EScripts::ReadWrite},
		{TEXT("Transform"), &KindOf<FStructProperty>, EScripts::ReadWrite},
		{TEXT("bIsFlipped"), &KindOf<FBoolProperty>, EScripts::ReadWrite},
		{TEXT("bIsInitialPickup"), &KindOf<FBoolProperty>, EScripts::ReadWrite},
		{TEXT("StickerSheet"), &KindOf<FObjectProperty>, EScripts::ReadWrite},
		{TEXT("ZOrder"), &KindOf<FIntProperty>, EScripts::ReadWrite},
	});
	FObjectProperty* Sticker = CastField<FObjectProperty>(FStickerUndoData::StaticStruct()->FindPropertyByName(TEXT("StickerName")));
	// An undo record points at the sticker actor itself, unlike a save record, which keeps a name
	// that still means something after the actor is gone.
	EXPECT_EQ(Sticker->PropertyClass, AQV_Sticker::StaticClass());

	ExpectFields(FSaveDateTime::StaticStruct(), {
		{TEXT("SaveFile"), &KindOf<FStrProperty>, EScripts::ReadWrite},
		{TEXT("UnixTimestamp"), &KindOf<FInt64Property>, EScripts::ReadWrite},
	});
}

TEST(DataTypeReflection, DataTableRows)
{
	// The logo row is the exception in this test: scripts may write its field, while the fields of
	// the other rows are read-only to them.
	ExpectFields(FQV_LogoInformation::StaticStruct(), {
		{TEXT("Logo"), &KindOf<FObjectProperty>, EScripts::ReadWrite},
	});
	// Soft references let a row be loaded without loading its textures. The images of the corner
	// selection row below are hard references and come in together with the row.
	ExpectFields(FQV_Achievement_StickerGraphics::StaticStruct(), {
		{TEXT("Sticker"), &KindOf<FSoftObjectProperty>, EScripts::ReadOnly},
		{TEXT("Silhouette"), &KindOf<FSoftObjectProperty>, EScripts::ReadOnly},
	});
	ExpectFields(FQV_Achievement_CornerSelect_Info::StaticStruct(), {
		{TEXT("PreviewImage"), &KindOf<FObjectProperty>, EScripts::ReadOnly},
		{TEXT("AchievedImage"), &KindOf<FObjectProperty>, EScripts::ReadOnly},
		{TEXT("PreviewText"), &KindOf<FTextProperty>, EScripts::ReadOnly},
		{TEXT("AchievedText"), &KindOf<FTextProperty>, EScripts::ReadOnly},
	});
	ExpectFields(FQV_Achievement_Sticker_Settings::StaticStruct(), {
		{TEXT("Sticker_Name"), &KindOf<FNameProperty>, EScripts::ReadOnly},
		{TEXT("Achievement_Spot_SuccessDistance"), &KindOf<FFloatProperty>, EScripts::ReadOnly},
		{TEXT("Achievement_Spot_Offset"), &KindOf<FStructProperty>, EScripts::ReadOnly},
	});
	ExpectFields(FQV_Achievement_RewardScreen_Information::StaticStruct(), {
		{TEXT("RewardName"), &KindOf<FTextProperty>, EScripts::ReadOnly},
		{TEXT("RewardImage"), &KindOf<FSoftObjectProperty>, EScripts::ReadOnly},
	});
	// The nested structures are checked by kind alone here, since ExpectFields does not descend
	// into them. The sticker, corner, reward and graphics structures have their own tables above.
	ExpectFields(FQV_Achievement_Information::StaticStruct(), {
		{TEXT("Corner"), &KindOf<FStrProperty>, EScripts::ReadOnly},
		{TEXT("Sticker_1_Info"), &KindOf<FStructProperty>, EScripts::ReadOnly},
		{TEXT("Sticker_2_Info"), &KindOf<FStructProperty>, EScripts::ReadOnly},
		{TEXT("AchievementTag"), &KindOf<FStructProperty>, EScripts::ReadOnly},
		{TEXT("CornerSelectionScreen_Info"), &KindOf<FStructProperty>, EScripts::ReadOnly},
		{TEXT("RewardScreen_Information"), &KindOf<FStructProperty>, EScripts::ReadOnly},
		{TEXT("StickerGraphics"), &KindOf<FStructProperty>, EScripts::ReadOnly},
		{TEXT("SteamAchievementName"), &KindOf<FStrProperty>, EScripts::ReadOnly},
	});
	ExpectFields(FAchievementsInfo::StaticStruct(), {
		{TEXT("AchievementId"), &KindOf<FStrProperty>, EScripts::ReadOnly},
		{TEXT("StickerName"), &KindOf<FNameProperty>, EScripts::ReadOnly},
		{TEXT("AchievementName"), &KindOf<FTextProperty>, EScripts::ReadOnly},
		{TEXT("AchievementIcon"), &KindOf<FSoftObjectProperty>, EScripts::ReadOnly},
		{TEXT("AchievementTag"), &KindOf<FStructProperty>, EScripts::ReadOnly},
		{TEXT("Corner"), &KindOf<FNameProperty>, EScripts::ReadOnly},
	});
	ExpectFields(FAchievementsData::StaticStruct(), {
		{TEXT("AchievementTags"), &KindOf<FArrayProperty>, EScripts::ReadOnly},
		{TEXT("AchievementRadius"), &KindOf<FFloatProperty>, EScripts::ReadOnly},
	});
	FStructProperty* Tag = CastField<FStructProperty>(FAchievementsInfo::StaticStruct()->FindPropertyByName(TEXT("AchievementTag")));
	EXPECT_EQ(Tag->Struct, FGameplayTag::StaticStruct());
	// The engine finds a structure by this path, so the tag type must keep both its module and its
	// name for existing references to resolve.
	EXPECT_EQ(Utf8(FGameplayTag::StaticStruct()->GetPathName()), "/Script/GameplayTags.GameplayTag");
}

TEST(DataTypeReflection, EngineCopiesAndDefaultsRowsThroughTheirNativeOperations)
{
	UScriptStruct* Struct = FQV_Achievement_Information::StaticStruct();
	// The raw block below is allocated from the reflected size but used as the C++ type. If the
	// two differed, the constructor could write past the end of the block, so the test stops here.
	ASSERT_EQ(Struct->GetStructureSize(), static_cast<int32>(sizeof(FQV_Achievement_Information)));

	// The values set here differ from the defaults, for example 12.5 against 50 for the distance,
	// so a member that the copy skips is noticed.
	FQV_Achievement_Information Source;
	Source.Corner = TEXT("Kitchen");
	Source.Sticker_1_Info.Sticker_Name = FName(TEXT("Cat"));
	Source.Sticker_1_Info.Achievement_Spot_SuccessDistance = 12.5f;
	Source.Sticker_2_Info.Achievement_Spot_Offset = FVector2D(3.0, -4.0);
	Source.CornerSelectionScreen_Info.PreviewText = FText::FromString(TEXT("Preview"));
	Source.CornerSelectionScreen_Info.AchievedText = FText::FromString(TEXT("Achieved"));
	Source.RewardScreen_Information.RewardName = FText::FromString(TEXT("Reward"));
	Source.RewardScreen_Information.RewardImage = TSoftObjectPtr<UTexture2D>(FSoftObjectPath(TEXT("/Game/Rewards/T_Reward.T_Reward")));
	Source.StickerGraphics.Sticker = TSoftObjectPtr<UTexture2D>(FSoftObjectPath(TEXT("/Game/Stickers/T_Cat.T_Cat")));
	Source.StickerGraphics.Silhouette = TSoftObjectPtr<UTexture2D>(FSoftObjectPath(TEXT("/Game/Stickers/T_CatShadow.T_CatShadow")));
	Source.SteamAchievementName = TEXT("ACH_KITCHEN");
	// The tag manager is not involved: the tag's one field is set through reflection.
	FNameProperty* TagName = CastField<FNameProperty>(FGameplayTag::StaticStruct()->FindPropertyByName(TEXT("TagName")));
	// Checked before use, because the tag type belongs to the engine and its field is found by
	// name.
	ASSERT_NE(TagName, nullptr);
	TagName->SetPropertyValue_InContainer(&Source.AchievementTag, FName(TEXT("Achievement.Kitchen")));

	// The engine allocates rows by the reflected size and builds them with the native constructor.
	const std::align_val_t Alignment{static_cast<size_t>(Struct->GetMinAlignment())};
	void* Memory = ::operator new(Struct->GetStructureSize(), Alignment);
	// The block holds no object until this call. Using it as a row, and above all assigning to its
	// strings, is valid only afterwards.
	Struct->InitializeStruct(Memory);
	FQV_Achievement_Information& Copy = *static_cast<FQV_Achievement_Information*>(Memory);
	// Merely zeroed memory would give an empty name and a distance of 0, so these two values prove
	// that the native constructor ran.
	EXPECT_EQ(Utf8(Copy.SteamAchievementName), "Null");
	EXPECT_EQ(Copy.Sticker_2_Info.Achievement_Spot_SuccessDistance, 50.0f);

	// Both sides must already be constructed, since copying assigns over existing members and
	// releases what they held.
	Struct->CopyScriptStruct(&Copy, &Source);
	EXPECT_EQ(Utf8(Copy.Corner), "Kitchen");
	EXPECT_EQ(Copy.Sticker_1_Info.Sticker_Name, FName(TEXT("Cat")));
	EXPECT_EQ(Copy.Sticker_1_Info.Achievement_Spot_SuccessDistance, 12.5f);
	EXPECT_EQ(Copy.Sticker_2_Info.Achievement_Spot_Offset, FVector2D(3.0, -4.0));
	EXPECT_EQ(Copy.AchievementTag, Source.AchievementTag);
	EXPECT_EQ(Copy.AchievementTag.GetTagName(), FName(TEXT("Achievement.Kitchen")));
	// IdenticalTo asks whether both texts share the same underlying data, which is stricter than
	// comparing their characters.
	EXPECT_TRUE(Copy.CornerSelectionScreen_Info.PreviewText.IdenticalTo(Source.CornerSelectionScreen_Info.PreviewText));
	EXPECT_TRUE(Copy.CornerSelectionScreen_Info.AchievedText.IdenticalTo(Source.CornerSelectionScreen_Info.AchievedText));
	EXPECT_TRUE(Copy.RewardScreen_Information.RewardName.IdenticalTo(Source.RewardScreen_Information.RewardName));
	// Soft references are compared by path, so the assets need not exist and nothing is loaded.
	EXPECT_EQ(Copy.RewardScreen_Information.RewardImage.ToSoftObjectPath(), Source.RewardScreen_Information.RewardImage.ToSoftObjectPath());
	EXPECT_EQ(Copy.StickerGraphics.Sticker.ToSoftObjectPath(), Source.StickerGraphics.Sticker.ToSoftObjectPath());
	EXPECT_EQ(Copy.StickerGraphics.Silhouette.ToSoftObjectPath(), Source.StickerGraphics.Silhouette.ToSoftObjectPath());
	EXPECT_EQ(Utf8(Copy.SteamAchievementName), "ACH_KITCHEN");
	// Repeats the comparison through the engine's own operation, which also covers members not
	// listed one by one above. The zero means no special comparison flags.
	EXPECT_TRUE(Struct->CompareScriptStruct(&Copy, &Source, 0));

	// Releasing the block does not run destructors, so the strings and texts of the row have to be
	// destroyed first. The release must also name the alignment used for the allocation. Checks
	// between allocation and this point are non-fatal, so a failing one still reaches the cleanup.
	Struct->DestroyStruct(Memory);
	::operator delete(Memory, Alignment);
}
