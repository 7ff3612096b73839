/*
 * Tests path text handling, the folder layout of a staged game, and the command line parsing that
 * can move the base directory. The pure text functions run through tables of inputs and expected
 * results. The layout tests first create an FEngineTestEnvironment, which sets up a temporary root
 * with a project in it and puts the previous state back when it goes out of scope. Base directory,
 * working directory and command line belong to the whole process, so a test that changes one has
 * to restore it before it ends.
 */
#include "CoreMinimal.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformMisc.h"
#include "HAL/PlatformProcess.h"
#include "Misc/CommandLine.h"
#include "Misc/EngineTestEnvironment.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"
#include "TestFileUtilities.h"

#include <gtest/gtest.h>

namespace
{
	// Turns engine text into a std::string, which gtest can compare and print.
	std::string S(const FString& Text)
	{
		return TestFiles::Native(Text);
	}

	struct FPathCase
	{
		const TCHAR* Input;
		const TCHAR* Expected;
	};
}

TEST(PathsTests, ConvertRelativePathToFullKeepsRootedPathsAndJoinsOthersToTheBase)
{
	// The base ends in a slash, so relative input can be appended directly. "../../../" climbs
	// over Linux, Binaries and Brevamir to "/r/", from where "Brevamir/Saved/" leads down again.
	// Empty input gives the base itself.
	const FString Base(TEXT("/r/Brevamir/Binaries/Linux/"));
	const FPathCase Cases[] = {
	    {TEXT(""), TEXT("/r/Brevamir/Binaries/Linux/")},
	    {TEXT("../../../Brevamir/Saved/"), TEXT("/r/Brevamir/Saved/")},
	    {TEXT("Saved"), TEXT("/r/Brevamir/Binaries/Linux/Saved")},
	    {TEXT("a\\b\\..\\c.txt"), TEXT("/r/Brevamir/Binaries/Linux/a/c.txt")},
	    {TEXT("./x/./y"), TEXT("/r/Brevamir/Binaries/Linux/x/y")},
	    {TEXT("/abs/../p"), TEXT("/p")},
	    {TEXT("\\\\server\\share\\x"), TEXT("//server/share/x")},
	    {TEXT("C:\\a\\..\\b"), TEXT("C:/b")},
	    {TEXT("d:/x/"), TEXT("d:/x/")},
	    // Nothing above the root to climb to: the text keeps its "..".
	    {TEXT("/.."), TEXT("/..")},
	    {TEXT("C:/../x"), TEXT("C:/../x")},
	};
	for (const FPathCase& Case : Cases)
	{
		EXPECT_EQ(S(FPaths::ConvertRelativePathToFull(Base, FString(Case.Input))), S(FString(Case.Expected))) << S(FString(Case.Input));
	}
}

TEST(PathsTests, CollapseRelativeDirectoriesRefusesToClimbAboveTheStart)
{
	// A trailing slash survives only if the input had one: "a/b/../" gives "a/" but "a/b/.." gives
	// "a". "..." and "..b" are ordinary names, as only a segment of exactly two dots climbs.
	const FPathCase Collapsed[] = {
	    {TEXT("a/b/../c"), TEXT("a/c")},
	    {TEXT("a/b/../"), TEXT("a/")},
	    {TEXT("a/b/.."), TEXT("a")},
	    {TEXT("./a/./b/."), TEXT("a/b")},
	    {TEXT("a/..."), TEXT("a/...")},
	    {TEXT("a/..b/../c"), TEXT("a/c")},
	    {TEXT("/a/.."), TEXT("/")},
	    {TEXT("C:/a/../b/"), TEXT("C:/b/")},
	};
	for (const FPathCase& Case : Collapsed)
	{
		FString Path(Case.Input);
		EXPECT_TRUE(FPaths::CollapseRelativeDirectories(Path)) << S(FString(Case.Input));
		EXPECT_EQ(S(Path), S(FString(Case.Expected)));
	}
	for (const TCHAR* Input : {TEXT("../a"), TEXT("a/../../b"), TEXT("/../a"), TEXT("C:/..")})
	{
		FString Path(Input);
		EXPECT_FALSE(FPaths::CollapseRelativeDirectories(Path)) << S(FString(Input));
		// On failure the text must be unchanged, even where a first step would have worked, as in
		// "a/../../b".
		EXPECT_EQ(S(Path), S(FString(Input)));
	}
}

TEST(PathsTests, NormalizeDirectoryNameRemovesOneTrailingSlash)
{
	// Backslashes become slashes as well. "D:/" keeps its slash because it names the root of the
	// drive, and "a//" comes back as it is.
	const FPathCase Cases[] = {
	    {TEXT("C:\\Users\\Player\\Pictures\\"), TEXT("C:/Users/Player/Pictures")},
	    {TEXT("C:/a/"), TEXT("C:/a")},
	    {TEXT("D:\\"), TEXT("D:/")},
	    {TEXT("a//"), TEXT("a//")},
	    {TEXT("a"), TEXT("a")},
	    // The root folder stays the root folder rather than becoming the empty text.
	    {TEXT("/"), TEXT("/")},
	};
	for (const FPathCase& Case : Cases)
	{
		FString Path(Case.Input);
		FPaths::NormalizeDirectoryName(Path);
		EXPECT_EQ(S(Path), S(FString(Case.Expected))) << S(FString(Case.Input));
	}
}

TEST(PathsTests, FileNamePartsSplitAtTheLastSeparatorAndTheLastDot)
{
	struct FCase
	{
		const TCHAR* Path;
		const TCHAR* Extension;
		const TCHAR* Base;
		const TCHAR* Clean;
		const TCHAR* Folder;
	};
	// The extension starts at the last dot of the file name, so the dot in "old.files" does not
	// count for README, and ".sav" is all extension with an empty base name. Both kinds of slash
	// separate, and GetPath returns the folder with its slashes as written.
	const FCase Cases[] = {
	    {TEXT("/s/SaveGames/Slot1.sav"), TEXT("sav"), TEXT("Slot1"), TEXT("Slot1.sav"), TEXT("/s/SaveGames")},
	    {TEXT("/s/My.Savegame.sav"), TEXT("sav"), TEXT("My.Savegame"), TEXT("My.Savegame.sav"), TEXT("/s")},
	    {TEXT("/s/.sav"), TEXT("sav"), TEXT(""), TEXT(".sav"), TEXT("/s")},
	    {TEXT("C:\\old.files\\README"), TEXT(""), TEXT("README"), TEXT("README"), TEXT("C:\\old.files")},
	    {TEXT("a/b\\c.tar.gz"), TEXT("gz"), TEXT("c.tar"), TEXT("c.tar.gz"), TEXT("a/b")},
	    {TEXT("name."), TEXT(""), TEXT("name"), TEXT("name."), TEXT("")},
	    {TEXT("dir/"), TEXT(""), TEXT(""), TEXT(""), TEXT("dir")},
	};
	for (const FCase& Case : Cases)
	{
		const FString Path(Case.Path);
		EXPECT_EQ(S(FPaths::GetExtension(Path)), S(FString(Case.Extension))) << S(Path);
		EXPECT_EQ(S(FPaths::GetBaseFilename(Path)), S(FString(Case.Base))) << S(Path);
		EXPECT_EQ(S(FPaths::GetCleanFilename(Path)), S(FString(Case.Clean))) << S(Path);
		EXPECT_EQ(S(FPaths::GetPath(Path)), S(FString(Case.Folder))) << S(Path);
	}
	EXPECT_EQ(S(FPaths::GetExtension(FString(TEXT("a/b.png")), true)), ".png");
	// Passing false keeps the folder in front and removes the extension alone; the dot in "a.b"
	// belongs to the folder and stays.
	EXPECT_EQ(S(FPaths::GetBaseFilename(FString(TEXT("a.b/c.d")), false)), "a.b/c");
	EXPECT_EQ(S(FPaths::GetBaseFilename(FString(TEXT("a.b/c")), false)), "a.b/c");

	// A leading slash of either kind or a letter with a colon makes a path rooted. "1:/x" counts
	// as relative because a digit is no drive letter.
	for (const TCHAR* Rooted : {TEXT("/x"), TEXT("\\x"), TEXT("C:x"), TEXT("z:/")})
	{
		EXPECT_FALSE(FPaths::IsRelative(FString(Rooted))) << S(FString(Rooted));
	}
	for (const TCHAR* Relative : {TEXT(""), TEXT("x"), TEXT("./x"), TEXT("1:/x"), TEXT("../x")})
	{
		EXPECT_TRUE(FPaths::IsRelative(FString(Relative))) << S(FString(Relative));
	}
	EXPECT_EQ(S(FPaths::Combine(FString(TEXT("a/")), TEXT("b"), FString(TEXT("c.txt")))), "a/b/c.txt");
}

TEST(PathsTests, StagedLayoutFoldersRelateAsInAShippedGame)
{
	FEngineTestEnvironment Environment;
	// The checks below look at real files and folders, so there is no point in going on if the
	// layout could not be set up.
	ASSERT_TRUE(Environment.IsValid());

	EXPECT_EQ(S(FString(FPlatformProcess::BaseDir())), S(Environment.GetBaseDir()));
	EXPECT_EQ(S(FPaths::RootDir()), S(Environment.GetRootDir()));
	EXPECT_EQ(S(FPaths::ProjectDir()), "../../../Brevamir/");
	EXPECT_EQ(S(FPaths::ProjectSavedDir()), "../../../Brevamir/Saved/");
	EXPECT_EQ(S(FPaths::ConvertRelativePathToFull(FPaths::ProjectSavedDir())), S(Environment.GetSavedDir()));
	EXPECT_EQ(S(FPaths::ConvertRelativePathToFull(FPaths::ProjectContentDir())), S(Environment.GetContentDir()));
	EXPECT_EQ(S(FPaths::ConvertRelativePathToFull(FPaths::ProjectConfigDir())), S(Environment.GetConfigDir()));
	EXPECT_EQ(S(FPaths::GetProjectFilePath()), "../../../Brevamir/Brevamir.uproject");

	// The working directory is the base directory, so the relative folders name real places.
	EXPECT_TRUE(FPaths::FileExists(FPaths::GetProjectFilePath()));
	EXPECT_TRUE(FPaths::DirectoryExists(FPaths::ProjectSavedDir()));
	// Each query must answer for its own kind: a folder is not a file, and a file is not a folder.
	EXPECT_FALSE(FPaths::FileExists(FPaths::ProjectSavedDir()));
	EXPECT_FALSE(FPaths::DirectoryExists(FPaths::GetProjectFilePath()));
}

TEST(PathsTests, TestEnvironmentPutsTheEngineBackAndRemovesItsRoot)
{
	const std::string BaseBefore = S(FString(FPlatformProcess::BaseDir()));
	const FString WorkingBefore = FPlatformProcess::GetCurrentWorkingDirectory();
	// Declared outside the inner block so the path is still known once the environment has been
	// destroyed at its closing brace.
	FString Root;
	{
		FEngineTestEnvironment Environment(TEXT("Other"));
		Root = Environment.GetRootDir();
		EXPECT_EQ(S(FPaths::ProjectDir()), "../../../Other/");
		EXPECT_TRUE(IFileManager::Get().FileExists(*(Environment.GetProjectDir() + TEXT("Other.uproject"))));
	}
	EXPECT_FALSE(IFileManager::Get().DirectoryExists(*Root));
	EXPECT_EQ(S(FString(FPlatformProcess::BaseDir())), BaseBefore);
	EXPECT_EQ(S(FPlatformProcess::GetCurrentWorkingDirectory()), S(WorkingBefore));
}

TEST(PathsTests, BaseDirComesFromTheExecutableUnlessTheCommandLineNamesOne)
{
	// Keeps a copy of the command line, since the calls below replace it.
	const FString Saved(FCommandLine::Get());
	// An empty line makes sure that no -BaseDir passed to the test program decides the result.
	FCommandLine::Set(TEXT(""));
	const FString Executable(FPlatformProcess::ExecutablePath());
	EXPECT_EQ(S(FString(FPlatformProcess::BaseDir())), S(FPaths::GetPath(Executable) + TEXT("/")));

	FCommandLine::Set(TEXT("-game -BaseDir=\"/opt/my game\\bin\" -log"));
	// The quotes keep the space inside the value, the backslash is turned round, and the missing
	// final slash is added. The root lies three folders further up, which here is "/".
	EXPECT_EQ(S(FString(FPlatformProcess::BaseDir())), "/opt/my game/bin/");
	EXPECT_EQ(S(FString(FPlatformMisc::RootDir())), "/");
	// Later tests read the same command line. The checks above are EXPECTs, which do not leave the
	// test on failure, so this line is still reached.
	FCommandLine::Set(*Saved);
}

TEST(PathsTests, ConvertToRelativePathRewritesAbsolutePathsRelativeToTheBaseDirectory)
{
	FEngineTestEnvironment Environment;
	IFileManager& FileManager = IFileManager::Get();

	EXPECT_EQ(S(FileManager.ConvertToRelativePath(*(Environment.GetRootDir() + TEXT("Pictures\\a.png")))), "../../../Pictures/a.png");
	// The base directory is Binaries/Linux inside the project, so two steps up reach the project
	// folder and three reach the root.
	EXPECT_EQ(S(FileManager.ConvertToRelativePath(*Environment.GetSavedDir())), "../../Saved/");
	// On this platform every absolute path lies under the root's topmost parent "/".
	const FString Elsewhere(TEXT("/elsewhere/photo.png"));
	const FString Relative = FileManager.ConvertToRelativePath(*Elsewhere);
	// The number of "../" steps depends on where the temporary root lies, so the test checks the
	// start of the text and that converting back gives the same path.
	EXPECT_TRUE(S(Relative).rfind("../", 0) == 0) << S(Relative);
	EXPECT_EQ(S(FPaths::ConvertRelativePathToFull(Relative)), S(Elsewhere));
	// Another drive, and a path that is already relative, stay as they are.
	EXPECT_EQ(S(FileManager.ConvertToRelativePath(TEXT("E:\\Photos\\a.png"))), "E:/Photos/a.png");
	EXPECT_EQ(S(FileManager.ConvertToRelativePath(TEXT("a\\b.png"))), "a/b.png");
}

TEST(PathsTests, ParseReadsOptionValuesAndParameters)
{
	FString Value;
	// The option name matches in any case, and the value ends at the next space unless it is
	// quoted, in which case the quotes are dropped.
	EXPECT_TRUE(FParse::Value(TEXT("-a=1 -culture=de-AT -x"), TEXT("-CULTURE="), Value));
	EXPECT_EQ(S(Value), "de-AT");
	EXPECT_TRUE(FParse::Value(TEXT("-path=\"a b\" -x"), TEXT("-path="), Value));
	EXPECT_EQ(S(Value), "a b");
	EXPECT_FALSE(FParse::Value(TEXT("-a=1"), TEXT("-b="), Value));
	int32 Number = 0;
	EXPECT_TRUE(FParse::Value(TEXT("-n=-42"), TEXT("-n="), Number));
	EXPECT_EQ(Number, -42);

	// The parameter is named without its dash but needs one in the text, and it has to match as a
	// whole word: "-logfile" and "nolog" do not count as "log".
	EXPECT_TRUE(FParse::Param(TEXT("-game -Log"), TEXT("log")));
	EXPECT_FALSE(FParse::Param(TEXT("-logfile"), TEXT("log")));
	EXPECT_FALSE(FParse::Param(TEXT("nolog"), TEXT("log")));
}
