/*
 * Runs the platform file layer and the file manager above it against real files on disk, and pins
 * the results that callers depend on. GoogleTest builds a fresh fixture for each test: the
 * environment supplies a root folder, SetUp makes Work inside it, and the path, write and read
 * helpers keep test names relative to Work. File contents pass through the TestFiles helpers,
 * while folders are made with the platform file itself. The copy and move calls take the
 * destination first and the source second, so read their arguments in that order.
 */
#include "CoreMinimal.h"
#include "GenericPlatform/GenericPlatformFile.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformFileManager.h"
#include "Misc/EngineTestEnvironment.h"
#include "Misc/Paths.h"
#include "TestFileUtilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <unistd.h>
#include <vector>

namespace
{
	std::string S(const FString& Text)
	{
		return TestFiles::Native(Text);
	}

	// The order in which a file system lists a folder is unspecified, so names are sorted before
	// they are compared. The sort is by byte value, which puts capitals before small letters:
	// README, Slot1.sav, then sub.
	std::vector<std::string> Sorted(const TArray<FString>& Names)
	{
		std::vector<std::string> Result;
		for (const FString& Name : Names)
		{
			Result.push_back(S(Name));
		}
		std::sort(Result.begin(), Result.end());
		return Result;
	}

	// Keeps one flat list of native paths and marks folders with a trailing slash, so a single
	// comparison checks both the names and the kind of entry.
	class FRecordingVisitor final : public FDirectoryVisitor
	{
	public:
		explicit FRecordingVisitor(int32 InStopAfter = -1)
		    : StopAfter(InStopAfter)
		{
		}

		bool Visit(const TCHAR* FilenameOrDirectory, bool bIsDirectory) override
		{
			Visited.push_back(S(FString(FilenameOrDirectory)) + (bIsDirectory ? "/" : ""));
			// Returning false asks the iteration to stop. The entry is recorded before the test,
			// so StopAfter 1 gives size 1, 1 < 1 is false, and exactly one entry is kept. A
			// negative limit never stops.
			return StopAfter < 0 || static_cast<int32>(Visited.size()) < StopAfter;
		}

		int32 StopAfter;
		std::vector<std::string> Visited;
	};

	class PlatformFileTests : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// A fatal failure in SetUp keeps GoogleTest from running the test body, so no test
			// works on paths under an invalid root.
			ASSERT_TRUE(Environment.IsValid());
			// Strings are joined here without adding a separator, so the root has to end in one.
			// Work ends in a slash for the same reason, since relative names are appended straight
			// to it.
			Work = Environment.GetRootDir() + TEXT("Work/");
			ASSERT_TRUE(File.CreateDirectory(*Work));
		}

		FString Path(const TCHAR* Relative) const
		{
			return Work + Relative;
		}

		void Write(const TCHAR* Relative, const std::string& Bytes)
		{
			// Parent folders are made first so that a test can name a nested file in one call.
			File.CreateDirectoryTree(*FPaths::GetPath(Path(Relative)));
			TestFiles::WriteBytes(Path(Relative), Bytes);
		}

		std::string Read(const TCHAR* Relative) const
		{
			return TestFiles::ReadBytes(Path(Relative));
		}

		// Members are initialised in the order of declaration, so the environment exists before
		// the platform file is fetched, and it is destroyed after the members below it.
		FEngineTestEnvironment Environment;
		IPlatformFile& File = FPlatformFileManager::Get().GetPlatformFile();
		FString Work;
	};
}

TEST_F(PlatformFileTests, DirectoriesAreCreatedAndDeletedAsTheCallersRelyOn)
{
	EXPECT_TRUE(File.CreateDirectory(*Path(TEXT("a"))));
	// Creating a folder that is already there counts as success.
	EXPECT_TRUE(File.CreateDirectory(*Path(TEXT("a"))));
	// CreateDirectory makes a single level, so it fails while x and x/y are missing.
	// CreateDirectoryTree makes the whole chain.
	EXPECT_FALSE(File.CreateDirectory(*Path(TEXT("x/y/z"))));
	EXPECT_TRUE(File.CreateDirectoryTree(*Path(TEXT("x/y/z"))));
	EXPECT_TRUE(File.DirectoryExists(*Path(TEXT("x/y/z"))));
	// Backslashes and a trailing separator are accepted, and both spellings reach the same folder.
	EXPECT_TRUE(File.CreateDirectoryTree(*Path(TEXT("x\\y\\w\\"))));
	EXPECT_TRUE(File.DirectoryExists(*Path(TEXT("x/y/w"))));
	EXPECT_TRUE(File.DirectoryExists(*Path(TEXT("x\\y\\w"))));

	// Deleting a folder that does not exist succeeds: the result says that the folder is gone, not
	// that something was removed.
	EXPECT_TRUE(File.DeleteDirectory(*Path(TEXT("missing"))));
	EXPECT_TRUE(File.DeleteDirectoryRecursively(*Path(TEXT("missing"))));
	Write(TEXT("x/y/file.txt"), "data");
	EXPECT_TRUE(File.FileExists(*Path(TEXT("x\\y\\file.txt"))));
	// The plain delete refuses a folder with contents, and the next check shows that nothing below
	// it was touched.
	EXPECT_FALSE(File.DeleteDirectory(*Path(TEXT("x"))));
	EXPECT_TRUE(File.DirectoryExists(*Path(TEXT("x/y/z"))));
	EXPECT_TRUE(File.DeleteDirectoryRecursively(*Path(TEXT("x"))));
	EXPECT_FALSE(File.DirectoryExists(*Path(TEXT("x"))));

	// The two dots lead out of Work into the environment's root, so this also checks that parent
	// steps in a path are resolved.
	EXPECT_TRUE(File.FileExists(*Path(TEXT("../Brevamir/Brevamir.uproject"))));
	EXPECT_FALSE(File.FileExists(*Path(TEXT("a"))));
	// Size -1 stands for both a folder and a missing path, which keeps it apart from the 0 of an
	// empty file.
	EXPECT_EQ(File.FileSize(*Path(TEXT("a"))), -1);
	EXPECT_EQ(File.FileSize(*Path(TEXT("nothing"))), -1);
}

TEST_F(PlatformFileTests, RecursiveDeleteRemovesLinksButNeverWhatTheyPointAt)
{
	Write(TEXT("outside/keep.txt"), "keep");
	Write(TEXT("tree/inner/file.txt"), "x");
	// Two cases are set up: a link deep inside the tree, and below it a link that is itself the
	// path to delete. Following either one would remove keep.txt.
	ASSERT_EQ(symlink(TestFiles::Native(Path(TEXT("outside"))).c_str(), TestFiles::Native(Path(TEXT("tree/inner/link"))).c_str()), 0);
	ASSERT_EQ(symlink(TestFiles::Native(Path(TEXT("outside"))).c_str(), TestFiles::Native(Path(TEXT("linked-tree"))).c_str()), 0);

	EXPECT_TRUE(File.DeleteDirectoryRecursively(*Path(TEXT("tree"))));
	EXPECT_TRUE(File.DeleteDirectoryRecursively(*Path(TEXT("linked-tree"))));
	// A folder can only be removed once it is empty, so its absence also shows that the nested
	// link was unlinked.
	EXPECT_FALSE(File.DirectoryExists(*Path(TEXT("tree"))));
	EXPECT_EQ(Read(TEXT("outside/keep.txt")), "keep");
}

TEST_F(PlatformFileTests, IterateDirectoryVisitsOneFolderAndStopsWhenAsked)
{
	Write(TEXT("list/a.sav"), "1");
	// deep.sav must stay out of the flat listing, where only its folder sub appears.
	Write(TEXT("list/sub/deep.sav"), "2");
	Write(TEXT("list/b"), "3");

	FRecordingVisitor All;
	EXPECT_TRUE(File.IterateDirectory(*Path(TEXT("list")), All));
	std::sort(All.Visited.begin(), All.Visited.end());
	const std::string Prefix = S(Path(TEXT("list/")));
	EXPECT_EQ(All.Visited, (std::vector<std::string>{Prefix + "a.sav", Prefix + "b", Prefix + "sub/"}));

	FRecordingVisitor TrailingSlash;
	// A trailing slash on the folder must not put a double slash into the reported paths, so both
	// lists have to be equal.
	EXPECT_TRUE(File.IterateDirectory(*Path(TEXT("list/")), TrailingSlash));
	std::sort(TrailingSlash.Visited.begin(), TrailingSlash.Visited.end());
	EXPECT_EQ(TrailingSlash.Visited, All.Visited);

	FRecordingVisitor StopsAtFirst(1);
	// An early stop returns false, just as a missing folder does below, so the result alone cannot
	// tell the two apart.
	EXPECT_FALSE(File.IterateDirectory(*Path(TEXT("list")), StopsAtFirst));
	EXPECT_EQ(StopsAtFirst.Visited.size(), 1u);

	FRecordingVisitor Missing;
	EXPECT_FALSE(File.IterateDirectory(*Path(TEXT("nowhere")), Missing));
	EXPECT_TRUE(Missing.Visited.empty());

	FRecordingVisitor Tree;
	EXPECT_TRUE(File.IterateDirectoryRecursively(*Path(TEXT("list")), Tree));
	// The four entries are a.sav, b, sub/ and sub/deep.sav.
	EXPECT_EQ(Tree.Visited.size(), 4u);
	// A folder comes before what it holds.
	const auto Sub = std::find(Tree.Visited.begin(), Tree.Visited.end(), Prefix + "sub/");
	const auto Deep = std::find(Tree.Visited.begin(), Tree.Visited.end(), Prefix + "sub/deep.sav");
	// If the folder were not found, Sub would be the end iterator, which comes before nothing, so
	// the check would fail then as well.
	EXPECT_LT(Sub, Deep);
}

TEST_F(PlatformFileTests, CopyFileCopiesReplacesAndNeverCopiesAFileOntoItself)
{
	// 3 MiB plus 17 bytes is 3145745, which no power-of-two block size divides, so a block-wise
	// copy has to handle a short last block.
	std::string Large(3 * 1024 * 1024 + 17, '\0');
	// The fixed seed gives the same bytes on each run, and varied content makes a lost or repeated
	// block show up in the comparison.
	std::mt19937 Random(7);
	std::generate(Large.begin(), Large.end(), [&Random]
	              { return static_cast<char>(Random()); });
	Write(TEXT("src.bin"), Large);
	Write(TEXT("dst.bin"), "old content that is longer than nothing");

	EXPECT_TRUE(File.CopyFile(*Path(TEXT("dst.bin")), *Path(TEXT("src.bin"))));
	EXPECT_EQ(Read(TEXT("dst.bin")), Large);
	Write(TEXT("empty"), "");
	EXPECT_TRUE(File.CopyFile(*Path(TEXT("empty-copy")), *Path(TEXT("empty"))));
	EXPECT_EQ(File.FileSize(*Path(TEXT("empty-copy"))), 0);

	// The next three copies name one file in different ways: the same path, a path with a dot
	// step, and a hard link. Opening the destination for writing would truncate the source, so the
	// copy must be refused. Comparing path text cannot catch the hard link, because its name has
	// nothing in common with the source's.
	EXPECT_FALSE(File.CopyFile(*Path(TEXT("src.bin")), *Path(TEXT("src.bin"))));
	EXPECT_FALSE(File.CopyFile(*Path(TEXT("./src.bin")), *Path(TEXT("src.bin"))));
	ASSERT_EQ(link(TestFiles::Native(Path(TEXT("src.bin"))).c_str(), TestFiles::Native(Path(TEXT("hard.bin"))).c_str()), 0);
	EXPECT_FALSE(File.CopyFile(*Path(TEXT("hard.bin")), *Path(TEXT("src.bin"))));
	EXPECT_EQ(Read(TEXT("src.bin")), Large);

	// A pseudo-file reports size 0 yet has bytes to read.
	EXPECT_TRUE(File.CopyFile(*Path(TEXT("status")), TEXT("/proc/self/status")));
	// Finding this field shows that the copy read until the data ended and did not rely on the
	// reported size.
	EXPECT_NE(Read(TEXT("status")).find("Name:"), std::string::npos);

	// A missing source has to fail without leaving an empty destination behind.
	EXPECT_FALSE(File.CopyFile(*Path(TEXT("c.bin")), *Path(TEXT("missing.bin"))));
	EXPECT_FALSE(File.FileExists(*Path(TEXT("c.bin"))));
	// CopyFile does not create missing destination folders.
	EXPECT_FALSE(File.CopyFile(*Path(TEXT("no/folder/c.bin")), *Path(TEXT("src.bin"))));
}

TEST_F(PlatformFileTests, CopyFileThroughAWrapperGoesThroughItsHandles)
{
	// Only OpenWrite is overridden, so the count rises only if the inherited CopyFile opens its
	// destination through this object and does not hand the whole copy to the layer below.
	class FCountingPlatformFile final : public FForwardingPlatformFile
	{
	public:
		IFileHandle* OpenWrite(const TCHAR* Filename, bool bAppend, bool bAllowRead) override
		{
			++Writes;
			return Lower->OpenWrite(Filename, bAppend, bAllowRead);
		}
		int32 Writes = 0;
	};
	const std::string Bytes(2 * 1024 * 1024 + 3, 'w');
	Write(TEXT("w.bin"), Bytes);
	FCountingPlatformFile Counting;
	EXPECT_TRUE(Counting.CopyFile(*Path(TEXT("w-copy.bin")), *Path(TEXT("w.bin"))));
	EXPECT_EQ(Counting.Writes, 1);
	// Comparing inside EXPECT_TRUE keeps a failure from printing two strings of 2 MiB each.
	EXPECT_TRUE(Read(TEXT("w-copy.bin")) == Bytes);
	EXPECT_FALSE(Counting.CopyFile(*Path(TEXT("w.bin")), *Path(TEXT("w.bin"))));
	EXPECT_TRUE(Read(TEXT("w.bin")) == Bytes);
}

TEST_F(PlatformFileTests, MoveFileReplacesTheDestination)
{
	Write(TEXT("from.txt"), "new");
	Write(TEXT("to.txt"), "old");
	EXPECT_TRUE(File.MoveFile(*Path(TEXT("to.txt")), *Path(TEXT("from.txt"))));
	EXPECT_EQ(Read(TEXT("to.txt")), "new");
	// The age is taken against UTC. The ten-minute window allows for a slow run, yet a local time
	// taken for UTC would be off by, say, 3600 seconds and fail.
	const int64 Age = (FDateTime::UtcNow() - IFileManager::Get().GetTimeStamp(*Path(TEXT("to.txt")))).GetTotalSeconds();
	EXPECT_TRUE(Age >= 0 && Age < 600) << Age;
	// A missing file has the time stamp MinValue, which callers can use to recognise it.
	EXPECT_EQ(IFileManager::Get().GetTimeStamp(*Path(TEXT("from.txt"))), FDateTime::MinValue());
	EXPECT_FALSE(File.FileExists(*Path(TEXT("from.txt"))));
	EXPECT_FALSE(File.MoveFile(*Path(TEXT("to.txt")), *Path(TEXT("from.txt"))));
}

TEST_F(PlatformFileTests, CopyDirectoryTreeRecreatesTheSourceUnderTheDestination)
{
	Write(TEXT("src/a.txt"), "a");
	Write(TEXT("src/sub/b.txt"), "b");
	// A folder without files has to be copied too, so the copy cannot create folders only when a
	// file needs them.
	File.CreateDirectoryTree(*Path(TEXT("src/empty")));

	// The missing parents new and deep are created, and the contents land directly in dst, not in
	// dst/src.
	EXPECT_TRUE(File.CopyDirectoryTree(*Path(TEXT("new/deep/dst")), *Path(TEXT("src")), false));
	EXPECT_EQ(Read(TEXT("new/deep/dst/a.txt")), "a");
	EXPECT_EQ(Read(TEXT("new/deep/dst/sub/b.txt")), "b");
	EXPECT_TRUE(File.DirectoryExists(*Path(TEXT("new/deep/dst/empty"))));
	EXPECT_EQ(Read(TEXT("src/a.txt")), "a");

	// A missing source has to be noticed before the destination is created, or an empty dst2 would
	// remain.
	EXPECT_FALSE(File.CopyDirectoryTree(*Path(TEXT("dst2")), *Path(TEXT("no-source")), true));
	EXPECT_FALSE(File.DirectoryExists(*Path(TEXT("dst2"))));
	Write(TEXT("blocker"), "file");
	// blocker is a file, so no folder can be made below it and the copy fails.
	EXPECT_FALSE(File.CopyDirectoryTree(*Path(TEXT("blocker/dst")), *Path(TEXT("src")), true));
}

TEST_F(PlatformFileTests, CopyDirectoryTreeOverwritesExistingFilesOnlyWhenAsked)
{
	Write(TEXT("src/a.txt"), "new a");
	Write(TEXT("dst/a.txt"), "old a");

	// Without the overwrite flag an existing file makes the call return false, and its content
	// stays.
	EXPECT_FALSE(File.CopyDirectoryTree(*Path(TEXT("dst")), *Path(TEXT("src")), false));
	EXPECT_EQ(Read(TEXT("dst/a.txt")), "old a");
	EXPECT_TRUE(File.CopyDirectoryTree(*Path(TEXT("dst/")), *Path(TEXT("src/")), true));
	EXPECT_EQ(Read(TEXT("dst/a.txt")), "new a");
}

TEST_F(PlatformFileTests, CopyDirectoryTreeNeverCopiesAFolderOntoOrIntoItself)
{
	Write(TEXT("src/a.txt"), "a");
	ASSERT_EQ(symlink(TestFiles::Native(Path(TEXT("src"))).c_str(), TestFiles::Native(Path(TEXT("alias"))).c_str()), 0);

	// The list holds the source itself, a folder inside it, a path that reduces to src/inner once
	// its dot steps are resolved, and both cases again through the link. A copy into its own
	// source could keep finding the files it has just written.
	for (const TCHAR* Destination : {TEXT("src"), TEXT("src/"), TEXT("src/inner"), TEXT("src/./x/../inner"), TEXT("alias/inner"), TEXT("alias")})
	{
		EXPECT_FALSE(File.CopyDirectoryTree(*Path(Destination), *Path(TEXT("src")), true)) << S(FString(Destination));
	}
	EXPECT_FALSE(File.DirectoryExists(*Path(TEXT("src/inner"))));
	EXPECT_EQ(Read(TEXT("src/a.txt")), "a");
}

TEST_F(PlatformFileTests, CopyDirectoryTreeSwapsOnlyTheLeadingSourceFolder)
{
	// Relative paths resolve against the working directory, the base directory; the source's own name recurs inside it.
	const FString BaseRelative = TEXT("../../../Work/");
	Write(TEXT("s/s/f.txt"), "f");
	EXPECT_TRUE(File.CopyDirectoryTree(*(BaseRelative + TEXT("d")), *(BaseRelative + TEXT("s")), false));
	// Swapping each s for d would give d/d/f.txt; only the leading folder may change, so the inner
	// s stays.
	EXPECT_EQ(Read(TEXT("d/s/f.txt")), "f");
	EXPECT_FALSE(File.DirectoryExists(*Path(TEXT("d/d"))));
}

TEST_F(PlatformFileTests, FindFilesListsBareNamesOfOneFolder)
{
	Write(TEXT("find/Slot1.sav"), "");
	Write(TEXT("find/Slot2.SAV"), "");
	Write(TEXT("find/README"), "");
	Write(TEXT("find/sub/inner.sav"), "");
	IFileManager& FileManager = IFileManager::Get();

	TArray<FString> Everything;
	// The two flags ask for files and folders, in that order. The pattern *.* also matches README,
	// which has no dot.
	FileManager.FindFiles(Everything, *(Path(TEXT("find")) + TEXT("/*.*")), true, true);
	EXPECT_EQ(Sorted(Everything), (std::vector<std::string>{"README", "Slot1.sav", "Slot2.SAV", "sub"}));

	TArray<FString> Doubled;
	FileManager.FindFiles(Doubled, *(Path(TEXT("find/")) + TEXT("/*.*")), false, true);
	EXPECT_EQ(Sorted(Doubled), (std::vector<std::string>{"sub"}));

	TArray<FString> Saves;
	// The extension is matched without regard to case, which brings in Slot2.SAV.
	FileManager.FindFiles(Saves, *Path(TEXT("find/*.sav")), true, false);
	EXPECT_EQ(Sorted(Saves), (std::vector<std::string>{"Slot1.sav", "Slot2.SAV"}));

	TArray<FString> ByExtension;
	FileManager.FindFiles(ByExtension, *Path(TEXT("find")), TEXT(".sav"));
	EXPECT_EQ(Sorted(ByExtension), Sorted(Saves));

	TArray<FString> Nothing;
	FileManager.FindFiles(Nothing, *Path(TEXT("missing/*.*")), true, true);
	FileManager.FindFiles(Nothing, *Path(TEXT("find/*.*")), false, false);
	EXPECT_EQ(Nothing.Num(), 0);

	TArray<FString> Tree;
	FileManager.FindFilesRecursive(Tree, *Path(TEXT("find")), TEXT("*.sav"), true, false);
	// The three are Slot1.sav, Slot2.SAV and sub/inner.sav.
	EXPECT_EQ(Tree.Num(), 3);
}

TEST_F(PlatformFileTests, FileManagerDeleteMoveAndMakeDirectory)
{
	IFileManager& FileManager = IFileManager::Get();
	EXPECT_TRUE(FileManager.MakeDirectory(*Path(TEXT("m/n")), true));
	EXPECT_FALSE(FileManager.MakeDirectory(*Path(TEXT("p/q")), false));

	Write(TEXT("m/file.txt"), "x");
	// Unlike CopyFile of the platform file, Move creates the missing folders of its destination.
	EXPECT_TRUE(FileManager.Move(*Path(TEXT("elsewhere/deeper/file.txt")), *Path(TEXT("m/file.txt"))));
	EXPECT_EQ(Read(TEXT("elsewhere/deeper/file.txt")), "x");
	EXPECT_FALSE(FileManager.Move(*Path(TEXT("elsewhere/deeper/file.txt")), *Path(TEXT("m/file.txt")), false));

	EXPECT_TRUE(FileManager.Delete(*Path(TEXT("elsewhere/deeper/file.txt"))));
	// A second delete of the same file still succeeds. Only the extra true in the next call makes
	// a missing file an error.
	EXPECT_TRUE(FileManager.Delete(*Path(TEXT("elsewhere/deeper/file.txt"))));
	EXPECT_FALSE(FileManager.Delete(*Path(TEXT("elsewhere/deeper/file.txt")), true));
	// elsewhere still holds the folder deeper, so it goes only when the last flag asks for a
	// recursive delete.
	EXPECT_FALSE(FileManager.DeleteDirectory(*Path(TEXT("elsewhere")), true, false));
	EXPECT_TRUE(FileManager.DeleteDirectory(*Path(TEXT("elsewhere")), true, true));
	EXPECT_FALSE(FileManager.DirectoryExists(*Path(TEXT("elsewhere"))));
}
