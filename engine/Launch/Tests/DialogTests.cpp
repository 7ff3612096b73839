#include "StagedGame.h"
#include "Tests/VirtualDisplay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using ::testing::ElementsAre;
using namespace UE::Tests::Display;

namespace
{
	// The key presser waits for a window that may never come; it gets a little time to finish after the run.
	int FinishOrStop(pid_t Presser)
	{
		for (int Attempt = 0; Attempt < 50; ++Attempt)
		{
			int Status = 0;
			if (waitpid(Presser, &Status, WNOHANG) == Presser)
			{
				return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
			}
			std::this_thread::sleep_for(std::chrono::milliseconds(100));
		}
		kill(Presser, SIGTERM);
		waitpid(Presser, nullptr, 0);
		return -1;
	}
}

// The shell's folder dialog needs COM on the calling thread; the program's game thread has it, so the content's
// folder dialog opens and hands back the folder it was shown in.
TEST(LaunchDialogs, TheFolderDialogOpensOnTheGameThreadAndHandsBackTheChosenFolder)
{
	if (!CanShowDialogs())
	{
		GTEST_SKIP() << "Xvfb and xdotool are needed for a real dialog";
	}
	FStagedGame Game;
	Game.WriteProjectFile("Stickers/sheet.png", "png");
	const std::string Folder = (Game.GetProjectDir() / "Stickers").string();
	FVirtualDisplay Display;
	ASSERT_FALSE(Display.Display.empty()) << "Xvfb did not start";

	const pid_t Presser = PressKeyInWindow(Display.Display, "Brevamir folder", "Return");
	const FStagedGame::FRun Run = Game.Run({"call", "/Script/SystemDialogs.FDLFunctionLibrary:OpenFolderDialog", "DialogTitle=Brevamir folder", "DefaultPath=" + Folder}, Display.Display);
	EXPECT_EQ(FinishOrStop(Presser), 0) << "the dialog's window never took the key";
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	EXPECT_THAT(SplitLines(Run.Out), ElementsAre("1.OutFolderName=" + Folder, "1.ReturnValue=True"));
}
