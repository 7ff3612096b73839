#pragma once

#include "CoreMinimal.h"

// Every module is linked statically into one program, so nothing is exported.
#ifndef IMAGEWRAPPER_API
#define IMAGEWRAPPER_API
#endif

// Compressed formats the module reads. GrayscaleJPEG only keeps its number here; no codec answers to it.
enum class EImageFormat : int8
{
	Invalid = -1,
	PNG = 0,
	JPEG,
	GrayscaleJPEG,
	BMP,
	ICO,
	EXR,
	ICNS,
};

// Layouts of raw pixels. The codecs deliver BGRA at 8 bits; GetFormat names what the file itself holds.
enum class ERGBFormat : int8
{
	Invalid = -1,
	RGBA = 0,
	BGRA = 1,
	Gray = 2,
	RGBAF = 3,
};

// A decoder for one compressed image: the bytes go in with SetCompressed, which reads the
// header (a false return means the bytes are not an image of this format), and GetRaw decodes.
class IImageWrapper
{
public:
	virtual bool SetCompressed(const void* InCompressedData, int64 InCompressedSize) = 0;

	// Fills OutRawData with GetWidth() * GetHeight() pixels, rows top to bottom without gaps.
	virtual bool GetRaw(const ERGBFormat InFormat, int32 InBitDepth, TArray64<uint8>& OutRawData) = 0;

	// The same for 32-bit sized arrays; every image the codecs accept fits one, and it is filled directly.
	virtual bool GetRaw(const ERGBFormat InFormat, int32 InBitDepth, TArray<uint8>& OutRawData) = 0;

	virtual int64 GetWidth() const = 0;
	virtual int64 GetHeight() const = 0;

	// Bits per channel of the image as stored.
	virtual int32 GetBitDepth() const = 0;

	// Channel layout of the image as stored.
	virtual ERGBFormat GetFormat() const = 0;

	virtual ~IImageWrapper() = default;
};
