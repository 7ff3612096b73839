/*
 * Checks loading and saving of whole files, down to the exact bytes: text encodings, line breaks,
 * missing folders, write flags and failures in the middle of a save. Each test gets its own work
 * folder from the fixture, writes or reads raw bytes beside the helper under test, and compares
 * the two. For saves, FFullDiskPlatformFile is put in front of the real platform file with
 * FScopedPlatformFile. It records opens and moves and can run out of room, which shows that a save
 * goes to a temporary file and reaches the target by a rename.
 */
#include "CoreMinimal.h"
#include "HAL/FileManager.h"
#include "Misc/EngineTestEnvironment.h"
#include "Misc/Paths.h"
#include "Misc/FileHelper.h"
#include "TestFileUtilities.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace
{
	std::string S(const FString& Text)
	{
		return TestFiles::Native(Text);
	}

	// Builds text from single UTF-16 units, so that expected values, surrogate pairs included, do
	// not depend on how the source file is encoded.
	FString Units(std::initializer_list<TCHAR> Chars)
	{
		FString Result;
		for (TCHAR Char : Chars)
		{
			Result.AppendChar(Char);
		}
		return Result;
	}

	std::vector<std::string> Lines(const TArray<FString>& Array)
	{
		std::vector<std::string> Result;
		for (const FString& Line : Array)
		{
			Result.push_back(S(Line));
		}
		return Result;
	}

	// Write handles that give up after a number of bytes, as on a full disk.
	class FFullDiskPlatformFile final : public FForwardingPlatformFile
	{
	public:
		class FHandle final : public IFileHandle
		{
		public:
			// Takes over InInner, which the destructor deletes.
			FHandle(IFileHandle* InInner, int64 InRoom)
			    : Inner(InInner), Room(InRoom)
			{
			}
			~FHandle() override { delete Inner; }
			int64 Tell() override { return Inner->Tell(); }
			bool Seek(int64 NewPosition) override { return Inner->Seek(NewPosition); }
			bool SeekFromEnd(int64 NewPositionRelativeToEnd) override { return Inner->SeekFromEnd(NewPositionRelativeToEnd); }
			bool Read(uint8* Destination, int64 BytesToRead) override { return Inner->Read(Destination, BytesToRead); }
			// Writes as much as fits and then reports failure, so part of the data does reach the
			// disk. With room for 100 bytes, a write of 300 stores 100, leaves Room at 0 and
			// returns false.
			bool Write(const uint8* Source, int64 BytesToWrite) override
			{
				const int64 Fits = BytesToWrite < Room ? BytesToWrite : Room;
				Inner->Write(Source, Fits);
				Room -= Fits;
				return Fits == BytesToWrite;
			}
			bool Flush(const bool bFullFlush) override { return Inner->Flush(bFullFlush); }
			bool Truncate(int64 NewSize) override { return Inner->Truncate(NewSize); }

		private:
			IFileHandle* Inner;
			int64 Room;
		};

		// The path is noted even if opening fails. Room is copied into the handle, so each opened
		// file starts with the full amount, and a later change to Room affects just the files
		// opened after it.
		IFileHandle* OpenWrite(const TCHAR* Filename, bool bAppend, bool bAllowRead) override
		{
			Opened.push_back(S(FString(Filename)));
			IFileHandle* Inner = Lower->OpenWrite(Filename, bAppend, bAllowRead);
			return Inner ? new FHandle(Inner, Room) : nullptr;
		}

		bool MoveFile(const TCHAR* To, const TCHAR* From) override
		{
			// Stored as target first and source second, in the order of the parameters.
			Moves.push_back({S(FString(To)), S(FString(From))});
			return Lower->MoveFile(To, From);
		}

		// With the default of 0 no byte can be written, so a test that only wants the records must
		// raise it first.
		int64 Room = 0;
		std::vector<std::string> Opened;
		std::vector<std::pair<std::string, std::string>> Moves;
	};

	class FileHelperTests : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The environment is a member and thus built before this runs. A failed assertion here
			// makes GoogleTest skip the test body, so no test works on a broken folder.
			ASSERT_TRUE(Environment.IsValid());
			Work = Environment.GetRootDir() + TEXT("Work/");
			IFileManager::Get().MakeDirectory(*Work, true);
		}

		FString Path(const TCHAR* Relative) const
		{
			return Work + Relative;
		}

		// A directory iterator gives entries in no fixed order. Compare the count or a single
		// entry, or sort the result first.
		std::vector<std::string> FolderEntries(const FString& Folder) const
		{
			std::vector<std::string> Names;
			for (const auto& Entry : std::filesystem::directory_iterator(S(Folder)))
			{
				Names.push_back(Entry.path().filename().string());
			}
			return Names;
		}

		FEngineTestEnvironment Environment;
		FString Work;
	};
}

TEST_F(FileHelperTests, LoadFileToStringDetectsTheByteOrderMark)
{
	struct FCase
	{
		std::string Bytes;
		FString Expected;
	};
	// Texts with zero bytes give their length, as the string would otherwise end at the first
	// zero. Literals are split after a mark because a hex escape takes in any hex digits that
	// follow, so \xFE and a letter a would merge. The cases cover both UTF-16 byte orders and
	// UTF-8 with and without a mark. Line breaks are kept as they are, and a four-byte UTF-8
	// character becomes two UTF-16 units.
	const FCase Cases[] = {
	    {std::string("\xFF\xFE"
	                 "a\0\xE9\0",
	                 6),
	     Units({TEXT('a'), 0xE9})},
	    {std::string("\xFE\xFF\0a\x20\xAC", 6), Units({TEXT('a'), 0x20AC})},
	    {"\xEF\xBB\xBF"
	     "caf\xC3\xA9",
	     Units({TEXT('c'), TEXT('a'), TEXT('f'), 0xE9})},
	    {"caf\xC3\xA9\r\nx\n", Units({TEXT('c'), TEXT('a'), TEXT('f'), 0xE9, TEXT('\r'), TEXT('\n'), TEXT('x'), TEXT('\n')})},
	    // A mark with an odd length is no UTF-16: the bytes are read as UTF-8, where FF and FE are invalid.
	    {"\xFF\xFE"
	     "a",
	     Units({0xFFFD, 0xFFFD, TEXT('a')})},
	    {"\xF0\x9F\x98\x80", Units({0xD83D, 0xDE00})},
	    {"", FString()},
	};
	int32 Index = 0;
	for (const FCase& Case : Cases)
	{
		// Each case gets its own file. Index has already moved on when the messages below are
		// built, so they subtract one.
		const FString File = Path(TEXT("text")) + FString::FromInt(Index++);
		TestFiles::WriteBytes(File, Case.Bytes);
		// Old content must be replaced, which matters most for the empty file, where nothing would
		// overwrite it.
		FString Loaded(TEXT("stale"));
		ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *File));
		EXPECT_TRUE(Loaded.Equals(Case.Expected, ESearchCase::CaseSensitive)) << "case " << Index - 1 << ": " << S(Loaded);
	}
}

TEST_F(FileHelperTests, LoadFileToStringArraySplitsAtEveryKindOfLineBreak)
{
	struct FCase
	{
		std::string Bytes;
		std::vector<std::string> Expected;
	};
	// A carriage return, a line feed or the pair of them ends a line, and the pair counts once: a,
	// CR, CR LF, b holds a, an empty line and b. A break at the end of the file starts no further
	// line, so a lone line feed is one empty line and an empty file has none.
	const FCase Cases[] = {
	    {"a\n\nb\n", {"a", "", "b"}},
	    {"a\rb", {"a", "b"}},
	    {"a\r\n", {"a"}},
	    {"a\r\r\nb", {"a", "", "b"}},
	    {"\n", {""}},
	    {"", {}},
	    {"last line without break", {"last line without break"}},
	    {"\xEF\xBB\xBF"
	     "x\ny",
	     {"x", "y"}},
	    {std::string("\xFF\xFE"
	                 "x\0\r\0\n\0\xE9\0",
	                 10),
	     {"x", "\xC3\xA9"}},
	    {std::string("\xFE\xFF\0x\0\r\0y", 8), {"x", "y"}},
	    // Each line is its own UTF-8 text: a broken sequence stays inside its line.
	    {"ok\n\xC3\nok", {"ok", "\xEF\xBF\xBD", "ok"}},
	};
	int32 Index = 0;
	for (const FCase& Case : Cases)
	{
		const FString File = Path(TEXT("lines")) + FString::FromInt(Index++);
		TestFiles::WriteBytes(File, Case.Bytes);
		TArray<FString> Loaded;
		// The stale entry would show up as an extra first line if loading appended to the array.
		Loaded.Add(FString(TEXT("stale")));
		ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Loaded, *File));
		EXPECT_EQ(Lines(Loaded), Case.Expected) << "case " << Index - 1;
	}
}

TEST_F(FileHelperTests, LoadsFailOnMissingFilesFoldersAndFilesTooLargeToHold)
{
	TArray<uint8> Bytes;
	FString Text;
	TArray<FString> Array;
	EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, *Path(TEXT("missing"))));
	EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *Path(TEXT("missing"))));
	EXPECT_FALSE(FFileHelper::LoadFileToStringArray(Array, *Path(TEXT("missing"))));
	// A folder exists but is no file, so opening it for loading has to fail as well.
	EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, *Work));

	// A sparse file one byte over the limit: refused before anything is allocated or read.
	const FString Huge = Path(TEXT("huge.bin"));
	TestFiles::WriteBytes(Huge, "");
	// Growing the file this way sets its size without writing the data.
	std::filesystem::resize_file(S(Huge), FFileHelper::MaxLoadFileSize + 1);
	// Gives the array some content, so that the check for 0 below proves the refusal emptied it.
	Bytes.Add(1);
	EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, *Huge));
	EXPECT_EQ(Bytes.Num(), 0);
	EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *Huge));

	TestFiles::WriteBytes(Path(TEXT("bytes.bin")), std::string("\0\x01\xFF", 3));
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, *Path(TEXT("bytes.bin"))));
	ASSERT_EQ(Bytes.Num(), 3);
	EXPECT_EQ(Bytes[2], 0xFF);
}

TEST_F(FileHelperTests, SaveStringToFileChoosesTheEncoding)
{
	using EEncoding = FFileHelper::EEncodingOptions;
	struct FCase
	{
		FString Text;
		EEncoding Encoding;
		std::string Expected;
	};
	// AutoDetect writes plain bytes as long as every character is at most 0x7F, and otherwise
	// little-endian UTF-16 with a mark. ForceUnicode writes the mark even for plain text.
	// ForceAnsi keeps 0xE9 as one byte but turns 0x100, which does not fit, into a question mark.
	// An empty string gives an empty file with no mark.
	const FCase Cases[] = {
	    {FString(TEXT("abc")), EEncoding::AutoDetect, "abc"},
	    {Units({TEXT('a'), 0x7F}), EEncoding::AutoDetect, "a\x7F"},
	    {Units({TEXT('a'), 0xE9}), EEncoding::AutoDetect, std::string("\xFF\xFE"
	                                                                  "a\0\xE9\0",
	                                                                  6)},
	    {Units({TEXT('a'), 0xE9}), EEncoding::ForceUTF8, "\xEF\xBB\xBF"
	                                                     "a\xC3\xA9"},
	    {Units({0xD83D, 0xDE00}), EEncoding::ForceUTF8WithoutBOM, "\xF0\x9F\x98\x80"},
	    {Units({TEXT('a'), 0xE9, 0x100}), EEncoding::ForceAnsi, "a\xE9?"},
	    {FString(TEXT("a")), EEncoding::ForceUnicode, std::string("\xFF\xFE"
	                                                              "a\0",
	                                                              4)},
	    {FString(), EEncoding::AutoDetect, ""},
	};
	int32 Index = 0;
	for (const FCase& Case : Cases)
	{
		const FString File = Path(TEXT("saved")) + FString::FromInt(Index++);
		ASSERT_TRUE(FFileHelper::SaveStringToFile(Case.Text, *File, Case.Encoding));
		EXPECT_EQ(TestFiles::ReadBytes(File), Case.Expected) << "case " << Index - 1;
	}
}

TEST_F(FileHelperTests, SaveStringArrayToFileEndsEveryLineWithCrLf)
{
	// Hides the helper function of the same name for the rest of this test.
	TArray<FString> Lines;
	Lines.Add(FString(TEXT("a")));
	Lines.Add(FString());
	Lines.Add(FString(TEXT("b")));
	ASSERT_TRUE(FFileHelper::SaveStringArrayToFile(Lines, *Path(TEXT("lines.txt"))));
	EXPECT_EQ(TestFiles::ReadBytes(Path(TEXT("lines.txt"))), "a\r\n\r\nb\r\n");

	// A single character beyond ASCII switches the whole file to UTF-16. The mark takes 2 bytes
	// and the 11 units take 22, hence the 24 below.
	Lines.Add(Units({0xE9}));
	ASSERT_TRUE(FFileHelper::SaveStringArrayToFile(Lines, *Path(TEXT("lines.txt"))));
	EXPECT_EQ(TestFiles::ReadBytes(Path(TEXT("lines.txt"))), std::string("\xFF\xFE"
	                                                                     "a\0\r\0\n\0\r\0\n\0b\0\r\0\n\0\xE9\0\r\0\n\0",
	                                                                     24));

	// Saving no lines still replaces the file, which ends up empty instead of keeping its old
	// content.
	ASSERT_TRUE(FFileHelper::SaveStringArrayToFile(TArray<FString>(), *Path(TEXT("lines.txt"))));
	EXPECT_EQ(TestFiles::ReadBytes(Path(TEXT("lines.txt"))), "");
}

TEST_F(FileHelperTests, SavesCreateMissingFoldersAndAppendWhenAsked)
{
	TArray<uint8> Bytes;
	Bytes.Add(1);
	Bytes.Add(2);
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(Bytes, *Path(TEXT("new/deep/bytes.bin"))));
	EXPECT_EQ(TestFiles::ReadBytes(Path(TEXT("new/deep/bytes.bin"))), "\x01\x02");

	ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(TEXT("one,")), *Path(TEXT("log.txt"))));
	// The text is added after what is there. The save before it used the default flags, which
	// replace the file.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(TEXT("two")), *Path(TEXT("log.txt")), FFileHelper::EEncodingOptions::AutoDetect, &IFileManager::Get(), FILEWRITE_Append));
	EXPECT_EQ(TestFiles::ReadBytes(Path(TEXT("log.txt"))), "one,two");

	EXPECT_FALSE(FFileHelper::SaveStringToFile(FString(TEXT("x")), *Path(TEXT("log.txt")), FFileHelper::EEncodingOptions::AutoDetect, &IFileManager::Get(), FILEWRITE_NoReplaceExisting));
	// The target is the folder made by the first save, so it cannot be replaced by a file.
	EXPECT_FALSE(FFileHelper::SaveStringToFile(FString(TEXT("x")), *Path(TEXT("new"))));
	EXPECT_EQ(TestFiles::ReadBytes(Path(TEXT("log.txt"))), "one,two");

	IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
	ASSERT_TRUE(PlatformFile.SetReadOnly(*Path(TEXT("log.txt")), true));
	// Without the special flag a read-only file is refused, although a rename over it could
	// succeed on platforms where the folder's permissions decide.
	EXPECT_FALSE(FFileHelper::SaveStringToFile(FString(TEXT("x")), *Path(TEXT("log.txt"))));
	EXPECT_EQ(TestFiles::ReadBytes(Path(TEXT("log.txt"))), "one,two");
	EXPECT_TRUE(FFileHelper::SaveStringToFile(FString(TEXT("x")), *Path(TEXT("log.txt")), FFileHelper::EEncodingOptions::AutoDetect, &IFileManager::Get(), FILEWRITE_EvenIfReadOnly));
	EXPECT_EQ(TestFiles::ReadBytes(Path(TEXT("log.txt"))), "x");
	// What remains is log.txt and the folder "new", so neither the refused nor the successful
	// saves left a temporary file.
	EXPECT_EQ(FolderEntries(Work).size(), 2u);
}

TEST_F(FileHelperTests, SaveReplacesTheFileByRenamingATemporaryFileFromTheSameFolder)
{
	TestFiles::WriteBytes(Path(TEXT("slot.sav")), "old");
	FFullDiskPlatformFile Recorder;
	// Room for 1 GiB, far more than this save needs, so the class acts purely as a recorder.
	Recorder.Room = 1 << 30;
	{
		FScopedPlatformFile Scope(Recorder);
		ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(TEXT("new")), *Path(TEXT("slot.sav"))));
	}
	EXPECT_EQ(TestFiles::ReadBytes(Path(TEXT("slot.sav"))), "new");
	ASSERT_EQ(Recorder.Opened.size(), 1u);
	// The target itself must not be opened for writing, or a crash halfway would destroy the old
	// content. The checks below tie the file that was opened to the source of the one move.
	EXPECT_NE(Recorder.Opened[0], S(Path(TEXT("slot.sav"))));
	ASSERT_EQ(Recorder.Moves.size(), 1u);
	EXPECT_EQ(Recorder.Moves[0].first, S(Path(TEXT("slot.sav"))));
	EXPECT_EQ(Recorder.Moves[0].second, Recorder.Opened[0]);
	// Staying in one folder keeps the rename within one file system, where it can replace the
	// target in a single step.
	EXPECT_EQ(S(FPaths::GetPath(TestFiles::Utf8(Recorder.Moves[0].second.c_str()))), S(FPaths::GetPath(Path(TEXT("slot.sav")))));
}

TEST_F(FileHelperTests, AFailedSaveKeepsTheOldFileAndLeavesNothingBehind)
{
	const std::string Old(200 * 1024, 'o');
	TestFiles::WriteBytes(Path(TEXT("keep/slot.sav")), Old);
	TArray<uint8> New;
	// At 300 KB against room for 100 KB, the save breaks off after part of the new data has been
	// written.
	New.Init(static_cast<uint8>('n'), 300 * 1024);

	FFullDiskPlatformFile FullDisk;
	FullDisk.Room = 100 * 1024;
	{
		FScopedPlatformFile Scope(FullDisk);
		EXPECT_FALSE(FFileHelper::SaveArrayToFile(New, *Path(TEXT("keep/slot.sav"))));
		// Picked up by the next file opened, so now even four bytes fail.
		FullDisk.Room = 0;
		EXPECT_FALSE(FFileHelper::SaveStringToFile(FString(TEXT("tiny")), *Path(TEXT("keep/slot.sav"))));
	}
	// Compared inside EXPECT_TRUE, so that a mismatch does not print 200 KB of text.
	EXPECT_TRUE(TestFiles::ReadBytes(Path(TEXT("keep/slot.sav"))) == Old);
	// The move must depend on a complete write. A move after the failed one would have put a
	// cut-off file over the old save.
	EXPECT_TRUE(FullDisk.Moves.empty());
	EXPECT_EQ(FolderEntries(Path(TEXT("keep"))), std::vector<std::string>{"slot.sav"});
}
