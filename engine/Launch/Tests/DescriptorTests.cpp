/*
 * Rewrites the project and plug-in descriptors of a staged copy, starts the program and checks
 * which modules it loads or why it refuses to start. Descriptors that a test does not write stay
 * as staged, so an expected module list combines both. A successful boot is judged by the "modules
 * loaded" line, a refused one by status 1 and the reason on the error stream.
 */
#include "StagedGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace
{
	// Puts the given JSON array into a project descriptor whose one module is Quorvane, so that a
	// test varies only the plug-in list. The text goes in as it is and must be a complete array.
	std::string ProjectWith(const char* Plugins)
	{
		return std::string(R"({"FileVersion": 3, "Modules": [{"Name": "Quorvane", "Type": "Runtime", "LoadingPhase": "Default"}], "Plugins": )") + Plugins + "}";
	}
}

TEST(LaunchDescriptors, APlugInTheProjectSwitchesOffLoadsNothing)
{
	FStagedGame Game;
	Game.WriteProjectFile("Brevamir.uproject", ProjectWith(R"([{"Name": "FSL", "Enabled": true}, {"Name": "SystemDialogs", "Enabled": false}])"));
	const FStagedGame::FRun Run = Game.Run({});
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	EXPECT_THAT(SplitLines(Run.Out), Contains("modules loaded: FSL (PreDefault), Quorvane (Default)"));
}

TEST(LaunchDescriptors, APlugInTheProjectDoesNotMentionFollowsItsOwnDefault)
{
	FStagedGame Game;
	// SystemDialogs is left out of the project's list on purpose: an entry there would settle the
	// matter before the plug-in's EnabledByDefault could.
	Game.WriteProjectFile("Brevamir.uproject", ProjectWith(R"([{"Name": "FSL", "Enabled": true}])"));
	Game.WriteProjectFile("Plugins/SystemDialogs/SystemDialogs.uplugin",
	                      R"({"EnabledByDefault": false, "Modules": [{"Name": "SystemDialogs", "Type": "Runtime", "LoadingPhase": "Default"}]})");
	const FStagedGame::FRun Run = Game.Run({});
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	EXPECT_THAT(SplitLines(Run.Out), Contains("modules loaded: FSL (PreDefault), Quorvane (Default)"));
}

TEST(LaunchDescriptors, EditorModulesAndModulesWithoutAPhaseAreNotLoadedInTheGame)
{
	FStagedGame Game;
	// One module is ruled out by its type and the other by its phase. The plug-in is then left
	// with nothing to load, which does not stop the boot.
	Game.WriteProjectFile("Plugins/FSL/FSL.uplugin",
	                      R"({"Modules": [{"Name": "FSL", "Type": "Editor", "LoadingPhase": "PreDefault"}, {"Name": "ImageWrapper", "Type": "Runtime", "LoadingPhase": "None"}]})");
	const FStagedGame::FRun Run = Game.Run({});
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	EXPECT_THAT(SplitLines(Run.Out), Contains("modules loaded: SystemDialogs (Default), Quorvane (Default)"));
}

TEST(LaunchDescriptors, ADescriptorTheEngineCannotFollowStopsTheBootWithTheReason)
{
	struct FCase
	{
		const char* File;
		const char* Text;
		const char* Reason;
	};
	// The text "[]" is valid JSON but not an object, so it gets the same reason as the broken
	// text. The last row adds a second FSL.uplugin in another folder, which clashes with the
	// staged one by name.
	const FCase Cases[] = {
	    {"Brevamir.uproject", "{\"Modules\": [", "Brevamir.uproject is not a JSON object"},
	    {"Brevamir.uproject", "[]", "Brevamir.uproject is not a JSON object"},
	    {"Brevamir.uproject", R"({"Modules": [{"Name": "Quorvane", "LoadingPhase": "Default"}]})", "module Quorvane has no known \"Type\""},
	    {"Brevamir.uproject", R"({"Modules": [{"Name": "Quorvane", "Type": "Runtime", "LoadingPhase": "Later"}]})", "module Quorvane has no known \"LoadingPhase\""},
	    {"Brevamir.uproject", R"({"Modules": [{"Name": "Sprockets", "Type": "Runtime"}]})", "module Sprockets, named by Brevamir.uproject, is not part of this program"},
	    {"Brevamir.uproject", R"({"Plugins": [{"Name": "FSL"}]})", "plug-in FSL has no \"Enabled\" true or false"},
	    {"Brevamir.uproject", R"({"Plugins": [{"Name": "Sprockets", "Enabled": true}]})", "the project needs the plug-in Sprockets"},
	    {"Plugins/FSL/FSL.uplugin", R"({"Modules": [{"Name": "Sprockets", "Type": "Runtime"}]})", "module Sprockets, named by FSL.uplugin, is not part of this program"},
	    {"Plugins/Copy/FSL.uplugin", R"({"Modules": []})", "two plug-ins are named FSL"},
	};
	for (const FCase& Case : Cases)
	{
		// Each case needs its own copy, or the faulty descriptor of one row would still be there
		// for the next.
		FStagedGame Game;
		Game.WriteProjectFile(Case.File, Case.Text);
		const FStagedGame::FRun Run = Game.Run({});
		EXPECT_EQ(Run.ExitCode, 1) << Case.Text;
		EXPECT_THAT(Run.Err, StartsWith("brevamir: ")) << Case.Text;
		EXPECT_THAT(Run.Err, HasSubstr(Case.Reason)) << Case.Text;
		EXPECT_EQ(Run.Out, "") << Case.Text;
	}
}

TEST(LaunchDescriptors, AMissingOptionalPlugInIsNoReasonToStop)
{
	FStagedGame Game;
	// The same entry without "Optional" stops the boot in the table above.
	Game.WriteProjectFile("Brevamir.uproject", ProjectWith(R"([{"Name": "Sprockets", "Enabled": true, "Optional": true}])"));
	const FStagedGame::FRun Run = Game.Run({});
	EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
}
