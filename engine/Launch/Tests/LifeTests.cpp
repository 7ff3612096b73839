/*
 * Starts the staged program, lets it run to its end and checks the report it prints, from loaded
 * modules and type counts to frames and save slots. What carries over from run to run lies in the
 * project's Saved folder: runs of one FStagedGame see what earlier ones stored, while a new one
 * begins with a first start. The last test covers command lines that must be refused before
 * anything is written.
 */
#include "StagedGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace
{
	const char* const UserSettingsFile = "Saved/Config/Linux/GameUserSettings.ini";
}

TEST(LaunchLife, LoadsTheDescriptorsModulesByPhaseAndCountsEveryPackagesTypes)
{
	FStagedGame Game;
	const FStagedGame::FRun Run = Game.Run({});
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	EXPECT_EQ(Run.Err, "");
	const std::vector<std::string> Lines = SplitLines(Run.Out);
	// FSL loads in PreDefault; in Default the plug-ins come before the project's own module.
	EXPECT_THAT(Lines, Contains("modules loaded: FSL (PreDefault), SystemDialogs (Default), Quorvane (Default)"));
	// These counts are exact, so adding or removing a reflected type in one of the three packages
	// means changing its line here.
	EXPECT_THAT(Lines, Contains("  /Script/Quorvane: 19 classes, 11 structures, 4 enumerations"));
	EXPECT_THAT(Lines, Contains("  /Script/FSL: 2 classes, 0 structures, 1 enumeration"));
	EXPECT_THAT(Lines, Contains("  /Script/SystemDialogs: 2 classes, 0 structures, 1 enumeration"));
	EXPECT_THAT(Lines, Contains(StartsWith("game instance: /Script/Quorvane.QV_GameInstance")));
	// The game's router, not the engine's, and its cursor in Slate's input chain.
	EXPECT_THAT(Lines, Contains("local players: 1 (action router /Script/Quorvane.QV_ActionRouter, analog cursor ticked by Slate)"));
	// One frame is what a run without --frames ticks.
	EXPECT_THAT(Lines, Contains("frames: 1"));
	EXPECT_THAT(Lines, Contains("save slots: none"));
}

TEST(LaunchLife, TicksTheFramesAskedForAndListsTheSaveSlotsInTheSavedFolder)
{
	FStagedGame Game;
	// Written out of order and beside a .txt file, so the expected "A, Corner B" shows that the
	// slots are sorted, that only .sav files count and that the extension is dropped.
	Game.WriteProjectFile("Saved/SaveGames/Corner B.sav", "x");
	Game.WriteProjectFile("Saved/SaveGames/A.sav", "x");
	Game.WriteProjectFile("Saved/SaveGames/Notes.txt", "x");
	const FStagedGame::FRun Run = Game.Run({"--frames", "3"});
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	const std::vector<std::string> Lines = SplitLines(Run.Out);
	EXPECT_THAT(Lines, Contains("frames: 3"));
	EXPECT_THAT(Lines, Contains("save slots: A, Corner B"));
}

TEST(LaunchLife, NoFramesStillRunsTheWholeLife)
{
	FStagedGame Game;
	// Zero is a valid count, unlike the -1 that the usage test below expects to be refused.
	const FStagedGame::FRun Run = Game.Run({"--frames", "0"});
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	EXPECT_THAT(SplitLines(Run.Out), Contains("frames: 0"));
}

TEST(LaunchLife, AFirstStartAppliesTheFirstStartSettingsAndSavesTheFlag)
{
	FStagedGame Game;
	const FStagedGame::FRun Run = Game.Run({});
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	const std::vector<std::string> Lines = SplitLines(Run.Out);
	EXPECT_THAT(Lines, Contains("start: first start"));
	EXPECT_THAT(Run.Out, AllOf(HasSubstr("window mode WindowedFullscreen"), HasSubstr("vertical sync on"), HasSubstr("t.MaxFPS 60")));
	EXPECT_THAT(Lines, Contains(HasSubstr("Saved/Config/Linux/GameUserSettings.ini")));
	// Read from disk after the program has ended, so the flag must have reached the file and not
	// just the program's memory.
	EXPECT_THAT(Game.ReadProjectFile(UserSettingsFile), HasSubstr("bIsInitBootComplete=True"));
}

TEST(LaunchLife, ALaterStartAppliesTheStoredSettingsAndFrameRateCap)
{
	FStagedGame Game;
	// This run is only here to be the first start; the settings it leaves behind make the next one
	// a later start.
	const FStagedGame::FRun First = Game.Run({});
	ASSERT_EQ(First.ExitCode, 0) << First.Err;

	const FStagedGame::FRun Second = Game.Run({});
	ASSERT_EQ(Second.ExitCode, 0) << Second.Err;
	EXPECT_THAT(SplitLines(Second.Out), Contains("start: later start"));

	// A cap the player chose is what the later start sets again, whatever the engine's own setting holds.
	const FStagedGame::FRun Chosen = Game.Run({"call", "/Script/Quorvane.QV_GameUserSettings:SetFPSLimit", "FPS=144", "Index=3"});
	ASSERT_EQ(Chosen.ExitCode, 0) << Chosen.Err;
	// A separate process, so the 144 can only come from what the call before it stored. A first
	// start would have set 60.
	const FStagedGame::FRun Third = Game.Run({});
	ASSERT_EQ(Third.ExitCode, 0) << Third.Err;
	EXPECT_THAT(Third.Out, HasSubstr("t.MaxFPS 144"));
	EXPECT_THAT(SplitLines(Third.Out), Not(Contains("start: first start")));
}

TEST(LaunchUsage, ArgumentsThatFitNoFormStopWithStatusTwo)
{
	// In order: a missing count, a count that is no number, a negative one, an unknown option, one
	// package too many and a call without a target. No case may be empty, since Arguments[0]
	// labels the failures.
	const std::vector<std::vector<std::string>> Cases = {
	    {"--frames"},
	    {"--frames", "many"},
	    {"--frames", "-1"},
	    {"--fast"},
	    {"types", "/Script/FSL", "/Script/Quorvane"},
	    {"call"},
	};
	// One copy serves all cases, because a refused run must leave no Saved folder. If one did, the
	// check would fail for the later cases too.
	FStagedGame Game;
	for (const std::vector<std::string>& Arguments : Cases)
	{
		const FStagedGame::FRun Run = Game.Run(Arguments);
		EXPECT_EQ(Run.ExitCode, 2) << Arguments[0];
		EXPECT_EQ(Run.Out, "") << Arguments[0];
		EXPECT_THAT(Run.Err, HasSubstr("brevamir: ")) << Arguments[0];
		EXPECT_FALSE(Game.ProjectFileExists("Saved")) << Arguments[0];
	}
}
