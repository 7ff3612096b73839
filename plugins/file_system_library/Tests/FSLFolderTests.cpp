/*
 * Compares the library's project folder getters with the folders FEngineTestEnvironment reports,
 * then feeds FPaths other project file paths to see how the root is cut.
 */
#include "FSLBPLibrary.h"
#include "FSLTestSupport.h"

#include "Misc/EngineTestEnvironment.h"
#include "Misc/Paths.h"

class FSLFolders : public ::testing::Test
{
protected:
	FEngineTestEnvironment Environment;
};

TEST_F(FSLFolders, AbsoluteProjectFoldersEndWithASeparator)
{
	ASSERT_TRUE(Environment.IsValid());
	EXPECT_EQ(ToUtf8(UFSLBPLibrary::GetGameContentDirectory()), ToUtf8(Environment.GetContentDir()));
	EXPECT_EQ(ToUtf8(UFSLBPLibrary::GetGameSavedDirectory()), ToUtf8(Environment.GetSavedDir()));
	EXPECT_EQ(ToUtf8(UFSLBPLibrary::GetGameDirectoryRoot()), ToUtf8(Environment.GetRootDir()));
	EXPECT_EQ(ToUtf8(UFSLBPLibrary::GetGameExecutableDirectory()), ToUtf8(Environment.GetBaseDir()));
	EXPECT_TRUE(ToUtf8(UFSLBPLibrary::GetGameContentDirectory()).ends_with("/Content/"));
}

TEST_F(FSLFolders, UprojectRootIsTheProjectFilePathCutBeforeItsLastSlash)
{
	ASSERT_TRUE(Environment.IsValid());
	const FString Root = UFSLBPLibrary::GetGameUprojectRoot();
	EXPECT_FALSE(ToUtf8(Root).ends_with("/"));
	// The root comes without a final slash while the environment's folder has one, so it is added
	// before comparing.
	EXPECT_EQ(ToUtf8(FPaths::ConvertRelativePathToFull(Root) + TEXT("/")), ToUtf8(Environment.GetProjectDir()));

	// Replaces the path that the comparison above depends on, so it has to come after it.
	FPaths::SetProjectFilePath(TEXT("/games/Brevamir/Brevamir.uproject"));
	EXPECT_EQ(ToUtf8(UFSLBPLibrary::GetGameUprojectRoot()), "/games/Brevamir");
	// Without a slash there is nothing in front to keep.
	FPaths::SetProjectFilePath(TEXT("Brevamir.uproject"));
	EXPECT_EQ(ToUtf8(UFSLBPLibrary::GetGameUprojectRoot()), "");
}
