/*
 * Checks that binary archives return what was written and reject damaged input. Both tests use one
 * file in the fixture's environment: the first writes it through an archive and loads it back, the
 * second fills it with raw bytes and expects an error. Values carry no tags, so loading must
 * follow the order of saving.
 */
#include "CoreMinimal.h"
#include "HAL/FileManager.h"
#include "Misc/EngineTestEnvironment.h"
#include "Serialization/Archive.h"
#include "TestFileUtilities.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
	class ArchiveTests : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ASSERT_TRUE(Environment.IsValid());
			File = Environment.GetRootDir() + TEXT("archive.bin");
		}

		std::unique_ptr<FArchive> Reader()
		{
			return std::unique_ptr<FArchive>(IFileManager::Get().CreateFileReader(*File));
		}

		FEngineTestEnvironment Environment;
		FString File;
	};
}

TEST_F(ArchiveTests, ValuesWrittenByAFileWriterLoadBackFromAFileReader)
{
	uint8 Byte = 0xAB;
	int32 Int = -123456;
	int64 Long = 0x123456789ALL;
	float Float = 0.1f;
	double Double = -2.5;
	bool bFlag = true;
	FString Narrow(TEXT("caf\u00e9"));
	// Neither character fits in one byte, and the second needs two 16-bit units, so this text
	// exercises the wide form.
	FString Wide(TEXT("\u20ac \U0001F600"));
	FString Empty;
	TArray<int32> Numbers;
	Numbers.Add(1);
	Numbers.Add(-2);
	TArray<FString> Texts;
	Texts.Add(Narrow);
	Texts.Add(Wide);
	{
		// The numbers take 1 + 4 + 8 + 4 + 8 = 25 bytes and the bool 4, so Narrow starts at offset
		// 29. Its stored length is 5 because the terminator counts. The inner scope destroys the
		// writer before the file is read.
		std::unique_ptr<FArchive> Writer(IFileManager::Get().CreateFileWriter(*File));
		ASSERT_TRUE(Writer);
		EXPECT_TRUE(Writer->IsSaving());
		*Writer << Byte << Int << Long << Float << Double << bFlag << Narrow << Wide << Empty << Numbers << Texts;
		EXPECT_TRUE(Writer->Close());
	}
	// The narrow text takes one byte per unit, the wide one two.
	EXPECT_EQ(TestFiles::ReadBytes(File).substr(29, 9), std::string("\x05\0\0\0caf\xE9\0", 9));

	std::unique_ptr<FArchive> Loader = Reader();
	ASSERT_TRUE(Loader);
	EXPECT_TRUE(Loader->IsLoading());
	uint8 LoadedByte = 0;
	int32 LoadedInt = 0;
	int64 LoadedLong = 0;
	float LoadedFloat = 0;
	double LoadedDouble = 0;
	bool bLoadedFlag = false;
	// LoadedEmpty starts with text so that the test can tell a loaded empty string from one left
	// untouched.
	FString LoadedNarrow, LoadedWide, LoadedEmpty(TEXT("stale"));
	TArray<int32> LoadedNumbers;
	TArray<FString> LoadedTexts;
	*Loader << LoadedByte << LoadedInt << LoadedLong << LoadedFloat << LoadedDouble << bLoadedFlag << LoadedNarrow << LoadedWide << LoadedEmpty << LoadedNumbers << LoadedTexts;
	EXPECT_FALSE(Loader->IsError());
	// Reaching the end exactly shows that loading consumed as many bytes as saving produced.
	EXPECT_TRUE(Loader->AtEnd());
	EXPECT_EQ(LoadedByte, Byte);
	EXPECT_EQ(LoadedInt, Int);
	EXPECT_EQ(LoadedLong, Long);
	EXPECT_EQ(LoadedFloat, Float);
	EXPECT_EQ(LoadedDouble, Double);
	EXPECT_TRUE(bLoadedFlag);
	EXPECT_TRUE(LoadedNarrow.Equals(Narrow, ESearchCase::CaseSensitive));
	EXPECT_TRUE(LoadedWide.Equals(Wide, ESearchCase::CaseSensitive));
	EXPECT_TRUE(LoadedEmpty.IsEmpty());
	// A fatal assertion, because the next line indexes the array.
	ASSERT_EQ(LoadedNumbers.Num(), 2);
	EXPECT_EQ(LoadedNumbers[1], -2);
	ASSERT_EQ(LoadedTexts.Num(), 2);
	EXPECT_TRUE(LoadedTexts[1].Equals(Wide, ESearchCase::CaseSensitive));
}

TEST_F(ArchiveTests, LoadingNeverTrustsALengthOrReadsPastTheEnd)
{
	struct FCase
	{
		// Built with an explicit length, since a zero byte would otherwise end the text. Literals
		// are split where a following letter would be read as part of the hex escape.
		std::string Bytes;
		int32 Kind;
	};
	// Kind 0: a text, 1: an array of integers, 2: a bool, 3: an integer.
	const FCase Cases[] = {
	    {std::string("\xFF\xFF\xFF\x7F"
	                 "abc",
	                 7),
	     0},
	    {std::string("\x00\x00\x00\x80", 4), 0},
	    {std::string("\xF0\xFF\xFF\xFF"
	                 "a\0",
	                 6),
	     0},
	    {std::string("\xFF\xFF\xFF\x7F\x01\x00\x00\x00", 8), 1},
	    {std::string("\xFF\xFF\xFF\xFF", 4), 1},
	    {std::string("\x02\x00\x00\x00", 4), 2},
	    {std::string("\x01\x02", 2), 3},
	};
	// Lengths are little-endian: the first text claims 2147483647 units with three bytes left, the
	// second has the smallest int32, which cannot be negated, and the third has -16. The arrays
	// claim 2147483647 and -1 elements, the bool holds 2, and the integer has two of its four
	// bytes.
	for (const FCase& Case : Cases)
	{
		TestFiles::WriteBytes(File, Case.Bytes);
		// Destroyed at the end of each pass, before the next case rewrites the same file.
		std::unique_ptr<FArchive> Loader = Reader();
		ASSERT_TRUE(Loader);
		FString Text(TEXT("stale"));
		TArray<int32> Numbers;
		bool bFlag = false;
		int32 Number = 7;
		switch (Case.Kind)
		{
			case 0:
				*Loader << Text;
				break;
			case 1:
				*Loader << Numbers;
				break;
			case 2:
				*Loader << bFlag;
				break;
			default:
				*Loader << Number;
				break;
		}
		EXPECT_TRUE(Loader->IsError()) << "kind " << Case.Kind;
		EXPECT_TRUE(Text.IsEmpty() || Case.Kind != 0);
		EXPECT_EQ(Numbers.Num(), 0);
		// A failed integer load must give zero, not the old 7 or a half-read 0x0201. For other
		// kinds Number is never loaded and keeps its 7.
		EXPECT_EQ(Number, Case.Kind == 3 ? 0 : 7);
		// Close must still report the earlier loading error.
		EXPECT_FALSE(Loader->Close());
	}
	// A missing file yields no archive at all, rather than one in an error state.
	EXPECT_EQ(IFileManager::Get().CreateFileReader(*(File + TEXT(".missing"))), nullptr);
}
