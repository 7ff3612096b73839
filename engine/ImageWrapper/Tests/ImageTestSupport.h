#pragma once

#include "CoreTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace ImageTest
{
	enum class ECodec
	{
		Png,
		Jpeg,
		Bmp,
		Ico,
		Exr,
		Icns,
	};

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

	// Decodes as the engine's texture path does: BGRA at 8 bits, or nothing when the codec refuses.
	std::optional<FDecoded> Decode(ECodec Codec, const std::vector<uint8>& Bytes);
}
