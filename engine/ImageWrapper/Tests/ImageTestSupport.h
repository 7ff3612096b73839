#pragma once

#include "CoreMinimal.h"
#include "IImageWrapper.h"

#include <optional>
#include <string>
#include <vector>

namespace ImageTest
{
	struct FDecoded
	{
		int32 Width = 0;
		int32 Height = 0;
		std::vector<uint8> Bgra;

		const uint8* Pixel(int32 X, int32 Y) const { return Bgra.data() + (size_t(Y) * Width + X) * 4; }
	};

	std::vector<uint8> ReadFile(const std::string& Path);
	std::string FixturePath(const std::string& Name);
	uint64 Fnv1a64(const uint8* Data, size_t Size);

	// The CRC-32 of PNG chunks.
	uint32 Crc32(const uint8* Data, size_t Size);

	// Decodes as the texture path does, through a codec of the module: compressed bytes in,
	// BGRA at 8 bits out; nothing when either step refuses.
	std::optional<FDecoded> Decode(EImageFormat Format, const std::vector<uint8>& Bytes);
}
