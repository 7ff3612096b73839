/*
 * Runs the library's file calls (exists, create, read, copy, delete, move, rename) on real files
 * below the fixture's Root and checks the outcome from two sides. Tests set the scene with
 * WriteRaw and MakeFolder, make a call, then compare the success flag and the names held by the
 * UFSLFile with what is really on disk. Flags and output pointers usually start with the opposite
 * of the expected result, so a call that never sets them shows up. Steps within a test build on
 * each other: a moved object, for example, is the one that gets deleted afterwards.
 */
#include "FSLBPLibrary.h"
#include "FSLFile.h"
#include "FSLTestSupport.h"

#include <unistd.h>

namespace
{
	// A null File ends this helper through the ASSERT, which returns from this function only; the
	// calling test carries on with its next statement.
	void ExpectNames(UFSLFile* File, const std::string& Directory, const std::string& Name, const std::string& Extension)
	{
		ASSERT_NE(File, nullptr);
		EXPECT_EQ(ToUtf8(File->GetDirectory()), Directory);
		EXPECT_EQ(ToUtf8(File->GetName()), Name);
		EXPECT_EQ(ToUtf8(File->GetExtension()), Extension);
	}
}

class FSLFileOperations : public FFSLDiskTest
{
protected:
	// Splits the absolute path with the library's own splitter, so the object's directory keeps
	// its trailing slash. Nothing has to exist at the path, and the tests use this to name missing
	// sources. Objects made straight from Folder() hold the directory without that slash, so the
	// expected names differ between the two.
	UFSLFile* ObjectFor(std::string_view Relative) const
	{
		FString Directory;
		FString Name;
		UFSLBPLibrary::GetDirectoryAndFileFromString(PathIn(Relative), Directory, Name);
		return UFSLFile::MakeFileObject(Directory, Name);
	}

	std::string FolderSlash() const
	{
		return Root.string() + "/";
	}
};

TEST_F(FSLFileOperations, FileExistsOnlyForFiles)
{
	WriteRaw("a.txt", "a");
	MakeFolder("same");
	EXPECT_TRUE(UFSLBPLibrary::FileExists(Folder(), TEXT("a.txt")));
	EXPECT_TRUE(UFSLBPLibrary::FileExists(Folder() + TEXT("/"), TEXT("a.txt")));
	// The name exists but belongs to a folder, which must not count as a file.
	EXPECT_FALSE(UFSLBPLibrary::FileExists(Folder(), TEXT("same")));
	EXPECT_FALSE(UFSLBPLibrary::FileExists(Folder(), TEXT("missing.txt")));
}

TEST_F(FSLFileOperations, CreateFileMakesOrEmptiesTheFile)
{
	WriteRaw("full.txt", "content");
	// The first name has to appear as an empty file; the second already holds "content" and has to
	// come out with no bytes.
	for (const char* Name : {"new.txt", "full.txt"})
	{
		bool bSuccess = false;
		UFSLFile* File = nullptr;
		UFSLBPLibrary::CreateFile(Folder(), FromUtf8(Name), bSuccess, File);
		EXPECT_TRUE(bSuccess) << Name;
		// The directory comes back exactly as it was passed in, here without a trailing slash.
		ExpectNames(File, Root.string(), Name, "txt");
		EXPECT_TRUE(IsFile(Name));
		EXPECT_EQ(ReadRaw(Name), "") << Name;
	}
}

TEST_F(FSLFileOperations, CreateFileFailsWithoutParentOrOnAFolder)
{
	MakeFolder("folder");
	// The first path has no parent folder and the second is itself a folder, so neither can become
	// a file.
	for (const char* Relative : {"missing/new.txt", "folder"})
	{
		bool bSuccess = true;
		// A failed create must clear the output, so it starts with an object that would otherwise
		// remain visible. ReadFile has the other rule and leaves its output alone on failure.
		UFSLFile* File = UFSLFile::MakeFileObject(TEXT("stale"), TEXT("stale"));
		FString Directory;
		FString Name;
		UFSLBPLibrary::GetDirectoryAndFileFromString(PathIn(Relative), Directory, Name);
		UFSLBPLibrary::CreateFile(Directory, Name, bSuccess, File);
		EXPECT_FALSE(bSuccess) << Relative;
		EXPECT_EQ(File, nullptr) << Relative;
	}
	// The failed create must not have made the parent folder on the way.
	EXPECT_FALSE(Exists("missing"));
	EXPECT_TRUE(IsFolder("folder"));
}

TEST_F(FSLFileOperations, ReadFileMakesAnObjectOnlyForAnExistingFile)
{
	WriteRaw("photo.tar.gz", "z");
	MakeFolder("dir.txt");
	bool bSuccess = false;
	UFSLFile* File = nullptr;
	UFSLBPLibrary::ReadFile(Folder(), TEXT("photo.tar.gz"), bSuccess, File);
	EXPECT_TRUE(bSuccess);
	ExpectNames(File, Root.string(), "photo.tar.gz", "gz");

	for (const char* Name : {"dir.txt", "missing.txt"})
	{
		// Starts with the object from the successful read above; a failed read must leave that
		// pointer as it is.
		UFSLFile* Untouched = File;
		UFSLBPLibrary::ReadFile(Folder(), FromUtf8(Name), bSuccess, Untouched);
		EXPECT_FALSE(bSuccess) << Name;
		EXPECT_EQ(Untouched, File) << Name;
	}
}

TEST_F(FSLFileOperations, CopyCopiesEveryByteAndNamesTheDestination)
{
	std::string Bytes(3 << 20, '\0');
	for (size_t Index = 0; Index < Bytes.size(); ++Index)
	{
		// The pattern makes misplaced blocks visible. Index * 7 alone repeats every 256 bytes, and
		// the added Index / 4099 shifts it as the file goes on: byte 3 is 21, while byte 4099,
		// which would otherwise also be 21, is 22.
		Bytes[Index] = static_cast<char>(Index * 7 + Index / 4099);
	}
	WriteRaw("src.bin", Bytes);
	WriteRaw("dst/old.bin", "previous content");

	for (const char* Destination : {"dst/new.bin", "dst/old.bin"})
	{
		bool bSuccess = false;
		UFSLFile* Copied = nullptr;
		UFSLBPLibrary::CopyFileObject(ObjectFor("src.bin"), PathIn(Destination), bSuccess, Copied);
		EXPECT_TRUE(bSuccess) << Destination;
		// Comparing inside EXPECT_TRUE keeps a failure from printing two strings of 3 MiB each.
		EXPECT_TRUE(ReadRaw(Destination) == Bytes) << Destination;
		// Dropping the first four characters removes "dst/", so "dst/new.bin" leaves the name
		// "new.bin".
		ExpectNames(Copied, FolderSlash() + "dst/", std::string(Destination).substr(4), "bin");
	}
	// Only new.bin and old.bin may be there; a leftover working file would make it three.
	EXPECT_EQ(UFSLBPLibrary::GetDirectoryContent(PathIn("dst"), true, true).Num(), 2) << "no temporary file is left behind";
}

TEST_F(FSLFileOperations, CopyOfAnEmptyFileSucceeds)
{
	WriteRaw("empty", "");
	bool bSuccess = false;
	UFSLFile* Copied = nullptr;
	UFSLBPLibrary::CopyFileObject(ObjectFor("empty"), PathIn("copy"), bSuccess, Copied);
	EXPECT_TRUE(bSuccess);
	EXPECT_TRUE(IsFile("copy"));
	EXPECT_NE(Copied, nullptr);
}

TEST_F(FSLFileOperations, CopyReadsAFileThatReportsNoSizeToItsEnd)
{
	bool bSuccess = false;
	UFSLFile* Copied = nullptr;
	// Linux reports a size of zero for this file and produces its text while it is read, so a copy
	// that trusted the size would come out empty.
	UFSLBPLibrary::CopyFileObject(UFSLFile::MakeFileObject(TEXT("/proc/self"), TEXT("status")), PathIn("status"), bSuccess, Copied);
	EXPECT_TRUE(bSuccess);
	EXPECT_NE(ReadRaw("status").find("Name:"), std::string::npos);
}

TEST_F(FSLFileOperations, CopyWithoutSeparatorWritesIntoTheCurrentDirectory)
{
	WriteRaw("src.txt", "s");
	// A bare file name resolves against the process's current directory, so that has to be Root
	// while the copy runs.
	FScopedCurrentDirectory InFolder(Root);
	bool bSuccess = false;
	UFSLFile* Copied = nullptr;
	UFSLBPLibrary::CopyFileObject(ObjectFor("src.txt"), TEXT("b.txt"), bSuccess, Copied);
	EXPECT_TRUE(bSuccess);
	EXPECT_EQ(ReadRaw("b.txt"), "s");
	ExpectNames(Copied, "", "b.txt", "txt");
	// Joining an empty directory with a name still inserts the slash.
	EXPECT_EQ(ToUtf8(Copied->GetFullPath()), "/b.txt");
}

TEST_F(FSLFileOperations, FailedCopyHandsOutNothingAndKeepsTheDestination)
{
	WriteRaw("src.txt", "source");
	WriteRaw("dst.txt", "destination");
	MakeFolder("folder");
	// Both links reach the bytes of src.txt under another name, so comparing path texts can't tell
	// that source and destination are the same file. Opening either one for writing with
	// truncation would empty the source.
	symlink(Native("src.txt").c_str(), Native("link-to-src").c_str());
	link(Native("src.txt").c_str(), Native("hard-link-to-src").c_str());
	struct FCase
	{
		const char* Label;
		const char* Source;
		const char* Destination;
	};
	const FCase Cases[] = {
	    {"missing source", "missing.txt", "dst.txt"},
	    {"source is a folder", "folder", "dst.txt"},
	    {"destination is the source", "src.txt", "src.txt"},
	    {"destination is a link to the source", "src.txt", "link-to-src"},
	    {"destination is a hard link of the source", "src.txt", "hard-link-to-src"},
	    {"destination in a missing folder", "src.txt", "missing/dst.txt"},
	    {"destination is a folder", "src.txt", "folder"},
	};
	for (const FCase& Case : Cases)
	{
		bool bSuccess = true;
		UFSLFile* Copied = nullptr;
		UFSLBPLibrary::CopyFileObject(ObjectFor(Case.Source), PathIn(Case.Destination), bSuccess, Copied);
		EXPECT_FALSE(bSuccess) << Case.Label;
		EXPECT_EQ(Copied, nullptr) << Case.Label;
		EXPECT_EQ(ReadRaw("src.txt"), "source") << Case.Label;
		EXPECT_EQ(ReadRaw("dst.txt"), "destination") << Case.Label;
	}
	EXPECT_FALSE(Exists("missing"));
	EXPECT_TRUE(IsFolder("folder"));
	// The five entries are src.txt, dst.txt, folder and the two links.
	EXPECT_EQ(UFSLBPLibrary::GetDirectoryContent(Folder(), true, true).Num(), 5) << "no temporary file is left behind";

	bool bSuccess = true;
	UFSLFile* Copied = nullptr;
	UFSLBPLibrary::CopyFileObject(nullptr, PathIn("dst.txt"), bSuccess, Copied);
	EXPECT_FALSE(bSuccess);
	EXPECT_EQ(Copied, nullptr);
}

TEST_F(FSLFileOperations, DeleteReportsWhetherNoFileIsLeft)
{
	WriteRaw("a.txt", "a");
	UFSLFile* File = ObjectFor("a.txt");
	bool bSuccess = false;
	UFSLBPLibrary::DeleteFileObject(File, bSuccess);
	EXPECT_TRUE(bSuccess);
	EXPECT_FALSE(Exists("a.txt"));
	// Deleting changes the disk but not the object, which keeps its names.
	ExpectNames(File, Root.string() + "/", "a.txt", "txt");

	// Success means that no file is at the path afterwards, so a file that never existed counts as
	// success too.
	UFSLBPLibrary::DeleteFileObject(ObjectFor("never-created.txt"), bSuccess);
	EXPECT_TRUE(bSuccess);

	UFSLBPLibrary::DeleteFileObject(nullptr, bSuccess);
	EXPECT_FALSE(bSuccess);
}

TEST_F(FSLFileOperations, DeleteNeverRemovesAFolder)
{
	MakeFolder("empty.dir");
	bool bSuccess = false;
	UFSLBPLibrary::DeleteFileObject(ObjectFor("empty.dir"), bSuccess);
	EXPECT_TRUE(bSuccess) << "no file is there";
	EXPECT_TRUE(IsFolder("empty.dir"));
}

TEST_F(FSLFileOperations, MoveRepointsTheObjectOnlyWhenTheFileMoved)
{
	WriteRaw("a.txt", "a");
	UFSLFile* File = ObjectFor("a.txt");
	bool bSuccess = false;
	// The dot in the folder name checks that the later extension comes from "b.md". The folder
	// doesn't exist yet, and the move must neither create it nor change the object's names.
	UFSLBPLibrary::MoveFileObject(File, PathIn("sub.dir/b.md"), bSuccess);
	EXPECT_FALSE(bSuccess) << "missing folder";
	ExpectNames(File, FolderSlash(), "a.txt", "txt");

	MakeFolder("sub.dir");
	UFSLBPLibrary::MoveFileObject(File, PathIn("sub.dir/b.md"), bSuccess);
	EXPECT_TRUE(bSuccess);
	ExpectNames(File, FolderSlash() + "sub.dir/", "b.md", "md");
	EXPECT_EQ(ReadRaw("sub.dir/b.md"), "a");
	EXPECT_FALSE(Exists("a.txt"));

	UFSLBPLibrary::MoveFileObject(nullptr, PathIn("x"), bSuccess);
	EXPECT_FALSE(bSuccess);
}

TEST_F(FSLFileOperations, MoveNeverReplacesOrFakesADestination)
{
	WriteRaw("a.txt", "a");
	WriteRaw("taken.txt", "taken");
	MakeFolder("folder");
	struct FCase
	{
		const char* Label;
		const char* Source;
		const char* Destination;
	};
	// The second row guards against judging a move by its destination: taken.txt is there
	// afterwards although nothing was moved.
	const FCase Cases[] = {
	    {"destination holds a file", "a.txt", "taken.txt"},
	    {"missing source onto an existing file", "missing.txt", "taken.txt"},
	    {"source is a folder", "folder", "moved-folder"},
	    {"destination is the source", "a.txt", "a.txt"},
	};
	for (const FCase& Case : Cases)
	{
		UFSLFile* File = ObjectFor(Case.Source);
		bool bSuccess = true;
		UFSLBPLibrary::MoveFileObject(File, PathIn(Case.Destination), bSuccess);
		EXPECT_FALSE(bSuccess) << Case.Label;
		EXPECT_EQ(ToUtf8(File->GetName()), Case.Source) << Case.Label;
		EXPECT_EQ(ReadRaw("a.txt"), "a") << Case.Label;
		EXPECT_EQ(ReadRaw("taken.txt"), "taken") << Case.Label;
	}
	EXPECT_TRUE(IsFolder("folder"));
	EXPECT_FALSE(Exists("moved-folder"));
}

TEST_F(FSLFileOperations, RenameKeepsTheFolderAndAddsTheOldExtensionToANameWithoutDot)
{
	struct FCase
	{
		const char* Old;
		const char* NewName;
		const char* Expected;
	};
	// A new name containing a dot is taken whole, otherwise a dot and the old extension are added.
	// README has no dot, so its whole name counts as its extension and NOTES becomes NOTES.README.
	const FCase Cases[] = {
	    {"a.txt", "notes", "notes.txt"},
	    {"a.txt", "b.md", "b.md"},
	    {"a.txt", "2024.notes", "2024.notes"},
	    {"README", "NOTES", "NOTES.README"},
	};
	for (const FCase& Case : Cases)
	{
		// The file's content is its old name, so reading the new path proves which file arrived
		// there.
		WriteRaw(Case.Old, Case.Old);
		UFSLFile* File = UFSLFile::MakeFileObject(Folder(), FromUtf8(Case.Old));
		bool bSuccess = false;
		UFSLBPLibrary::RenameFileObject(File, FromUtf8(Case.NewName), bSuccess);
		EXPECT_TRUE(bSuccess) << Case.NewName;
		EXPECT_EQ(ReadRaw(Case.Expected), Case.Old) << Case.NewName;
		EXPECT_FALSE(Exists(Case.Old)) << Case.NewName;
		EXPECT_EQ(ToUtf8(File->GetFullPath()), Native(Case.Expected)) << Case.NewName;
		std::filesystem::remove(Native(Case.Expected));
	}

	bool bSuccess = true;
	UFSLBPLibrary::RenameFileObject(nullptr, TEXT("x.txt"), bSuccess);
	EXPECT_FALSE(bSuccess);
}

TEST_F(FSLFileOperations, PathsWithAnyCharactersReachTheirFile)
{
	// The names hold UTF-8 sequences of two, three and four bytes, so a conversion that loses any
	// of these lengths misses the file.
	for (const char* Name : {"caf\xc3\xa9.txt", "\xe6\x97\xa5\xe6\x9c\xac.txt", "\xf0\x9f\x98\x80.txt"})
	{
		const std::string Moved = std::string("moved-") + Name;
		WriteRaw(Name, "12345");
		UFSLFile* File = UFSLFile::MakeFileObject(Folder(), FromUtf8(Name));
		EXPECT_FLOAT_EQ(File->GetSizeInBytes(), 5.0f) << Name;
		// A megabyte is counted as a million bytes, so 5 bytes give 0.000005.
		EXPECT_FLOAT_EQ(File->GetSizeInMegaBytes(), 5.0f * 0.000001f) << Name;

		bool bSuccess = false;
		UFSLBPLibrary::MoveFileObject(File, PathIn(Moved), bSuccess);
		EXPECT_TRUE(bSuccess) << Name;
		EXPECT_EQ(ReadRaw(Moved), "12345") << Name;

		// The move repointed File, so this deletes the moved file.
		UFSLBPLibrary::DeleteFileObject(File, bSuccess);
		EXPECT_TRUE(bSuccess) << Name;
		EXPECT_FALSE(Exists(Moved)) << Name;
	}
}

TEST_F(FSLFileOperations, PathsThatCannotReachTheSystemUnchangedReachNoFile)
{
	WriteRaw("a.txt", "a");
	// "a.txt", a zero, "x": cut at the zero it would name a.txt.
	FString WithZero = TEXT("a.txt?x");
	// Index 5 is the "?" right after "a.txt". An FString carries its own length, so the zero
	// becomes part of the name instead of ending it.
	WithZero[5] = 0;
	FString LoneSurrogate = TEXT("a?");
	// Half of a surrogate pair has no valid UTF-8 form, so converting it would have to drop or
	// replace it and so name some other file.
	LoneSurrogate[1] = 0xD800;
	const FString Names[] = {WithZero, LoneSurrogate};
	for (const FString& Name : Names)
	{
		EXPECT_FALSE(UFSLBPLibrary::FileExists(Folder(), Name));
		UFSLFile* File = UFSLFile::MakeFileObject(Folder(), Name);
		bool bSuccess = false;
		UFSLBPLibrary::DeleteFileObject(File, bSuccess);
		EXPECT_TRUE(File->GetBytes().IsEmpty());
		// A size of -1 stands for a file that can't be reached, which keeps it apart from an empty
		// one.
		EXPECT_FLOAT_EQ(File->GetSizeInBytes(), -1.0f);
		EXPECT_FALSE(File->WriteBytes({1, 2}));
		EXPECT_FALSE(UFSLBPLibrary::DirectoryExists(Folder() + TEXT("/") + Name));
		EXPECT_EQ(ReadRaw("a.txt"), "a");
	}
}
