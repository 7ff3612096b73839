/*
 * Calls the static helpers of the function library with edge-case input and compares the exact
 * answers. The number helpers are driven by tables, the texture helpers work on objects made for
 * the test, and the last two tests use a temporary engine environment with its own project files.
 * Objects made here are collected at the end of their test, so they do not linger into the next
 * one.
 */
#include "Gameplay/QV_VersionDirector.h"
#include "Library/QV_Library.h"

#include "Engine/Texture2D.h"
#include "Engine/TextureRenderTarget2D.h"
#include "HAL/FileManager.h"
#include "Misc/EngineTestEnvironment.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UnrealType.h"

#include "QuorvaneTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

TEST(FunctionLibrary, CheckOverflowWrapsAtBothEnds)
{
	// The columns are value, highest allowed value and expected result. Below zero wraps to the
	// highest, above the highest wraps to zero. With a highest of -1, the value 0 counts as above
	// and gives 0, while -5 counts as below and gives -1.
	const int32 Cases[][3] = {
		{-1, 9, 9},
		{10, 9, 0},
		{9, 9, 9},
		{0, 9, 0},
		{0, -1, 0},
		{-5, -1, -1},
		{MIN_int32, 3, 3},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(UQV_ZelbinFunctionLibrary::CheckOverflow(Case[0], Case[1]), Case[2]) << Case[0] << ", " << Case[1];
	}
}

TEST(FunctionLibrary, PageIndexSolverWritesBothEndsUnclamped)
{
	// The columns are page, page size, first and last index. Page 2 of size 10 starts at 2 * 10 =
	// 20 and ends at 20 + 10 - 1 = 29. A size of 0 puts the last index before the first, and a
	// negative page gives negative indices.
	const int32 Cases[][4] = {
		{2, 10, 20, 29},
		{0, 0, 0, -1},
		{-1, 10, -10, -1},
		{0, 5, 0, 4},
	};
	for (const auto& Case : Cases)
	{
		// Neither starting value is an expected result, so an output that is never written fails
		// the check.
		int32 First = 123;
		int32 Last = 456;
		UQV_ZelbinFunctionLibrary::PageIndexSolver(Case[0], Case[1], First, Last);
		EXPECT_EQ(First, Case[2]) << Case[0] << ", " << Case[1];
		EXPECT_EQ(Last, Case[3]) << Case[0] << ", " << Case[1];
	}
}

TEST(FunctionLibrary, RoundTo1DecimalTruncatesTowardZero)
{
	// 2.37 becomes 23.7, loses its fraction and returns as 2.3, where rounding to the nearest
	// would give 2.4.
	const float Cases[][2] = {
		{2.37f, 2.3f},
		{-2.37f, -2.3f},
		{0.99f, 0.9f},
		{12.345f, 12.3f},
		{0.05f, 0.0f},
		{-0.05f, -0.0f},
		{7.0f, 7.0f},
	};
	for (const auto& Case : Cases)
	{
		const float Result = UQV_ZelbinFunctionLibrary::RoundTo1Decimal(Case[0]);
		EXPECT_FLOAT_EQ(Result, Case[1]) << Case[0];
		// Zero and negative zero compare as equal, so the sign is checked on its own. Truncating
		// -0.05 has to give negative zero.
		EXPECT_EQ(std::signbit(Result), std::signbit(Case[1])) << Case[0];
	}
	EXPECT_TRUE(std::isnan(UQV_ZelbinFunctionLibrary::RoundTo1Decimal(NAN)));
}

TEST(FunctionLibrary, FixedAnswers)
{
	FString Folder = TEXT("kept");
	EXPECT_FALSE(UQV_ZelbinFunctionLibrary::QV_OpenFolderDialog(TEXT("Pick"), TEXT("/tmp"), Folder));
	// The folder passed in keeps its text when the dialog call returns false.
	EXPECT_EQ(Utf8(Folder), "kept");
	EXPECT_EQ(Utf8(AQV_VersionDirector::GetSourceControlVersion()), "<version_from_ci>");
	EXPECT_EQ(UQV_ZelbinFunctionLibrary::GetTextureScaleValueWhenCooked(nullptr), 1.0f);
}

TEST(FunctionLibrary, DownscaleIsTheTexturesPropertyOrZero)
{
	EXPECT_EQ(UQV_ZelbinFunctionLibrary::GetDownscaleValue(nullptr).Default, 0.0f);

	UTexture2D* Texture = NewObject<UTexture2D>();
	FStructProperty* Downscale = CastField<FStructProperty>(UTexture2D::StaticClass()->FindPropertyByName(TEXT("Downscale")));
	ASSERT_NE(Downscale, nullptr);
	// The field is about to be accessed as an FPerPlatformFloat, so its reflected type is
	// confirmed first.
	EXPECT_EQ(Utf8(Downscale->Struct->GetName()), "PerPlatformFloat");
	Downscale->ContainerPtrToValuePtr<FPerPlatformFloat>(Texture)->Default = 2.5f;
	EXPECT_EQ(UQV_ZelbinFunctionLibrary::GetDownscaleValue(Texture).Default, 2.5f);
	// The scale stays at 1 even though the downscale was just set to 2.5.
	EXPECT_EQ(UQV_ZelbinFunctionLibrary::GetTextureScaleValueWhenCooked(Texture), 1.0f);
	CollectGarbage(RF_NoFlags);
}

TEST(FunctionLibrary, UpdateResourceImmediateClearsOnlyWhenAsked)
{
	UQV_ZelbinFunctionLibrary::UpdateResourceImmediate(nullptr, true);

	UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>();
	UQV_ZelbinFunctionLibrary::UpdateResourceImmediate(Target, true);
	// The target has no size yet, and the update must not create a resource for it.
	EXPECT_EQ(Target->GameThread_GetRenderTargetResource(), nullptr);

	// Blue as the clear colour and red as the content make a cleared pixel easy to tell from a
	// kept one.
	Target->ClearColor = FLinearColor(0.0f, 0.0f, 1.0f, 1.0f);
	Target->InitAutoFormat(2, 2);
	FTextureRenderTarget2DResource* Resource = Target->GameThread_GetRenderTargetResource();
	ASSERT_NE(Resource, nullptr);
	const FLinearColor Red(1.0f, 0.0f, 0.0f, 1.0f);
	Resource->WritePixels({Red, Red, Red, Red});

	TArray<FLinearColor> Pixels;
	UQV_ZelbinFunctionLibrary::UpdateResourceImmediate(Target, false);
	// The resource is fetched again after the update, so the check holds whether or not the update
	// replaced it.
	Target->GameThread_GetRenderTargetResource()->ReadLinearColorPixels(Pixels);
	ASSERT_EQ(Pixels.Num(), 4);
	EXPECT_EQ(Pixels[3], Red);

	UQV_ZelbinFunctionLibrary::UpdateResourceImmediate(Target, true);
	Target->GameThread_GetRenderTargetResource()->ReadLinearColorPixels(Pixels);
	EXPECT_EQ(Pixels[0], Target->ClearColor);
	EXPECT_EQ(Pixels[3], Target->ClearColor);
	CollectGarbage(RF_NoFlags);
}

TEST(FunctionLibrary, ProjectVersionComesFromTheGameConfiguration)
{
	FEngineTestEnvironment Environment;
	ASSERT_TRUE(Environment.IsValid());
	EXPECT_TRUE(UQV_ZelbinFunctionLibrary::GetProjectVersion().IsEmpty());

	ASSERT_TRUE(Environment.WriteProjectFile(TEXT("Config/DefaultGame.ini"),
		TEXT("[/Script/EngineSettings.GeneralProjectSettings]\nProjectVersion=1.4.2\n")));
	// The file is written after the environment was set up, so the configuration has to be read
	// again to see it.
	Environment.ReloadConfig();
	EXPECT_EQ(Utf8(UQV_ZelbinFunctionLibrary::GetProjectVersion()), "1.4.2");
}

TEST(FunctionLibrary, SlotListingTakesSavFilesOfTheSaveFolderOnly)
{
	FEngineTestEnvironment Environment;
	ASSERT_TRUE(Environment.IsValid());
	const FString SaveFolder = FPaths::ProjectSavedDir() + TEXT("SaveGames");
	EXPECT_TRUE(UQV_ZelbinFunctionLibrary::GetAllSaveGameSlotNames().IsEmpty());
	// Listing a missing folder gives an empty result and does not create the folder.
	EXPECT_FALSE(IFileManager::Get().DirectoryExists(*SaveFolder));

	for (const TCHAR* File : {TEXT("Slot1.sav"), TEXT("Slot2.SAV"), TEXT("notes.txt"), TEXT("backup.sav.bak"), TEXT("a.sav.sav"),
			 TEXT("My.Savegame.sav"), TEXT(".sav"), TEXT("noextension"), TEXT("Inner/Nested.sav")})
	{
		ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("x"), *(SaveFolder + TEXT("/") + File))) << Utf8(File);
	}
	// A folder whose name ends like a save file must not be listed as a slot.
	ASSERT_TRUE(IFileManager::Get().MakeDirectory(*(SaveFolder + TEXT("/Old.sav")), true));

	std::multiset<std::string> Names;
	for (const FString& Name : UQV_ZelbinFunctionLibrary::GetAllSaveGameSlotNames())
	{
		Names.insert(Utf8(Name));
	}
	// The extension matches in either case, and the text .sav is removed wherever it occurs:
	// a.sav.sav becomes a, My.Savegame.sav becomes Myegame, and .sav becomes an empty name. A
	// multiset ignores the listing order but still notices duplicates.
	EXPECT_EQ(Names, (std::multiset<std::string>{"Slot1", "Slot2", "a", "Myegame", ""}));
}
