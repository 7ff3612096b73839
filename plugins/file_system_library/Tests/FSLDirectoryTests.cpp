/*
 * Runs the directory calls of UFSLBPLibrary on real folders and checks both the returned value and
 * what is left on disk, because a refused call must also leave the trees alone. MakeTree and
 * ExpectTree describe the same three files, so a change to one needs the same change in the other.
 * Listings pass through Sorted before they are compared.
 */
#include "FSLBPLibrary.h"
#include "FSLTestSupport.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
	// A folder listing has no promised order, so names are sorted as UTF-8 bytes. Duplicates are
	// kept, so a name listed twice fails the comparison.
	std::vector<std::string> Sorted(const TArray<FString>& Names)
	{
		std::vector<std::string> Result;
		for (const FString& Name : Names)
		{
			Result.push_back(ToUtf8(Name));
		}
		std::sort(Result.begin(), Result.end());
		return Result;
	}

	using FStrings = std::vector<std::string>;
}

class FSLDirectories : public FFSLDiskTest
{
protected:
	// a/one.txt, a/sub/two.txt, a/sub/deeper/three.txt
	void MakeTree(std::string_view Base) const
	{
		// The three contents differ in text and length, so a file that was swapped or cut short
		// shows up in ExpectTree.
		const std::string Prefix(Base);
		WriteRaw(Prefix + "/one.txt", "1");
		WriteRaw(Prefix + "/sub/two.txt", "22");
		WriteRaw(Prefix + "/sub/deeper/three.txt", "333");
	}

	// Looks only at these three files. Extra entries pass unnoticed, so a test that cares about
	// them must list the folder as well.
	void ExpectTree(std::string_view Base) const
	{
		const std::string Prefix(Base);
		EXPECT_EQ(ReadRaw(Prefix + "/one.txt"), "1");
		EXPECT_EQ(ReadRaw(Prefix + "/sub/two.txt"), "22");
		EXPECT_EQ(ReadRaw(Prefix + "/sub/deeper/three.txt"), "333");
	}
};

TEST_F(FSLDirectories, ExistsOnlyForDirectories)
{
	MakeFolder("dir");
	WriteRaw("file", "x");
	EXPECT_TRUE(UFSLBPLibrary::DirectoryExists(PathIn("dir")));
	EXPECT_FALSE(UFSLBPLibrary::DirectoryExists(PathIn("file")));
	EXPECT_FALSE(UFSLBPLibrary::DirectoryExists(PathIn("missing")));
}

TEST_F(FSLDirectories, CreateMakesLastLevelOnlyWhileTreeMakesEveryLevel)
{
	MakeFolder("x");
	// The folder is already there, and that counts as success.
	EXPECT_TRUE(UFSLBPLibrary::CreateDirectory(PathIn("x")));
	EXPECT_TRUE(UFSLBPLibrary::CreateDirectory(PathIn("x/new")));
	EXPECT_TRUE(IsFolder("x/new"));

	// The parent x/y is missing, so the call must fail, and it must not leave x/y behind as a
	// half-made path.
	EXPECT_FALSE(UFSLBPLibrary::CreateDirectory(PathIn("x/y/z")));
	EXPECT_FALSE(Exists("x/y"));
	EXPECT_TRUE(UFSLBPLibrary::CreateDirectoryTree(PathIn("x/y/z")));
	EXPECT_TRUE(IsFolder("x/y/z"));
	EXPECT_TRUE(UFSLBPLibrary::CreateDirectoryTree(PathIn("x/y/z")));
}

TEST_F(FSLDirectories, DeleteReportsWhetherTheDirectoryIsGone)
{
	for (const bool bRecursively : {false, true})
	{
		// Nothing to delete is success in both modes: the answer is whether the directory is gone.
		EXPECT_TRUE(UFSLBPLibrary::DeleteDirectory(PathIn("missing"), bRecursively));
	}

	MakeFolder("empty");
	EXPECT_TRUE(UFSLBPLibrary::DeleteDirectory(PathIn("empty"), false));
	EXPECT_FALSE(Exists("empty"));

	MakeTree("full");
	EXPECT_FALSE(UFSLBPLibrary::DeleteDirectory(PathIn("full"), false));
	// The refusal must come before anything is removed, not after some files have already been
	// deleted.
	ExpectTree("full");
	EXPECT_TRUE(UFSLBPLibrary::DeleteDirectory(PathIn("full"), true));
	EXPECT_FALSE(Exists("full"));
}

TEST_F(FSLDirectories, CopyRecreatesNestedTreeUnderMissingDestination)
{
	MakeTree("src");
	// No file lies in this folder, so it reaches the destination only if folders are copied in
	// their own right.
	MakeFolder("src/emptysub");
	EXPECT_TRUE(UFSLBPLibrary::CopyDirectory(PathIn("src"), PathIn("levels/of/dst"), false));
	ExpectTree("levels/of/dst");
	EXPECT_TRUE(IsFolder("levels/of/dst/emptysub"));
	ExpectTree("src");
}

TEST_F(FSLDirectories, CopyOfMissingSourceFails)
{
	EXPECT_FALSE(UFSLBPLibrary::CopyDirectory(PathIn("missing"), PathIn("dst"), true));
}

TEST_F(FSLDirectories, CopyOverwritesExistingFilesOnlyWhenAsked)
{
	MakeTree("src");
	// one.txt collides with a source file while keep.txt has no counterpart. Together they tell a
	// merge from a replacement of the whole folder.
	WriteRaw("dst/one.txt", "old");
	WriteRaw("dst/keep.txt", "kept");

	EXPECT_FALSE(UFSLBPLibrary::CopyDirectory(PathIn("src"), PathIn("dst"), false));
	EXPECT_EQ(ReadRaw("dst/one.txt"), "old");

	EXPECT_TRUE(UFSLBPLibrary::CopyDirectory(PathIn("src"), PathIn("dst"), true));
	ExpectTree("dst");
	EXPECT_EQ(ReadRaw("dst/keep.txt"), "kept");
}

TEST_F(FSLDirectories, CopyStopsAtAnEntryThatCannotBeCopied)
{
	// A folder in the destination where the source has a file: that file cannot be written, even by root.
	WriteRaw("src/blocked", "b");
	// The inner folder keeps dst/blocked from being empty, so removing an empty folder could not
	// make room for the file either.
	MakeFolder("dst/blocked/inside");
	EXPECT_FALSE(UFSLBPLibrary::CopyDirectory(PathIn("src"), PathIn("dst"), true));
	EXPECT_TRUE(IsFolder("dst/blocked/inside"));
	EXPECT_EQ(ReadRaw("src/blocked"), "b");
}

TEST_F(FSLDirectories, MoveCopiesThenDeletesTheSource)
{
	MakeTree("src");
	// MoveDirectory has no overwrite flag; the old file must give way as in a copy with
	// overwriting on.
	WriteRaw("dst/one.txt", "old");
	EXPECT_TRUE(UFSLBPLibrary::MoveDirectory(PathIn("src"), PathIn("dst")));
	ExpectTree("dst");
	EXPECT_FALSE(Exists("src"));
}

TEST_F(FSLDirectories, FailedMoveLeavesTheSource)
{
	// The copy half fails here, so the delete half must not run: the source would be the only
	// complete tree left.
	WriteRaw("src/blocked", "b");
	MakeFolder("dst/blocked/inside");
	EXPECT_FALSE(UFSLBPLibrary::MoveDirectory(PathIn("src"), PathIn("dst")));
	EXPECT_EQ(ReadRaw("src/blocked"), "b");
	EXPECT_FALSE(UFSLBPLibrary::MoveDirectory(PathIn("missing"), PathIn("dst")));
}

TEST_F(FSLDirectories, RenameMovesWithinTheParent)
{
	MakeTree("a/b");
	EXPECT_TRUE(UFSLBPLibrary::RenameDirectory(PathIn("a/b"), TEXT("c")));
	ExpectTree("a/c");
	EXPECT_FALSE(Exists("a/b"));
}

TEST_F(FSLDirectories, RenameWithoutSeparatorIsRelativeToTheCurrentDirectory)
{
	MakeTree("b");
	// "b" holds no separator and so names no parent; both names then resolve against the current
	// directory, which is set to Root here.
	FScopedCurrentDirectory InFolder(Root);
	EXPECT_TRUE(UFSLBPLibrary::RenameDirectory(TEXT("b"), TEXT("c")));
	ExpectTree("c");
	EXPECT_FALSE(Exists("b"));
}

TEST_F(FSLDirectories, TreeOperationsRefuseOverlappingSourceAndDestination)
{
	MakeTree("a/b");
	// Copying a/b into its parent would map a/b/b onto a/b, the source itself. This folder makes
	// that collision real.
	MakeFolder("a/b/b");
	// A second route to the same tree: link/inner is really a/b/inner, which comparing the path
	// texts would not reveal. The link lies outside "a" so that the listing of "a" stays just "b".
	symlink(Native("a/b").c_str(), Native("link").c_str());
	struct FCase
	{
		const char* Label;
		std::function<bool()> Call;
	};
	// The lambdas delay the calls until the loop, so the tree is checked between one call and the
	// next. Several cases overlap only after the path is worked out: "a/b/sub/.." is a/b, and an
	// empty new name leaves the parent "a/". With "a/b/" the last separator ends the text, so the
	// new name "c" would land inside the source as a/b/c.
	const FCase Cases[] = {
	    {"copy onto itself", [&]
	     { return UFSLBPLibrary::CopyDirectory(PathIn("a/b"), PathIn("a/b"), true); }},
	    {"copy onto itself with a trailing separator", [&]
	     { return UFSLBPLibrary::CopyDirectory(PathIn("a/b"), PathIn("a/b/"), true); }},
	    {"copy onto itself through ..", [&]
	     { return UFSLBPLibrary::CopyDirectory(PathIn("a/b"), PathIn("a/b/sub/.."), true); }},
	    {"copy into itself", [&]
	     { return UFSLBPLibrary::CopyDirectory(PathIn("a/b"), PathIn("a/b/inner"), false); }},
	    {"copy into itself through a link", [&]
	     { return UFSLBPLibrary::CopyDirectory(PathIn("a/b"), PathIn("link/inner"), false); }},
	    {"copy into its parent", [&]
	     { return UFSLBPLibrary::CopyDirectory(PathIn("a/b"), PathIn("a"), true); }},
	    {"move onto itself", [&]
	     { return UFSLBPLibrary::MoveDirectory(PathIn("a/b"), PathIn("a/b")); }},
	    {"move into itself", [&]
	     { return UFSLBPLibrary::MoveDirectory(PathIn("a/b"), PathIn("a/b/sub/inner")); }},
	    {"move into its parent", [&]
	     { return UFSLBPLibrary::MoveDirectory(PathIn("a/b"), PathIn("a")); }},
	    {"rename with a trailing separator", [&]
	     { return UFSLBPLibrary::RenameDirectory(PathIn("a/b/"), TEXT("c")); }},
	    {"rename with a trailing backslash", [&]
	     { return UFSLBPLibrary::RenameDirectory(PathIn("a/b") + TEXT("\\"), TEXT("c")); }},
	    {"rename to its own name", [&]
	     { return UFSLBPLibrary::RenameDirectory(PathIn("a/b"), TEXT("b")); }},
	    {"rename into itself", [&]
	     { return UFSLBPLibrary::RenameDirectory(PathIn("a/b"), TEXT("b/inner")); }},
	    {"rename to its parent", [&]
	     { return UFSLBPLibrary::RenameDirectory(PathIn("a/b"), TEXT("")); }},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_FALSE(Case.Call()) << Case.Label;
		ExpectTree("a/b");
		// The listings catch what ExpectTree cannot, such as a stray "c" beside the tree or an
		// "inner" folder within it.
		EXPECT_EQ(Sorted(UFSLBPLibrary::GetDirectoryContent(PathIn("a"), true, true)), FStrings{"b"}) << Case.Label;
		EXPECT_EQ(Sorted(UFSLBPLibrary::GetDirectoryContent(PathIn("a/b"), true, true)), (FStrings{"b", "one.txt", "sub"})) << Case.Label;
	}
}

TEST_F(FSLDirectories, ContentListsBareNamesOfOneFolder)
{
	MakeTree("d");
	// A file without a dot and a folder with one show that entries are told apart by what they are
	// on disk, not by their names.
	WriteRaw("d/noext", "n");
	MakeFolder("d/dotted.dir");

	EXPECT_EQ(Sorted(UFSLBPLibrary::GetDirectoryContent(PathIn("d"), true, false)), (FStrings{"noext", "one.txt"}));
	EXPECT_EQ(Sorted(UFSLBPLibrary::GetDirectoryContent(PathIn("d"), false, true)), (FStrings{"dotted.dir", "sub"}));
	EXPECT_EQ(Sorted(UFSLBPLibrary::GetDirectoryContent(PathIn("d"), true, true)), (FStrings{"dotted.dir", "noext", "one.txt", "sub"}));
	EXPECT_EQ(Sorted(UFSLBPLibrary::GetDirectoryContent(PathIn("d/"), true, true)), Sorted(UFSLBPLibrary::GetDirectoryContent(PathIn("d"), true, true)));
	// With both flags off the result is empty although the folder has entries.
	EXPECT_TRUE(UFSLBPLibrary::GetDirectoryContent(PathIn("d"), false, false).IsEmpty());
	EXPECT_TRUE(UFSLBPLibrary::GetDirectoryContent(PathIn("missing"), true, true).IsEmpty());
}
