/*
 * Checks PNG decoding against the PngSuite images in two ways: files named in a reference list
 * must match in size and pixel hash, and files whose names begin with "x" must be refused. Both
 * tests count the files they handled.
 */
#include "ImageTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
	using namespace ImageTest;

	const std::string PngSuiteDir = std::string(BREVAMIR_TESTDATA_DIR) + "/pngsuite/png";

	// Every valid file of the suite decodes to the pixels of the reference decoder (no gamma
	// applied, tRNS applied, 16-bit samples reduced to their high byte).
	TEST(PngSuite, EveryValidFileMatchesTheReferenceDecoding)
	{
		std::ifstream References(FixturePath("PngSuiteReferences.txt"));
		ASSERT_TRUE(References) << "missing reference list";
		int32 Checked = 0;
		std::string Line;
		while (std::getline(References, Line))
		{
			std::istringstream Fields(Line);
			std::string Name;
			int32 Width = 0;
			int32 Height = 0;
			std::string Hash;
			// Each line holds a name, width, height and hash, separated by blanks.
			Fields >> Name >> Width >> Height >> Hash;
			const std::optional<FDecoded> Image = Decode(ECodec::Png, ReadFile(PngSuiteDir + "/" + Name));
			ASSERT_TRUE(Image.has_value()) << Name;
			EXPECT_EQ(Image->Width, Width) << Name;
			EXPECT_EQ(Image->Height, Height) << Name;
			char Actual[17];
			std::snprintf(Actual, sizeof(Actual), "%016llx", (unsigned long long)Fnv1a64(Image->Bgra.data(), Image->Bgra.size()));
			EXPECT_EQ(Hash, Actual) << Name;
			++Checked;
		}
		// Guards against a shortened list, which would otherwise pass with fewer files checked.
		EXPECT_EQ(Checked, 161);
	}

	TEST(PngSuite, EveryCorruptFileIsRefused)
	{
		int32 Checked = 0;
		for (const std::filesystem::directory_entry& Entry : std::filesystem::directory_iterator(PngSuiteDir))
		{
			const std::string Name = Entry.path().filename().string();
			// In this suite a leading "x" marks a deliberately corrupt file.
			if (Name.front() != 'x')
			{
				continue;
			}
			EXPECT_FALSE(Decode(ECodec::Png, ReadFile(Entry.path().string())).has_value()) << Name;
			++Checked;
		}
		// An empty folder would pass without this count.
		EXPECT_EQ(Checked, 14);
	}
}
