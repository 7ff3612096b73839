#pragma once

#include "CoreTypes.h"

#include <vector>

// Hand-made bitmaps for the BMP and ICO tests: every field is written as a test sets it.
namespace ImageTest
{
	struct FBitmapSpec
	{
		int32 InfoSize = 40;
		int32 Width = 0;
		int32 Height = 0;
		bool bTopDown = false;
		int32 BitCount = 24;
		uint32 Compression = 0;
		// Red, green, blue and optionally alpha: after a 40-byte header, inside a larger one.
		std::vector<uint32> Masks;
		// 0x00RRGGBB each.
		std::vector<uint32> Palette;
		uint32 ColoursUsed = 0;
		// The pixel data exactly as stored.
		std::vector<uint8> Pixels;
	};

	// Packs values (palette indices or whole pixels, rows top to bottom) into stored rows:
	// each padded to 4 bytes, bottom row first unless top-down.
	std::vector<uint8> PackRows(int32 Width, int32 Height, int32 BitCount, const std::vector<uint32>& Values, bool bTopDown);

	// The info header, the masks that follow a 40-byte one, and the palette. HeightField is
	// the height as stored (negative for top-down, doubled in an icon).
	std::vector<uint8> MakeInfoAndTables(const FBitmapSpec& Spec, int32 HeightField);

	std::vector<uint8> MakeBmpFile(const FBitmapSpec& Spec);

	// An icon entry's bitmap: info header with twice the height, tables, pixels, then the AND mask rows.
	std::vector<uint8> MakeIconBitmap(const FBitmapSpec& Spec, const std::vector<uint8>& AndMask);

	void AppendLE16(std::vector<uint8>& Out, uint32 Value);
	void AppendLE32(std::vector<uint8>& Out, uint32 Value);
	void AppendBE32(std::vector<uint8>& Out, uint32 Value);
}
