/*
 * Checks the library's path functions as pure text work: each test runs a table of inputs and
 * expected results, and no file has to exist.
 */
#include "FSLBPLibrary.h"
#include "FSLTestSupport.h"

namespace
{
	struct FJoinCase
	{
		const char* Directory;
		const char* Name;
		const char* Expected;
	};

	struct FSplitCase
	{
		const char* Input;
		const char* Directory;
		const char* File;
	};

	struct FTextCase
	{
		const char* Input;
		const char* Expected;
	};
}

TEST(FSLPaths, CreateFullPathInsertsSlashUnlessDirectoryEndsWithSeparator)
{
	// A directory ending in either separator gets nothing added; otherwise a forward slash goes
	// in, even after backslashes. A separator at the start of the name is kept, which gives
	// "C:/a//b.txt".
	const FJoinCase Cases[] = {
	    {"C:/a", "b.txt", "C:/a/b.txt"},
	    {"C:/a/", "b.txt", "C:/a/b.txt"},
	    {"C:\\a\\", "b.txt", "C:\\a\\b.txt"},
	    {"C:\\a", "b.txt", "C:\\a/b.txt"},
	    {"", "b.txt", "/b.txt"},
	    {"C:/a", "", "C:/a/"},
	    {"C:/a/", "/b.txt", "C:/a//b.txt"},
	    {"", "", "/"},
	};
	for (const FJoinCase& Case : Cases)
	{
		EXPECT_EQ(ToUtf8(UFSLBPLibrary::CreateFullPath(FromUtf8(Case.Directory), FromUtf8(Case.Name))), Case.Expected)
		    << Case.Directory << " + " << Case.Name;
	}
}

TEST(FSLPaths, SplittersFindLastSlashBeforeAnyBackslash)
{
	// A backslash splits the text only when it holds no forward slash: "a/b\c.txt" is cut after
	// "a/", although the backslash comes later.
	const FSplitCase Cases[] = {
	    {"C:/a/b.txt", "C:/a/", "b.txt"},
	    {"C:\\a\\b.txt", "C:\\a\\", "b.txt"},
	    {"a/b\\c.txt", "a/", "b\\c.txt"},
	    {"b.txt", "", "b.txt"},
	    {"C:/a/", "C:/a/", ""},
	    {"", "", ""},
	    {"caf\xc3\xa9/\xf0\x9f\x98\x80.txt", "caf\xc3\xa9/", "\xf0\x9f\x98\x80.txt"},
	};
	for (const FSplitCase& Case : Cases)
	{
		// Both outputs start filled, so an input without a directory or file part must clear them.
		FString Directory = TEXT("stale");
		FString File = TEXT("stale");
		UFSLBPLibrary::GetDirectoryAndFileFromString(FromUtf8(Case.Input), Directory, File);
		EXPECT_EQ(ToUtf8(Directory), Case.Directory) << Case.Input;
		EXPECT_EQ(ToUtf8(File), Case.File) << Case.Input;
		EXPECT_EQ(ToUtf8(UFSLBPLibrary::GetDirectoryFromString(FromUtf8(Case.Input))), Case.Directory) << Case.Input;
	}
}

TEST(FSLPaths, GetFileFromDirectoryStringKeepsTheSeparatorInFront)
{
	const FTextCase Cases[] = {
	    {"C:/a/b.txt", "/b.txt"},
	    {"C:/a/", "/"},
	    {"b.txt", "b.txt"},
	    {"C:\\a\\b.txt", "\\b.txt"},
	    {"a/b\\c.txt", "/b\\c.txt"},
	    {"", ""},
	};
	for (const FTextCase& Case : Cases)
	{
		EXPECT_EQ(ToUtf8(UFSLBPLibrary::GetFileFromDirectoryString(FromUtf8(Case.Input))), Case.Expected) << Case.Input;
	}
}

TEST(FSLPaths, ExtensionIsTextAfterLastDotOrTheWholeText)
{
	// The search for the dot ignores separators, so a dot in a folder name counts when the file
	// has none: "C:/old.files/README" gives "files/README".
	const FTextCase Cases[] = {
	    {"photo.tar.gz", "gz"},
	    {"README", "README"},
	    {"name.", ""},
	    {"C:/old.files/README", "files/README"},
	    {".hidden", "hidden"},
	    {"", ""},
	};
	for (const FTextCase& Case : Cases)
	{
		EXPECT_EQ(ToUtf8(UFSLBPLibrary::GetExtensionFromString(FromUtf8(Case.Input))), Case.Expected) << Case.Input;
	}
}

TEST(FSLPaths, PlatformSlashIsBackslash)
{
	// This stays a backslash even though CreateFullPath inserts a forward slash.
	EXPECT_EQ(ToUtf8(UFSLBPLibrary::GetPlatformPathSlashCharacter()), "\\");
}
