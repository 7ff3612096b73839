/*
 * Checks that save objects survive the trip to a slot file or byte array and back, and that
 * malformed input loads as null. Input comes in two ways: real saves written through
 * UGameplayStatics, and bytes assembled with FSaveSlotBytes for layouts a real save would not
 * produce. The fixture's environment supplies the saved directory, and its teardown collects the
 * objects a test created. Results are compared field by field, or as raw bytes where the stored
 * form itself matters.
 */
#include "Gameplay/QV_GameMode.h"
#include "Gameplay/QV_StickerSheet.h"
#include "Saves/QV_SaveGame.h"

#include "HAL/FileManager.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/EngineTestEnvironment.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "UObject/ContentClass.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"

#include "QuorvaneTestHelpers.h"
#include "SaveSlotBytes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
	const TCHAR* const SaveGamePath = TEXT("/Script/Quorvane.QV_SaveGame");

	class FSaveGameSlotTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// A fatal failure here makes googletest skip the test body, so no slot is touched in
			// an environment that did not start.
			ASSERT_TRUE(Environment.IsValid());
		}

		void TearDown() override
		{
			// With no flags to keep, unreferenced save objects are collected here, while the
			// Environment member still exists; it is destroyed later with the fixture.
			CollectGarbage(RF_NoFlags);
		}

		// Plain concatenation without validation: Slot1 becomes SaveGames/Slot1.sav under the
		// saved directory. Tests use it to look at the file on disk independently of the slot
		// functions.
		static FString SlotFile(const TCHAR* Slot)
		{
			return FPaths::ProjectSavedDir() + TEXT("SaveGames/") + Slot + TEXT(".sav");
		}

		// The object is returned as a raw pointer and is not rooted here, so a garbage collection
		// in the middle of a test could leave the caller with a dangling pointer.
		static UQV_SaveGame* NewSave()
		{
			return Cast<UQV_SaveGame>(UGameplayStatics::CreateSaveGameObject(UQV_SaveGame::StaticClass()));
		}

		// Null has two causes here: the bytes were rejected, or they produced an object that is
		// not a UQV_SaveGame. Tests that must tell these apart call LoadGameFromMemory directly.
		static UQV_SaveGame* LoadBytes(const TArray<uint8>& Bytes)
		{
			return Cast<UQV_SaveGame>(UGameplayStatics::LoadGameFromMemory(Bytes));
		}

		static FStickerSaveData Sticker(const TCHAR* Name, double X, bool bFlipped, UClass* Sheet)
		{
			FStickerSaveData Data;
			Data.StickerName = FName(Name);
			// The rotation is 45 degrees about Z, since its last two parts are the sine and cosine
			// of 22.5 degrees. Rotation, translation and scale are all different from identity, so
			// a part lost on the way cannot pass as a default.
			Data.Transform = FTransform(FQuat(0.0, 0.0, 0.38268343236, 0.92387953251), FVector(X, -2.5, 0.125), FVector(1.5, 1.5, 1.0));
			Data.bIsFlipped = bFlipped;
			Data.AttachedToStickerSheet = Sheet;
			return Data;
		}

		FEngineTestEnvironment Environment;
	};

	// Transforms are compared exactly, without a tolerance, so any rounding during storage fails
	// the test. The sheet is compared by pointer: a restored reference must resolve to the very
	// same class object, or to null where null was saved.
	void ExpectSameSticker(const FStickerSaveData& Actual, const FStickerSaveData& Expected)
	{
		EXPECT_EQ(Utf8(Actual.StickerName.ToString()), Utf8(Expected.StickerName.ToString()));
		EXPECT_EQ(Actual.Transform.GetRotation(), Expected.Transform.GetRotation());
		EXPECT_EQ(Actual.Transform.GetTranslation(), Expected.Transform.GetTranslation());
		EXPECT_EQ(Actual.Transform.GetScale3D(), Expected.Transform.GetScale3D());
		EXPECT_EQ(Actual.bIsFlipped, Expected.bIsFlipped);
		EXPECT_EQ(Actual.AttachedToStickerSheet.Get(), Expected.AttachedToStickerSheet.Get());
	}
}

TEST_F(FSaveGameSlotTest, CreateSaveGameObjectNeedsAConcreteSubclass)
{
	EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(nullptr), nullptr);
	// The base class is refused just like a null class; only the derived class below yields an
	// object.
	EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(USaveGame::StaticClass()), nullptr);

	UQV_SaveGame* Save = NewSave();
	ASSERT_NE(Save, nullptr);
	EXPECT_EQ(Save->GetOuter(), GetTransientPackage());
	EXPECT_TRUE(Save->SaveData.IsEmpty());
	EXPECT_TRUE(Save->CornerName.IsNone());
	EXPECT_FALSE(Save->bHasTutorialBeenOpened);
}

TEST_F(FSaveGameSlotTest, FilledSaveComesBackFieldByField)
{
	// A class built at run time stands beside the native sheet class and a null, so the three
	// stickers cover three kinds of reference. Build must run before GetClass is used below.
	FContentClassBuilder ForestSheet(TEXT("BP_Sheet_Forest_C"), AQV_StickerSheet::StaticClass());
	ForestSheet.Build();

	UQV_SaveGame* Save = NewSave();
	ASSERT_NE(Save, nullptr);
	Save->SaveData.Add(Sticker(TEXT("Fox"), 10.0, true, AQV_StickerSheet::StaticClass()));
	Save->SaveData.Add(Sticker(TEXT("Owl"), -0.1, false, ForestSheet.GetClass()));
	// 1e300 is far beyond the range of a float, so this sticker only survives if coordinates are
	// stored as doubles. The -0.1 above would likewise change if narrowed.
	Save->SaveData.Add(Sticker(TEXT("Mushroom"), 1e300, false, nullptr));
	// The text mixes ASCII, accented letters and a character above U+FFFF, which takes two units
	// where TCHAR is 16 bits wide. A writer that kept one byte per character would lose it.
	Save->SaveName = TEXT("Forest \u00e9t\u00e9 \U0001F98A");
	Save->CornerName = FName(TEXT("ForestCorner"));
	// The value is a count of 100-nanosecond ticks and needs 64 bits, so a truncated date would
	// not compare equal.
	Save->Date = FDateTime(638400000000000000LL);
	Save->ScreenshotLocation = TEXT("C:/Shots/forest.png");
	Save->bHasTutorialBeenOpened = true;

	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Save, TEXT("Slot1"), 0));
	ASSERT_TRUE(IFileManager::Get().FileExists(*SlotFile(TEXT("Slot1"))));
	EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist(TEXT("Slot1"), 0));

	UQV_SaveGame* Loaded = Cast<UQV_SaveGame>(UGameplayStatics::LoadGameFromSlot(TEXT("Slot1"), 0));
	ASSERT_NE(Loaded, nullptr);
	// A distinct object proves that the comparisons below look at restored data and not at Save
	// itself.
	EXPECT_NE(Loaded, Save);
	// Fatal on purpose: the loop indexes three elements and must not run on a shorter array.
	ASSERT_EQ(Loaded->SaveData.Num(), 3);
	for (int32 Index = 0; Index < 3; ++Index)
	{
		ExpectSameSticker(Loaded->SaveData[Index], Save->SaveData[Index]);
	}
	EXPECT_EQ(Utf8(Loaded->SaveName), Utf8(Save->SaveName));
	EXPECT_EQ(Utf8(Loaded->CornerName.ToString()), "ForestCorner");
	EXPECT_EQ(Loaded->Date, Save->Date);
	EXPECT_EQ(Utf8(Loaded->ScreenshotLocation), Utf8(Save->ScreenshotLocation));
	EXPECT_TRUE(Loaded->bHasTutorialBeenOpened);
}

TEST_F(FSaveGameSlotTest, SlotRecordsTheClassPathAndReferencesAsText)
{
	UQV_SaveGame* Save = NewSave();
	Save->SaveData.Add(Sticker(TEXT("Fox"), 1.0, false, AQV_StickerSheet::StaticClass()));
	TArray<uint8> Bytes;
	ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(Save, Bytes));

	const auto Contains = [&Bytes](const FString& Text) {
		// The needle includes the four-byte length, so only a whole stored string matches. Fox
		// becomes 4 + 3 * 2 = 10 bytes, and a longer string that merely starts with Fox has
		// another length in front and is not found.
		TArray<uint8> Needle = FSaveSlotBytes::Value().String(Text).Bytes;
		// The bound keeps memcmp inside the buffer; a needle longer than the save never enters the
		// loop and counts as absent.
		for (int32 Start = 0; Start + Needle.Num() <= Bytes.Num(); ++Start)
		{
			if (std::memcmp(Bytes.GetData() + Start, Needle.GetData(), Needle.Num()) == 0)
			{
				return true;
			}
		}
		return false;
	};
	EXPECT_TRUE(Contains(SaveGamePath));
	EXPECT_TRUE(Contains(AQV_StickerSheet::StaticClass()->GetPathName()));
	EXPECT_TRUE(Contains(TEXT("Fox")));
	EXPECT_TRUE(Contains(TEXT("AttachedToStickerSheet")));
}

TEST_F(FSaveGameSlotTest, MissingAndRetypedFieldsKeepTheirDefaults)
{
	const FSaveSlotBytes Name = FSaveSlotBytes::Value().String(TEXT("Kept"));
	const FSaveSlotBytes Corner = FSaveSlotBytes::Value().String(TEXT("Beach"));
	const FSaveSlotBytes Number = FSaveSlotBytes::Value().UInt32(7);
	// The first two fields cannot be used: one name is unknown and one has an integer type where
	// the class holds a string. The usable fields come after them, so they load only if the reader
	// skips exactly the recorded size, 12 bytes for Kept and 4 for the number.
	const TArray<uint8> Bytes = FSaveSlotBytes(SaveGamePath)
		.Field(TEXT("Unknown"), TEXT("StrProperty"), Name)
		.Field(TEXT("ScreenshotLocation"), TEXT("IntProperty(4)"), Number)
		.Field(TEXT("SaveName"), TEXT("StrProperty"), Name)
		.Field(TEXT("CornerName"), TEXT("NameProperty"), Corner)
		.End()
		.Bytes;

	UQV_SaveGame* Loaded = LoadBytes(Bytes);
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Utf8(Loaded->SaveName), "Kept");
	EXPECT_EQ(Utf8(Loaded->CornerName.ToString()), "Beach");
	// The retyped field stays empty, and the fields below were not in the slot at all.
	EXPECT_TRUE(Loaded->ScreenshotLocation.IsEmpty());
	EXPECT_TRUE(Loaded->SaveData.IsEmpty());
	EXPECT_FALSE(Loaded->bHasTutorialBeenOpened);
}

TEST_F(FSaveGameSlotTest, EveryTruncationOfASlotLoadsAsNull)
{
	UQV_SaveGame* Save = NewSave();
	Save->SaveData.Add(Sticker(TEXT("Fox"), 1.0, true, AQV_StickerSheet::StaticClass()));
	Save->SaveName = TEXT("Whole");
	TArray<uint8> Bytes;
	ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(Save, Bytes));
	// The complete buffer must load first, otherwise the nulls expected from its prefixes would
	// prove nothing.
	ASSERT_NE(LoadBytes(Bytes), nullptr);

	// Sizes run from 0 to one byte short of the whole, so the cut falls inside the header, tags,
	// values and the end marker in turn.
	for (int32 Size = 0; Size < Bytes.Num(); ++Size)
	{
		const TArray<uint8> Prefix(Bytes.GetData(), Size);
		EXPECT_EQ(LoadBytes(Prefix), nullptr) << "truncated to " << Size;
	}

	// Flipped bytes either load something or nothing; the sanitizer build checks they never misread.
	for (int32 Index = 0; Index < Bytes.Num(); ++Index)
	{
		TArray<uint8> Flipped = Bytes;
		// The mask toggles four bits, so the byte always changes, for example 0x00 to 0xA5. A
		// fresh copy per pass keeps the damage to a single byte.
		Flipped[Index] ^= 0xA5;
		LoadBytes(Flipped);
	}
}

TEST_F(FSaveGameSlotTest, CraftedSlotsLoadAsNull)
{
	// Read as signed 32-bit counts, these two are 2147483647 and -1. Neither has any element data
	// behind it.
	const FSaveSlotBytes HugeArray = FSaveSlotBytes::Value().UInt32(0x7FFFFFFF);
	const FSaveSlotBytes NegativeArray = FSaveSlotBytes::Value().UInt32(0xFFFFFFFF);
	// At two bytes per character this length means 0x80000000 bytes, one more than a signed 32-bit
	// size can hold.
	const FSaveSlotBytes HugeString = FSaveSlotBytes::Value().UInt32(0x40000000);
	// The tag will record 14 bytes, but the string uses only 4 + 6 = 10 of them, leaving four
	// unread.
	const FSaveSlotBytes ShortString = FSaveSlotBytes::Value().String(TEXT("abc")).UInt32(0);
	const TCHAR* const SaveDataType = TEXT("ArrayProperty(StructProperty(StickerSaveData))");

	struct FCase
	{
		const char* Name;
		TArray<uint8> Bytes;
	};
	TArray<FCase> Cases;
	Cases.Add({"empty", {}});
	// The builder always writes the right magic, so the first byte is replaced afterwards, inside
	// a lambda that still yields one expression.
	Cases.Add({"wrong magic", [] { FSaveSlotBytes Slot(SaveGamePath); Slot.Bytes[0] = 'X'; return Slot.End().Bytes; }()});
	Cases.Add({"future version", FSaveSlotBytes(SaveGamePath, 2).End().Bytes});
	Cases.Add({"unknown class", FSaveSlotBytes(TEXT("/Script/Quorvane.QV_Gone")).End().Bytes});
	Cases.Add({"not a save-game class", FSaveSlotBytes(TEXT("/Script/Quorvane.QV_StickerSheet")).End().Bytes});
	Cases.Add({"abstract base class", FSaveSlotBytes(TEXT("/Script/Engine.SaveGame")).End().Bytes});
	Cases.Add({"no class", FSaveSlotBytes(TEXT("")).End().Bytes});
	Cases.Add({"no end tag", FSaveSlotBytes(SaveGamePath).Bytes});
	Cases.Add({"bytes after the end tag", FSaveSlotBytes(SaveGamePath).End().UInt32(0).Bytes});
	Cases.Add({"array count beyond the file", FSaveSlotBytes(SaveGamePath).Field(TEXT("SaveData"), SaveDataType, HugeArray).End().Bytes});
	Cases.Add({"negative array count", FSaveSlotBytes(SaveGamePath).Field(TEXT("SaveData"), SaveDataType, NegativeArray).End().Bytes});
	Cases.Add({"string length beyond the file", FSaveSlotBytes(SaveGamePath).Field(TEXT("SaveName"), TEXT("StrProperty"), HugeString).End().Bytes});
	Cases.Add({"value shorter than its tag", FSaveSlotBytes(SaveGamePath).Field(TEXT("SaveName"), TEXT("StrProperty"), ShortString).End().Bytes});
	// Field derives the size from the value it is given, so this tag is written piece by piece to
	// claim 0xFFFFFFF0 bytes, which is -16 if taken as signed.
	Cases.Add({"tag size beyond the file", FSaveSlotBytes(SaveGamePath).String(TEXT("SaveName")).String(TEXT("StrProperty")).UInt32(0xFFFFFFF0).Bytes});

	for (const FCase& Case : Cases)
	{
		// The uncast result is tested, because a cast to UQV_SaveGame would turn a wrongly created
		// object of another class into null and hide it.
		EXPECT_EQ(UGameplayStatics::LoadGameFromMemory(Case.Bytes), nullptr) << Case.Name;
	}
}

TEST_F(FSaveGameSlotTest, ContentSubclassLoadsAsItself)
{
	FContentClassBuilder Subclass(TEXT("BP_SaveGame_C"), UQV_SaveGame::StaticClass());
	Subclass.AddVariable(TEXT("Coins"), FContentPropertyType::Int());
	UClass* Class = Subclass.Build();
	UQV_SaveGame* Save = Cast<UQV_SaveGame>(UGameplayStatics::CreateSaveGameObject(Class));
	ASSERT_NE(Save, nullptr);
	// Coins has no C++ member, so it is reached through its property. The same property later
	// reads the loaded object, which is valid because that object must have the same class.
	FProperty* Coins = Class->FindPropertyByName(TEXT("Coins"));
	*Coins->ContainerPtrToValuePtr<int32>(Save) = 1234;
	Save->SaveName = TEXT("Sub");

	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Save, TEXT("Sub"), 0));
	USaveGame* Loaded = UGameplayStatics::LoadGameFromSlot(TEXT("Sub"), 0);
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Loaded->GetClass(), Class);
	EXPECT_EQ(*Coins->ContainerPtrToValuePtr<int32>(Loaded), 1234);
	EXPECT_EQ(Utf8(Cast<UQV_SaveGame>(Loaded)->SaveName), "Sub");
}

TEST_F(FSaveGameSlotTest, OverwriteReplacesTheSlotAndLeavesNoTemporaryFile)
{
	UQV_SaveGame* Save = NewSave();
	Save->SaveName = TEXT("First");
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Save, TEXT("Slot"), 0));
	Save->SaveName = TEXT("Second");
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Save, TEXT("Slot"), 0));

	TArray<FString> Files;
	// The pattern matches any name and both files and folders are listed, so a leftover beside the
	// slot would raise the count above one.
	IFileManager::Get().FindFiles(Files, *(FPaths::ProjectSavedDir() + TEXT("SaveGames/*")), true, true);
	EXPECT_EQ(Files.Num(), 1);
	UQV_SaveGame* Loaded = Cast<UQV_SaveGame>(UGameplayStatics::LoadGameFromSlot(TEXT("Slot"), 0));
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Utf8(Loaded->SaveName), "Second");
}

TEST_F(FSaveGameSlotTest, RejectedSavesKeepThePreviousSlotAndStayInTheSaveFolder)
{
	UQV_SaveGame* Save = NewSave();
	Save->SaveName = TEXT("Old");
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Save, TEXT("Slot"), 0));
	TArray<uint8> Before;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Before, *SlotFile(TEXT("Slot"))));

	// The changed name makes an unwanted write visible: if any rejected call still reached the
	// slot, its bytes would differ from Before.
	Save->SaveName = TEXT("New");
	EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(nullptr, TEXT("Slot"), 0));
	// The names cover an empty slot, both kinds of separator and steps to the parent folder.
	// Saving and loading must refuse them alike.
	for (const TCHAR* Bad : {TEXT(""), TEXT("../Escaped"), TEXT("a/b"), TEXT(".."), TEXT("a\\b")})
	{
		EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(Save, Bad, 0)) << Utf8(Bad);
		EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(Bad, 0), nullptr) << Utf8(Bad);
	}
	// From inside SaveGames, the name ../Escaped would land one level up, which is the path
	// checked here.
	EXPECT_FALSE(IFileManager::Get().FileExists(*(FPaths::ProjectSavedDir() + TEXT("Escaped.sav"))));

	TArray<uint8> After;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(After, *SlotFile(TEXT("Slot"))));
	EXPECT_EQ(After, Before);
	EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(TEXT("Missing"), 0), nullptr);
}

TEST_F(FSaveGameSlotTest, MapFieldsOfContentSubclassesRoundTrip)
{
	FProperty* StackTemplate = AQV_GameMode::StaticClass()->FindPropertyByName(TEXT("StickerStack"));
	ASSERT_NE(StackTemplate, nullptr);
	FContentClassBuilder Subclass(TEXT("BP_DepthSave_C"), UQV_SaveGame::StaticClass());
	// The variable borrows its type from the game mode's property. FDepths below must match that
	// type, since ContainerPtrToValuePtr casts without checking.
	Subclass.AddVariable(TEXT("Depths"), FContentPropertyType::Like(StackTemplate));
	UClass* Class = Subclass.Build();
	USaveGame* Save = UGameplayStatics::CreateSaveGameObject(Class);
	ASSERT_NE(Save, nullptr);

	using FDepths = TMap<AActor*, float>;
	FProperty* Depths = Class->FindPropertyByName(TEXT("Depths"));
	// The class default object serves as a key because it exists before and after loading, so the
	// restored reference can be looked up by the same pointer.
	AActor* Sheet = GetMutableDefault<AQV_StickerSheet>();
	Depths->ContainerPtrToValuePtr<FDepths>(Save)->Add(Sheet, 1.5f);
	// A null key is a real entry and must come back as one, not be dropped as an unresolved
	// reference.
	Depths->ContainerPtrToValuePtr<FDepths>(Save)->Add(nullptr, 2.5f);

	TArray<uint8> Bytes;
	ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(Save, Bytes));
	USaveGame* Loaded = UGameplayStatics::LoadGameFromMemory(Bytes);
	ASSERT_NE(Loaded, nullptr);
	const FDepths& Restored = *Depths->ContainerPtrToValuePtr<FDepths>(Loaded);
	ASSERT_EQ(Restored.Num(), 2);
	// Find returns null for a missing key, so its result is asserted before it is dereferenced.
	ASSERT_NE(Restored.Find(Sheet), nullptr);
	EXPECT_EQ(*Restored.Find(Sheet), 1.5f);
	ASSERT_NE(Restored.Find(nullptr), nullptr);
	EXPECT_EQ(*Restored.Find(nullptr), 2.5f);
}
