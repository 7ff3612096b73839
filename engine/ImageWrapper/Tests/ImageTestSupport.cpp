/*
 * Gives the image tests their file reading, checksums and a single decoding path. Decode makes a
 * new codec for each call, so no state passes from one decoded file to the next through the
 * wrapper.
 */
#include "ImageTestSupport.h"

#include "ImageWrapperFactory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace ImageTest
{
	std::vector<uint8> ReadFile(const std::string& Path)
	{
		std::ifstream File(Path, std::ios::binary);
		// A file that cannot be opened gives an empty vector rather than an error.
		return std::vector<uint8>(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
	}

	std::string FixturePath(const std::string& Name)
	{
		return std::string(BREVAMIR_SOURCE_DIR) + "/engine/ImageWrapper/Tests/Fixtures/" + Name;
	}

	uint64 Fnv1a64(const uint8* Data, size_t Size)
	{
		uint64 Value = 0xCBF29CE484222325ull;
		for (size_t Index = 0; Index < Size; ++Index)
		{
			// XOR comes before the multiplication, which wraps at 64 bits; the stored reference
			// hashes depend on that order.
			Value = (Value ^ Data[Index]) * 0x100000001B3ull;
		}
		return Value;
	}

	uint32 Crc32(const uint8* Data, size_t Size)
	{
		uint32 Crc = 0xFFFFFFFFu;
		for (size_t Index = 0; Index < Size; ++Index)
		{
			Crc ^= Data[Index];
			for (int32 Bit = 0; Bit < 8; ++Bit)
			{
				// The subtraction gives all ones when the low bit is set and zero otherwise, so
				// the polynomial is applied without a branch.
				Crc = (Crc >> 1) ^ (0xEDB88320u & (0u - (Crc & 1)));
			}
		}
		return ~Crc;
	}

	std::optional<FDecoded> Decode(EImageFormat Format, const std::vector<uint8>& Bytes)
	{
		const TSharedPtr<IImageWrapper> Wrapper = UE::ImageWrapper::Private::CreateImageWrapperForFormat(Format);
		if (!Wrapper.IsValid() || !Wrapper->SetCompressed(Bytes.data(), int64(Bytes.size())))
		{
			return std::nullopt;
		}
		TArray<uint8> Raw;
		if (!Wrapper->GetRaw(ERGBFormat::BGRA, 8, Raw))
		{
			return std::nullopt;
		}
		FDecoded Out;
		Out.Width = int32(Wrapper->GetWidth());
		Out.Height = int32(Wrapper->GetHeight());
		Out.Bgra.assign(Raw.GetData(), Raw.GetData() + Raw.Num());
		if (int64(Out.Bgra.size()) != Wrapper->GetWidth() * Wrapper->GetHeight() * 4)
		{
			// Reported as a failure of its own, since a test that expects a refusal would
			// otherwise pass on nullopt.
			ADD_FAILURE() << "raw pixels of the wrong size";
			return std::nullopt;
		}
		return Out;
	}
}
