/*
 * Checks how UFSLFile names a file and how it reads, appends to, overwrites and measures it. Files
 * are prepared and read back as raw bytes through the test helpers, so encodings and line breaks
 * are compared exactly, apart from the library's own conversions. The failure tests also look for
 * unchanged old content and for leftover files in the folder.
 */
#include "FSLBPLibrary.h"
#include "FSLFile.h"
#include "FSLFullDisk.h"
#include "FSLTestSupport.h"
#include "UObject/Package.h"

#include <vector>

namespace
{
	// Keeps the order of the lines, since a reordered file must fail the comparison.
	std::vector<std::string> Utf8Lines(const TArray<FString>& Lines)
	{
		std::vector<std::string> Result;
		for (const FString& Line : Lines)
		{
			Result.push_back(ToUtf8(Line));
		}
		return Result;
	}

	using FStrings = std::vector<std::string>;
}

class FSLFileContent : public FFSLDiskTest
{
protected:
	// Makes a new object for each call, so a check cannot pass on something an earlier object
	// remembered.
	UFSLFile* FileNamed(std::string_view Name) const
	{
		return UFSLFile::MakeFileObject(Folder(), FromUtf8(Name));
	}
};

// Needs no disk fixture: naming a file does not require that it exists.
TEST(FSLFileObject, NamesItsPathByTheJoinAndItsExtensionByTheExtensionRule)
{
	struct FCase
	{
		const char* Directory;
		const char* Name;
		const char* Extension;
		const char* FullPath;
	};
	// Only the last dot counts, and a name without one is its own extension. An empty directory
	// still gets a "/" in front of the name, while one that already ends in a separator gets no
	// second.
	const FCase Cases[] = {
	    {"C:/a", "photo.tar.gz", "gz", "C:/a/photo.tar.gz"},
	    {"C:/a", "README", "README", "C:/a/README"},
	    {"C:/a", "name.", "", "C:/a/name."},
	    {"", "x.txt", "txt", "/x.txt"},
	    {"C:/a/", "x.txt", "txt", "C:/a/x.txt"},
	};
	for (const FCase& Case : Cases)
	{
		UFSLFile* File = UFSLFile::MakeFileObject(FromUtf8(Case.Directory), FromUtf8(Case.Name));
		ASSERT_NE(File, nullptr);
		EXPECT_EQ(File->GetOuter(), static_cast<UObject*>(GetTransientPackage()));
		EXPECT_EQ(ToUtf8(File->GetDirectory()), Case.Directory);
		EXPECT_EQ(ToUtf8(File->GetName()), Case.Name);
		EXPECT_EQ(ToUtf8(File->GetExtension()), Case.Extension) << Case.Name;
		EXPECT_EQ(ToUtf8(File->GetFullPath()), Case.FullPath);
	}
	// Equal names still give two separate objects; nothing is shared or reused between calls.
	EXPECT_NE(UFSLFile::MakeFileObject(TEXT("d"), TEXT("n")), UFSLFile::MakeFileObject(TEXT("d"), TEXT("n")));
}

TEST_F(FSLFileContent, GetBytesReadsTheWholeFile)
{
	// The length is given because the first byte is zero, which would otherwise end the text at
	// once.
	const std::string Bytes("\0\x01\xff\r\n\x7f", 6);
	WriteRaw("bytes.bin", Bytes);
	const TArray<uint8> Read = FileNamed("bytes.bin")->GetBytes();
	EXPECT_EQ(std::string(reinterpret_cast<const char*>(Read.GetData()), Read.Num()), Bytes);
	EXPECT_TRUE(FileNamed("missing.bin")->GetBytes().IsEmpty());
}

TEST_F(FSLFileContent, GetSingleStringDecodesByByteOrderMark)
{
	struct FCase
	{
		const char* Label;
		std::string Bytes;
		const char* Text;
	};
	// The mark picks the decoding and is dropped from the text; without one the bytes are read as
	// UTF-8. The same letter arrives as E9 00 or 00 E9 and must come back as C3 A9 both times.
	// Line breaks stay untouched here.
	const FCase Cases[] = {
	    {"UTF-8", "caf\xc3\xa9\r\nx", "caf\xc3\xa9\r\nx"},
	    {"UTF-8 with mark", "\xef\xbb\xbf"
	                        "abc",
	     "abc"},
	    {"UTF-16 LE", std::string("\xff\xfe"
	                              "a\0\xe9\0",
	                              6),
	     "a\xc3\xa9"},
	    {"UTF-16 BE", std::string("\xfe\xff\0a\0\xe9", 6), "a\xc3\xa9"},
	    {"empty", "", ""},
	};
	for (const FCase& Case : Cases)
	{
		WriteRaw("text.txt", Case.Bytes);
		EXPECT_EQ(ToUtf8(FileNamed("text.txt")->GetSingleString()), Case.Text) << Case.Label;
	}
	// A missing file gives the same empty text as an empty file, so the result alone cannot tell
	// them apart.
	EXPECT_TRUE(FileNamed("missing.txt")->GetSingleString().IsEmpty());
}

TEST_F(FSLFileContent, GetStringsSplitsAtEveryKindOfLineBreak)
{
	struct FCase
	{
		const char* Label;
		std::string Bytes;
		FStrings Lines;
	};
	// A final break ends its line and does not open another, so "a\nb\n" and "a\nb" both give two
	// lines. A lone "\n" is one empty line, whereas an empty file has none. CR LF counts as one
	// break.
	const FCase Cases[] = {
	    {"empty line between breaks", "a\n\nb\n", {"a", "", "b"}},
	    {"lone CR", "a\rb", {"a", "b"}},
	    {"CR LF", "a\r\nb\r\n", {"a", "b"}},
	    {"no final break", "a\nb", {"a", "b"}},
	    {"empty file", "", {}},
	    {"only a break", "\n", {""}},
	    {"UTF-8 lines", "caf\xc3\xa9\n\xe6\x97\xa5", {"caf\xc3\xa9", "\xe6\x97\xa5"}},
	    {"UTF-16 LE lines", std::string("\xff\xfe"
	                                    "a\0\r\0\n\0\xe9\0",
	                                    10),
	     {"a", "\xc3\xa9"}},
	};
	for (const FCase& Case : Cases)
	{
		WriteRaw("lines.txt", Case.Bytes);
		EXPECT_EQ(Utf8Lines(FileNamed("lines.txt")->GetStrings()), Case.Lines) << Case.Label;
	}
	EXPECT_TRUE(FileNamed("missing.txt")->GetStrings().IsEmpty());
}

TEST_F(FSLFileContent, AppendStringRewritesEveryLineWithCrLf)
{
	struct FCase
	{
		const char* Label;
		std::string Before;
		const char* Line;
		std::string After;
	};
	// Appending reads the lines, adds the new one and writes the file again, so old breaks become
	// CR LF. A break inside the new line is left as it is. The encoding follows the whole text:
	// ASCII goes out as single bytes, anything above 127 as marked UTF-16. In the first such case
	// that is 2 bytes of mark plus 9 units of 2 bytes, 20 in all.
	const FCase Cases[] = {
	    {"no final break", "a\nb", "c", "a\r\nb\r\nc\r\n"},
	    {"mixed breaks", "a\rb\r\n\n", "c", "a\r\nb\r\n\r\nc\r\n"},
	    {"empty file", "", "c", "c\r\n"},
	    {"break inside the new line", "a\n", "b\nc", "a\r\nb\nc\r\n"},
	    {"UTF-8 above 127 comes back as UTF-16", "caf\xc3\xa9\n", "x", std::string("\xff\xfe"
	                                                                               "c\0a\0f\0\xe9\0\r\0\n\0x\0\r\0\n\0",
	                                                                               20)},
	    {"new line above 127 turns the file to UTF-16", "a\n", "\xc3\xa9", std::string("\xff\xfe"
	                                                                                   "a\0\r\0\n\0\xe9\0\r\0\n\0",
	                                                                                   14)},
	    {"ASCII UTF-16 comes back as single bytes", std::string("\xff\xfe"
	                                                            "a\0\n\0",
	                                                            6),
	     "b", "a\r\nb\r\n"},
	};
	for (const FCase& Case : Cases)
	{
		WriteRaw("log.txt", Case.Before);
		FileNamed("log.txt")->AppendString(FromUtf8(Case.Line));
		EXPECT_EQ(ReadRaw("log.txt"), Case.After) << Case.Label;
	}
}

TEST_F(FSLFileContent, AppendStringCreatesAMissingFileAndItsFolders)
{
	UFSLFile::MakeFileObject(Folder(), TEXT("new.txt"))->AppendString(TEXT("only"));
	EXPECT_EQ(ReadRaw("new.txt"), "only\r\n");
	// Both missing folder levels have to be made before the file can be written.
	UFSLFile::MakeFileObject(PathIn("missing/levels"), TEXT("new.txt"))->AppendString(TEXT("deep"));
	EXPECT_EQ(ReadRaw("missing/levels/new.txt"), "deep\r\n");
}

TEST_F(FSLFileContent, AppendStringLeavesAFileItCannotReadAlone)
{
	// Larger than the file helpers read whole; sparse, so it costs no disk.
	constexpr std::uintmax_t TooLarge = 3ull << 30;
	WriteRaw("huge.log", "first line\n");
	// 3 GiB is 3221225472 bytes, more than the 2147483647 an int32 can count. Growing the file
	// keeps its first line and adds zeros after it.
	std::filesystem::resize_file(Native("huge.log"), TooLarge);
	FileNamed("huge.log")->AppendString(TEXT("new line"));
	// If a failed read were taken for an empty file, the rewrite would leave only "new line" and
	// its CR LF.
	EXPECT_EQ(std::filesystem::file_size(Native("huge.log")), TooLarge);
	std::ifstream Stream(Native("huge.log"), std::ios::binary);
	// One byte more than is read, all zero, so the ten characters end as a C string.
	char Start[11] = {};
	Stream.read(Start, 10);
	EXPECT_STREQ(Start, "first line");
	// One entry means the refused append left no temporary file beside the log.
	EXPECT_EQ(UFSLBPLibrary::GetDirectoryContent(Folder(), true, true).Num(), 1);
}

TEST_F(FSLFileContent, FailedWritesKeepTheOldContent)
{
	const std::string Old = "first\r\nsecond\r\n";
	WriteRaw("log.txt", Old);
	{
		// The inner block ends the life of FullDisk before the file is read back below.
		FFSLFullDisk FullDisk(4);
		FileNamed("log.txt")->AppendString(TEXT("third"));
		EXPECT_FALSE(FileNamed("log.txt")->WriteBytes({1, 2, 3, 4, 5, 6, 7, 8}));
	}
	EXPECT_EQ(ReadRaw("log.txt"), Old);
	EXPECT_EQ(UFSLBPLibrary::GetDirectoryContent(Folder(), true, true).Num(), 1) << "no temporary file is left behind";
}

TEST_F(FSLFileContent, WriteBytesReplacesTheFileWithExactlyTheBytes)
{
	// Longer than the new bytes, so a write that failed to shorten the file would leave a visible
	// tail.
	WriteRaw("data.bin", "a much longer previous content");
	// Zero, CR, LF and 255 must arrive untouched: no stop at the zero and no translation of line
	// breaks.
	EXPECT_TRUE(FileNamed("data.bin")->WriteBytes({0, 13, 10, 255}));
	EXPECT_EQ(ReadRaw("data.bin"), std::string("\0\r\n\xff", 4));

	// An empty array is still a write: it succeeds and creates the folders and the file.
	EXPECT_TRUE(UFSLFile::MakeFileObject(PathIn("new/folders"), TEXT("data.bin"))->WriteBytes({}));
	EXPECT_TRUE(IsFile("new/folders/data.bin"));

	MakeFolder("folder");
	// A folder already has this name; the write must fail without replacing it.
	EXPECT_FALSE(FileNamed("folder")->WriteBytes({1}));
	EXPECT_TRUE(IsFolder("folder"));
}

TEST_F(FSLFileContent, SizesAreFloatsWithMinusOneForWhatCannotBeOpened)
{
	struct FCase
	{
		const char* Label;
		std::uintmax_t Size;
		float Bytes;
		float MegaBytes;
	};
	// A megabyte here is 1000000 bytes, so 1048576 bytes give 1.048576. 16777217 is 2^24 + 1, the
	// first whole number a float cannot hold, and comes back as 16777216.
	const FCase Cases[] = {
	    {"empty", 0, 0.0f, 0.0f},
	    {"one binary megabyte", 1048576, 1048576.0f, 1.048576f},
	    {"past float precision", 16777217, 16777216.0f, 16.777216f},
	};
	for (const FCase& Case : Cases)
	{
		WriteRaw("sized.bin", "");
		std::filesystem::resize_file(Native("sized.bin"), Case.Size);
		UFSLFile* File = FileNamed("sized.bin");
		EXPECT_EQ(File->GetSizeInBytes(), Case.Bytes) << Case.Label;
		EXPECT_FLOAT_EQ(File->GetSizeInMegaBytes(), Case.MegaBytes) << Case.Label;
	}

	MakeFolder("folder");
	// A folder counts as unopenable, like a missing file. The megabyte value is the same -1
	// divided by 1000000, so a caller should test for a negative size, not for -1.
	for (const char* Name : {"missing.bin", "folder"})
	{
		EXPECT_EQ(FileNamed(Name)->GetSizeInBytes(), -1.0f) << Name;
		EXPECT_EQ(FileNamed(Name)->GetSizeInMegaBytes(), -0.000001f) << Name;
	}
}

TEST_F(FSLFileContent, GetSoundIsAlwaysNull)
{
	// The file exists here and is missing below; both must give null.
	WriteRaw("sound.wav", "RIFF");
	EXPECT_EQ(FileNamed("sound.wav")->GetSound(), nullptr);
	EXPECT_EQ(FileNamed("missing.wav")->GetSound(), nullptr);
}
