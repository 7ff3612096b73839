/*
 * Tests the PNG codec with the PngSuite files and with images altered in memory. The suite tests
 * compare sizes and pixel hashes with a reference list and expect the corrupt files to be refused.
 * The last test takes a small good PNG apart, changes its tail or header and decodes it again,
 * using Chunk to build valid chunks and Crc32 to keep changed ones valid.
 */
#include "ImageTestSupport.h"
#include "TestBitmaps.h"
#include "TestEncoders.h"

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
			Fields >> Name >> Width >> Height >> Hash;
			const std::optional<FDecoded> Image = Decode(EImageFormat::PNG, ReadFile(PngSuiteDir + "/" + Name));
			ASSERT_TRUE(Image.has_value()) << Name;
			EXPECT_EQ(Image->Width, Width) << Name;
			EXPECT_EQ(Image->Height, Height) << Name;
			char Actual[17];
			// 16 lower-case hex digits with leading zeros, plus the terminator, fill the 17
			// characters. The comparison is between texts, so the list must use the same form.
			std::snprintf(Actual, sizeof(Actual), "%016llx", (unsigned long long)Fnv1a64(Image->Bgra.data(), Image->Bgra.size()));
			EXPECT_EQ(Hash, Actual) << Name;
			++Checked;
		}
		// The loop passes on an empty list, so the exact count is what proves that the whole list
		// was read. It must change when lines are added or removed.
		EXPECT_EQ(Checked, 161);
	}

	TEST(PngSuite, EveryCorruptFileIsRefused)
	{
		int32 Checked = 0;
		for (const std::filesystem::directory_entry& Entry : std::filesystem::directory_iterator(PngSuiteDir))
		{
			const std::string Name = Entry.path().filename().string();
			if (Name.front() != 'x')
			{
				continue;
			}
			EXPECT_FALSE(Decode(EImageFormat::PNG, ReadFile(Entry.path().string())).has_value()) << Name;
			++Checked;
		}
		EXPECT_EQ(Checked, 14);
	}
}

namespace
{
	using namespace ImageTest;

	// Lays out a chunk as length, type, data and CRC. Type must have at least 4 characters, and
	// only the first 4 are used.
	std::vector<uint8> Chunk(const char* Type, const std::vector<uint8>& Data)
	{
		std::vector<uint8> Out;
		AppendBE32(Out, uint32(Data.size()));
		Out.insert(Out.end(), Type, Type + 4);
		Out.insert(Out.end(), Data.begin(), Data.end());
		// The CRC covers type and data but not the length, hence the start at 4.
		const uint32 Crc = Crc32(Out.data() + 4, Data.size() + 4);
		AppendBE32(Out, Crc);
		return Out;
	}

	// The chunks after the image data are read and checked too, and the limits hold before any decoding.
	TEST(PngCodec, RefusesDamageAfterTheImageAndSizesBeyondTheLimits)
	{
		const std::vector<uint8> Good = EncodePng(4, 4, std::vector<uint8>(64, 0x7F));
		ASSERT_TRUE(Decode(EImageFormat::PNG, Good).has_value());
		// IEND has no data, so it takes 12 bytes: 4 each for length, type and CRC. Body is the
		// file without it, ready for another tail.
		const std::vector<uint8> Iend(Good.end() - 12, Good.end());
		const std::vector<uint8> Body(Good.begin(), Good.end() - 12);

		auto WithTail = [&](const std::vector<uint8>& Tail)
		{
			std::vector<uint8> Out = Body;
			Out.insert(Out.end(), Tail.begin(), Tail.end());
			return Out;
		};
		std::vector<uint8> BadText = Chunk("tEXt", {'k', 0, 'v'});
		// Flips one bit of the stored CRC. This has to happen before IEND is appended, or the last
		// byte would belong to that chunk instead.
		BadText.back() ^= 1;
		std::vector<uint8> Wide = Good;
		// 16385 is 0x4001, so the width bytes become 0, 0, 0x40 and 1.
		const uint32 Width = 16385;
		Wide[16] = uint8(Width >> 24);
		Wide[17] = uint8(Width >> 16);
		Wide[18] = uint8(Width >> 8);
		Wide[19] = uint8(Width);
		// A stale checksum would be a reason for refusal by itself, so it is brought into line
		// with the new width.
		const uint32 IhdrCrc = Crc32(Wide.data() + 12, 17);
		Wide[29] = uint8(IhdrCrc >> 24);
		Wide[30] = uint8(IhdrCrc >> 16);
		Wide[31] = uint8(IhdrCrc >> 8);
		Wide[32] = uint8(IhdrCrc);

		std::vector<uint8> GoodText = Chunk("tEXt", {'k', 0, 'v'});
		GoodText.insert(GoodText.end(), Iend.begin(), Iend.end());
		// The control for the bad text chunk: it is built in the same way and differs only in the
		// CRC bit, so the refusal below comes from that bit.
		EXPECT_TRUE(Decode(EImageFormat::PNG, WithTail(GoodText)).has_value()) << "a sound text chunk after the image";

		BadText.insert(BadText.end(), Iend.begin(), Iend.end());
		const std::vector<std::pair<const char*, std::vector<uint8>>> Refused = {
			{"bad CRC in a chunk after the image", WithTail(BadText)},
			{"no IEND", Body},
			{"cut inside IEND", std::vector<uint8>(Good.begin(), Good.end() - 3)},
			{"wider than the limit", Wide},
			{"signature only", std::vector<uint8>(Good.begin(), Good.begin() + 8)},
		};
		for (const auto& [Name, Bytes] : Refused)
		{
			EXPECT_FALSE(Decode(EImageFormat::PNG, Bytes).has_value()) << Name;
		}
	}
}
