#pragma once

#include "CoreTypes.h"

#include <vector>

// Encoders that make the fixtures of the codec tests in memory, from the libraries' own writers.
namespace ImageTest
{
	enum class EJpegColour
	{
		Grey,
		YCbCr,
		Cmyk,
		Ycck,
	};

	struct FJpegOptions
	{
		int32 Width = 16;
		int32 Height = 16;
		EJpegColour Colour = EJpegColour::YCbCr;
		// Sampling factors of the first component; the others are sampled 1x1.
		int32 LumaH = 1;
		int32 LumaV = 1;
		bool bProgressive = false;
		bool bArithmetic = false;
		bool bAdobeMarker = true;
		int32 Quality = 95;
	};

	// Samples are Width * Height * components bytes: G, RGB, or CMYK as they are to be stored.
	std::vector<uint8> EncodeJpeg(const FJpegOptions& Options, const std::vector<uint8>& Samples);

	std::vector<uint8> EncodePng(int32 Width, int32 Height, const std::vector<uint8>& Rgba);

	// Lossless JPEG 2000 of 1 to 4 components (8 bits each), as a JP2 file or a bare codestream.
	std::vector<uint8> EncodeJpeg2000(int32 Width, int32 Height, int32 Components, const std::vector<uint8>& Samples, bool bJp2);

	struct FExrPixel
	{
		float R = 0;
		float G = 0;
		float B = 0;
		float A = 1;
	};

	enum class EExrChannels
	{
		Rgb,
		Rgba,
		Luminance,
		LuminanceChroma,
		// A single FLOAT channel "Z" and no colour.
		DepthOnly,
	};

	struct FExrOptions
	{
		// Inclusive windows, as in the file.
		int32 DisplayMinX = 0;
		int32 DisplayMinY = 0;
		int32 DisplayMaxX = 3;
		int32 DisplayMaxY = 3;
		int32 DataMinX = 0;
		int32 DataMinY = 0;
		int32 DataMaxX = 3;
		int32 DataMaxY = 3;
		EExrChannels Channels = EExrChannels::Rgba;
		bool bTiled = false;
		// Writes a second part after the first (a one-channel "depth" image).
		bool bMultiPart = false;
	};

	// Pixels cover the data window, row by row.
	std::vector<uint8> EncodeExr(const FExrOptions& Options, const std::vector<FExrPixel>& Pixels);
}
