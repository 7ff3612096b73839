/*
 * Runs the staged program's call command and checks its output lines, error line and exit status.
 * The arguments form a chain: a target, its NAME=VALUE pairs, then a lone "," before the next
 * call. Outputs are printed with the number of their call, counted from 1, and @N stands for the
 * object that call N handed back. Status 1 means that the chain stopped while running, status 2
 * that it was refused before its first call.
 */
#include "StagedGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

namespace
{
	const std::string Library = "/Script/FSL.FSLBPLibrary";
}

TEST(LaunchCall, PrintsTheReturnValueInTheEnginesTextForm)
{
	FStagedGame Game;
	const FStagedGame::FRun Run = Game.Run({"call", Library + ":CreateFullPath", "Directory=C:/a", "Name=b.txt"});
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	EXPECT_EQ(Run.Out, "1.ReturnValue=C:/a/b.txt\n");
	EXPECT_EQ(Run.Err, "");
}

TEST(LaunchCall, BareStringsKeepSpacesBackslashesAndEqualsSignsAndQuotedOnesReadEscapes)
{
	FStagedGame Game;
	// Only the first equals sign separates name from value, so Name=a=b.txt passes a=b.txt. The
	// bare Directory keeps its final backslash, and no slash is added after it. In the second call
	// the quoted text is read as C:/x "y", and the bare Name keeps a space on each side of z.
	const FStagedGame::FRun Run = Game.Run({"call", Library + ":CreateFullPath", "Directory=C:\\My Stickers\\", "Name=a=b.txt", ",",
	                                        Library + ":CreateFullPath", "Directory=\"C:/x \\\"y\\\"\"", "Name= z "});
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	// A value with surrounding spaces comes back quoted, so the line still says exactly what it holds.
	EXPECT_THAT(SplitLines(Run.Out), ElementsAre("1.ReturnValue=C:\\My Stickers\\a=b.txt", "2.ReturnValue=\"C:/x \\\"y\\\"/ z \""));
}

TEST(LaunchCall, EveryOutputIsPrintedAndAGivenOutputValueIsOnlyItsStart)
{
	FStagedGame Game;
	// File is an output, so the function replaces "stale" with b.txt. InputString is a plain input
	// and gets no line of its own.
	const FStagedGame::FRun Run = Game.Run({"call", Library + ":GetDirectoryAndFileFromString", "InputString=C:/a/b.txt", "File=stale"});
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	EXPECT_THAT(SplitLines(Run.Out), ElementsAre("1.Directory=C:/a/", "1.File=b.txt"));
}

TEST(LaunchCall, AChainRunsOnTheObjectAnEarlierCallHandedBack)
{
	FStagedGame Game;
	Game.WriteProjectFile("Notes/list.txt", "first line\nsecond line\n");
	const std::string Directory = (Game.GetProjectDir() / "Notes").string();
	// Both later calls run on the object from call 1; the third does not act on the string list
	// that the second returned.
	const FStagedGame::FRun Run = Game.Run({"call", Library + ":ReadFile", "Directory=" + Directory, "Name=list.txt", ",", "@1:GetStrings", ",", "@1:GetName"});
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	const std::vector<std::string> Lines = SplitLines(Run.Out);
	ASSERT_EQ(Lines.size(), 4u) << Run.Out;
	EXPECT_EQ(Lines[0], "1.bSuccess=True");
	// The number at the end of the object's name is not fixed, so only its form is matched.
	EXPECT_THAT(Lines[1], MatchesRegex("1\\.ReadFile=/Script/FSL\\.FSLFile'/Engine/Transient\\.FSLFile_[0-9]+'"));
	EXPECT_EQ(Lines[2], "2.ReturnValue=(\"first line\",\"second line\")");
	EXPECT_EQ(Lines[3], "3.ReturnValue=list.txt");
}

TEST(LaunchCall, ObjectParametersTakeEarlierObjectsAndArraysTakeTheEnginesListForm)
{
	FStagedGame Game;
	const std::string Directory = Game.GetProjectDir().string();
	// The bytes 104 and 105 are the text "hi", which call 4 reads back through the object from
	// call 3. Call 5 then deletes the file through the object from call 1.
	const FStagedGame::FRun Run = Game.Run({"call", Library + ":CreateFile", "Directory=" + Directory, "Name=made.txt", ",",
	                                        "@1:WriteBytes", "ByteDataToWrite=(104,105)", ",",
	                                        Library + ":ReadFile", "Directory=" + Directory, "Name=made.txt", ",", "@3:GetSingleString", ",",
	                                        Library + ":DeleteFileObject", "File=@1", ",", Library + ":DeleteFileObject", "File=None"});
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	const std::vector<std::string> Lines = SplitLines(Run.Out);
	// Calls 1 and 3 print two lines each and the other four print one: 2+1+2+1+1+1 = 8. The fixed
	// indexes below depend on this count.
	ASSERT_EQ(Lines.size(), 8u) << Run.Out;
	EXPECT_EQ(Lines[0], "1.bSuccess=True");
	EXPECT_EQ(Lines[2], "2.ReturnValue=True");
	EXPECT_EQ(Lines[5], "4.ReturnValue=hi");
	EXPECT_EQ(Lines[6], "5.bSuccess=True");
	// Passing None is a valid argument: the function reports failure in its own output, and the
	// chain still ends with status 0.
	EXPECT_EQ(Lines[7], "6.bSuccess=False");
	EXPECT_FALSE(Game.ProjectFileExists("made.txt"));
}

TEST(LaunchCall, EnumeratorsByNameAndNumbersReachConstReferenceParameters)
{
	FStagedGame Game;
	// Without a display the dialog host answers as a dialog the user cancelled.
	const FStagedGame::FRun Run = Game.Run({"call", "/Script/SystemDialogs.FDLFunctionLibrary:OpenFileDialog", "DialogTitle=Pick one", "Flags=Multiple", ",",
	                                        "/Script/SystemDialogs.SystemDialogsBPLibrary:SystemDialogsSampleFunction", "Param=1.5"});
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	const std::vector<std::string> Lines = SplitLines(Run.Out);
	ASSERT_EQ(Lines.size(), 3u) << Run.Out;
	// The cancelled dialog still prints its output, with an empty array written as ().
	EXPECT_EQ(Lines[0], "1.OutFilenames=()");
	EXPECT_EQ(Lines[1], "1.ReturnValue=False");
	EXPECT_THAT(Lines[2], HasSubstr("2.ReturnValue="));
}

TEST(LaunchCall, ACallOnAnObjectThatWasNotHandedBackStopsWithStatusOne)
{
	FStagedGame Game;
	// A file that cannot be read is not an error of the chain. Call 1 prints its outputs as usual,
	// and the run stops only when call 2 needs the object, so the lines already printed remain.
	const FStagedGame::FRun Run = Game.Run({"call", Library + ":ReadFile", "Directory=/nonexistent", "Name=none.txt", ",", "@1:GetStrings"});
	EXPECT_EQ(Run.ExitCode, 1);
	EXPECT_THAT(SplitLines(Run.Out), ElementsAre("1.bSuccess=False", "1.ReadFile=None"));
	EXPECT_EQ(Run.Err, "brevamir: call 2: @1 is None, so there is nothing to call GetStrings on\n");
}

TEST(LaunchCall, ABadCallStopsBeforeAnythingRunsWithOneLineThatNamesIt)
{
	// Second holds the arguments of the second call, Error the expected message without the
	// program's prefix and line end.
	struct FCase
	{
		std::vector<std::string> Second;
		std::string Error;
	};
	// A reference must name a call before its own, which leaves call 2 only @1; @0, @2 and @3 are
	// refused. Even @1 fails here, because CreateDirectory declares no object output, which can be
	// told without running it.
	const std::vector<FCase> Cases = {
	    {{"/Script/FSL.Sprockets:CreateFullPath"}, "call 2: unknown class /Script/FSL.Sprockets"},
	    {{Library + ":CreateFullPaths"}, "call 2: /Script/FSL.FSLBPLibrary has no function CreateFullPaths"},
	    {{Library + ":CreateFullPath", "Folder=C:/a"}, "call 2: CreateFullPath has no parameter Folder"},
	    {{Library + ":CreateFullPath", "Name=a", "Name=b"}, "call 2: parameter Name is given twice"},
	    {{Library + ":CreateFullPath", "Name"}, "call 2: argument \"Name\" is not NAME=VALUE"},
	    {{Library + ":DeleteDirectory", "bRecursively=maybe"}, "call 2: \"maybe\" is not a value of parameter bRecursively (bool)"},
	    {{Library + ":CreateFullPath", "Name=\"open"}, "call 2: \"\"open\" is not a value of parameter Name (FString)"},
	    {{"/Script/SystemDialogs.FDLFunctionLibrary:OpenFileDialog", "Flags=Several"}, "call 2: \"Several\" is not a value of parameter Flags (TEnumAsByte<ESystemDialogsFlags>)"},
	    {{"/Script/SystemDialogs.SystemDialogsBPLibrary:SystemDialogsSampleFunction", "Param=1.5x"}, "call 2: \"1.5x\" is not a value of parameter Param (float)"},
	    {{"@2:GetStrings"}, "call 2: @2 names no earlier call"},
	    {{"@0:GetStrings"}, "call 2: @0 names no earlier call"},
	    {{"@1:GetStrings"}, "call 2: @1 hands back no object (CreateDirectory has no object output)"},
	    {{Library + ":DeleteFileObject", "File=@3"}, "call 2: @3 names no earlier call"},
	    {{"nothing"}, "call 2: \"nothing\" is not TARGET:FUNCTION"},
	};
	for (const FCase& Case : Cases)
	{
		// A new copy for each case, so that a folder made in one case could not fail the cases
		// after it.
		FStagedGame Game;
		const std::string Directory = Game.GetProjectDir().string();
		// The first call would create a file: it must not have run.
		std::vector<std::string> Arguments = {"call", Library + ":CreateDirectory", "NewDirectoryPath=" + Directory + "/Made", ","};
		// Appended after the "," these become call 2, the number that each expected message names.
		Arguments.insert(Arguments.end(), Case.Second.begin(), Case.Second.end());
		const FStagedGame::FRun Run = Game.Run(Arguments);
		EXPECT_EQ(Run.ExitCode, 2) << Case.Error;
		EXPECT_EQ(Run.Out, "") << Case.Error;
		EXPECT_EQ(Run.Err, "brevamir: " + Case.Error + "\n");
		EXPECT_FALSE(Game.ProjectFileExists("Made")) << Case.Error;
	}
}
