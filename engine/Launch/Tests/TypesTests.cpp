/*
 * Runs the types command and checks the text of its listing for all script packages, for one, and
 * for a name that does not exist. The matchers look for single lines anywhere in the output, so
 * the order of the listing is not tested. A line compared whole fixes its flags as well, while
 * StartsWith and HasSubstr leave the rest of the line open.
 */
#include "StagedGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

TEST(LaunchTypes, ListsEveryScriptPackageWithTheThreeOfTheGame)
{
	FStagedGame Game;
	const FStagedGame::FRun Run = Game.Run({"types"});
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	const std::vector<std::string> Lines = SplitLines(Run.Out);
	EXPECT_THAT(Lines, Contains("package /Script/Quorvane"));
	EXPECT_THAT(Lines, Contains("package /Script/FSL"));
	EXPECT_THAT(Lines, Contains("package /Script/SystemDialogs"));
	// An engine package, which shows that the full listing is not limited to the game's own three.
	EXPECT_THAT(Lines, Contains("package /Script/CoreUObject"));
	EXPECT_THAT(Lines, Contains(StartsWith("class /Script/Quorvane.QV_SaveGame : /Script/Engine.SaveGame [Native")));
	EXPECT_THAT(Lines, Contains(StartsWith("struct /Script/Quorvane.StickerSaveData")));
	EXPECT_THAT(Lines, Contains("delegate void OnBackSelectedSignature__DelegateSignature() [MulticastDelegate, Public, Delegate]"));
	// Listing is not a run of the game: nothing of the user's is written.
	EXPECT_FALSE(Game.ProjectFileExists("Saved/Config/Linux/GameUserSettings.ini"));
}

TEST(LaunchTypes, OnePackageShowsItsClassesFunctionsAndEnumerationValues)
{
	FStagedGame Game;
	// The short name must find the same package as the full path, so both go through the same
	// checks.
	for (const char* Name : {"/Script/FSL", "FSL"})
	{
		const FStagedGame::FRun Run = Game.Run({"types", Name});
		ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
		const std::vector<std::string> Lines = SplitLines(Run.Out);
		EXPECT_THAT(Lines, Contains("package /Script/FSL"));
		// No line may even mention the other package, which would show that the filter let
		// something through.
		EXPECT_THAT(Lines, Not(Contains(HasSubstr("/Script/Quorvane"))));
		EXPECT_THAT(Lines, Contains(StartsWith("class /Script/FSL.FSLBPLibrary : /Script/Engine.BlueprintFunctionLibrary [")));
		EXPECT_THAT(Lines, Contains("  function FString CreateFullPath(FString Directory, FString Name) [Final, Native, Static, Public, BlueprintCallable, BlueprintPure]"));
		// An output carries both "out" and "&"; for an object the reference follows the pointer,
		// as in UFSLFile*&.
		EXPECT_THAT(Lines, Contains(StartsWith("  function void ReadFile(FString Directory, FString Name, out bool& bSuccess, out UFSLFile*& ReadFile) [")));
		EXPECT_THAT(Lines, Contains(StartsWith("enum /Script/FSL.EImageConversionResult: Success=0, UnknownFormat=1, FileNotFound=2, UnknownError=3")));
	}
}

TEST(LaunchTypes, ParametersShowWhetherTheyAreConstantInputsOrOutputs)
{
	FStagedGame Game;
	const FStagedGame::FRun Run = Game.Run({"types", "/Script/SystemDialogs"});
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	// The inputs show "const" and no "&", while the folder handed back shows "out" and "&".
	EXPECT_THAT(SplitLines(Run.Out), Contains(HasSubstr("bool OpenFolderDialog(const FString DialogTitle, const FString DefaultPath, out FString& OutFolderName)")));
}

TEST(LaunchTypes, AnUnknownPackageIsOneErrorLineAndStatusTwo)
{
	FStagedGame Game;
	const FStagedGame::FRun Run = Game.Run({"types", "/Script/Sprockets"});
	// An unknown name ends like a wrong command line, with status 2 and nothing on the output.
	EXPECT_EQ(Run.ExitCode, 2);
	EXPECT_EQ(Run.Out, "");
	EXPECT_EQ(Run.Err, "brevamir: no script package /Script/Sprockets holds reflected types\n");
}
