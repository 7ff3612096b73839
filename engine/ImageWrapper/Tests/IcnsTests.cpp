/*
 * Assembles ICNS files from elements of each supported encoding and checks which picture the
 * decoder returns. Picture computes the planes of one test image; EncodePng, EncodeJpeg2000, Rle24
 * and Argb encode it; MakeIcns wraps the results as elements; and ExpectPicture recomputes the
 * image to compare with the decoded BGRA. Because encoding and expectation share Picture, a change
 * to its formula needs no other edit. The later tests damage elements to check the fallback to
 * smaller ones and the refusal when none decodes.
 */
#include "ImageTestSupport.h"
#include "TestBitmaps.h"
#include "TestEncoders.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
	using namespace ImageTest;

	// Packs four characters with the first in the highest byte, so "icns" is 0x69636E73 and
	// AppendBE32 writes it in reading order. Name needs at least four characters. The cast to
	// uint8 keeps a negative char from spreading its sign into the higher bytes.
	uint32 Type(const char* Name)
	{
		return (uint32(uint8(Name[0])) << 24) | (uint32(uint8(Name[1])) << 16) | (uint32(uint8(Name[2])) << 8) | uint32(uint8(Name[3]));
	}

	struct FElement
	{
		const char* Type;
		// The payload alone; MakeIcns adds the type and length.
		std::vector<uint8> Data;
	};

	std::vector<uint8> MakeIcns(const std::vector<FElement>& Elements)
	{
		std::vector<uint8> Body;
		for (const FElement& Element : Elements)
		{
			AppendBE32(Body, Type(Element.Type));
			// Lengths count their own 8-byte header, here and for the whole file: 4 bytes of data
			// give 12. An empty list gives a file of just 8 bytes.
			AppendBE32(Body, uint32(Element.Data.size() + 8));
			Body.insert(Body.end(), Element.Data.begin(), Element.Data.end());
		}
		std::vector<uint8> Out;
		AppendBE32(Out, Type("icns"));
		AppendBE32(Out, uint32(Body.size() + 8));
		Out.insert(Out.end(), Body.begin(), Body.end());
		return Out;
	}

	// Apple's run-length scheme: runs of 3 to 130 equal bytes, literals of 1 to 128.
	void PackChannel(std::vector<uint8>& Out, const std::vector<uint8>& Channel)
	{
		size_t Pos = 0;
		while (Pos < Channel.size())
		{
			size_t Run = 1;
			while (Pos + Run < Channel.size() && Run < 130 && Channel[Pos + Run] == Channel[Pos])
			{
				++Run;
			}
			if (Run >= 3)
			{
				// Control bytes 128 to 255 mean runs of 3 to 130, which is why the search above
				// stops at 130.
				Out.push_back(uint8(Run + 125));
				Out.push_back(Channel[Pos]);
				Pos += Run;
				continue;
			}
			size_t Literal = 0;
			// Literals end where three equal bytes begin; a mere pair stays inside. As no run
			// starts at Pos, at least one byte is taken, so Literal - 1 cannot wrap and the loop
			// advances. For example, 5 5 9 9 9 packs to 01 05 05 80 09.
			while (Pos + Literal < Channel.size() && Literal < 128
				&& !(Pos + Literal + 2 < Channel.size() && Channel[Pos + Literal] == Channel[Pos + Literal + 1] && Channel[Pos + Literal] == Channel[Pos + Literal + 2]))
			{
				++Literal;
			}
			Out.push_back(uint8(Literal - 1));
			Out.insert(Out.end(), Channel.begin() + Pos, Channel.begin() + Pos + Literal);
			Pos += Literal;
		}
	}

	// A test picture: red and green vary with x and y, blue is fixed, alpha falls along the rows.
	std::vector<uint8> Picture(int32 Side, int32 Channel)
	{
		std::vector<uint8> Plane;
		for (int32 Y = 0; Y < Side; ++Y)
		{
			for (int32 X = 0; X < Side; ++X)
			{
				// Red changes at each pixel and yields literals, while green is constant along a
				// row and blue throughout, which yields runs. Alpha wraps modulo 256 from row 64
				// on, which is harmless because the expected picture wraps too.
				const uint8 Values[4] = {uint8(X * 255 / Side), uint8(Y * 255 / Side), 0x40, uint8(255 - Y * 4)};
				Plane.push_back(Values[Channel]);
			}
		}
		return Plane;
	}

	std::vector<uint8> PictureRgba(int32 Side)
	{
		std::vector<uint8> Rgba;
		const std::vector<uint8> Planes[4] = {Picture(Side, 0), Picture(Side, 1), Picture(Side, 2), Picture(Side, 3)};
		for (size_t Index = 0; Index < Planes[0].size(); ++Index)
		{
			for (const std::vector<uint8>& Plane : Planes)
			{
				Rgba.push_back(Plane[Index]);
			}
		}
		return Rgba;
	}

	std::vector<uint8> Rle24(int32 Side, bool bPrefix)
	{
		std::vector<uint8> Out;
		if (bPrefix)
		{
			// The it32 element carries four bytes ahead of its packed channels.
			Out.assign(4, 0);
		}
		for (int32 Channel = 0; Channel < 3; ++Channel)
		{
			// Channels are packed one after another rather than interleaved, and no run crosses
			// from one into the next.
			PackChannel(Out, Picture(Side, Channel));
		}
		return Out;
	}

	std::vector<uint8> Argb(int32 Side)
	{
		std::vector<uint8> Out = {'A', 'R', 'G', 'B'};
		// Alpha is packed first, then red, green and blue.
		for (int32 Channel : {3, 0, 1, 2})
		{
			PackChannel(Out, Picture(Side, Channel));
		}
		return Out;
	}

	void ExpectPicture(const FDecoded& Image, int32 Side, bool bAlpha, const std::string& Name)
	{
		ASSERT_EQ(Image.Width, Side) << Name;
		ASSERT_EQ(Image.Height, Side) << Name;
		std::vector<uint8> Expected;
		const std::vector<uint8> Rgba = PictureRgba(Side);
		for (size_t Index = 0; Index < Rgba.size(); Index += 4)
		{
			// Without alpha in the file the pixels must be opaque, not transparent.
			Expected.insert(Expected.end(), {Rgba[Index + 2], Rgba[Index + 1], Rgba[Index], bAlpha ? Rgba[Index + 3] : uint8(255)});
		}
		EXPECT_EQ(Image.Bgra, Expected) << Name;
	}

	TEST(IcnsCodec, DecodesEveryKindOfElement)
	{
		struct FCase
		{
			const char* Name;
			std::vector<FElement> Elements;
			int32 Side;
			bool bAlpha;
		};
		// For PNG and JPEG 2000 the expected side is that of the embedded picture. Masks are plain
		// planes of one byte per pixel and may stand before or after their colour element.
		const FCase Cases[] = {
			{"PNG", {{"ic07", EncodePng(24, 24, PictureRgba(24))}}, 24, true},
			{"JPEG 2000 file, RGBA", {{"ic08", EncodeJpeg2000(20, 20, 4, PictureRgba(20), true)}}, 20, true},
			{"JPEG 2000 codestream, RGB", {{"ic09", [] {
				std::vector<uint8> Rgb;
				const std::vector<uint8> Rgba = PictureRgba(12);
				for (size_t Index = 0; Index < Rgba.size(); Index += 4)
				{
					Rgb.insert(Rgb.end(), {Rgba[Index], Rgba[Index + 1], Rgba[Index + 2]});
				}
				return EncodeJpeg2000(12, 12, 3, Rgb, false);
			}()}}, 12, false},
			{"ARGB", {{"ic04", Argb(16)}}, 16, true},
			{"ARGB 32", {{"ic05", Argb(32)}}, 32, true},
			{"24-bit RLE with its mask", {{"is32", Rle24(16, false)}, {"s8mk", Picture(16, 3)}}, 16, true},
			{"24-bit RLE, mask first", {{"l8mk", Picture(32, 3)}, {"il32", Rle24(32, false)}}, 32, true},
			{"24-bit RLE without a mask", {{"ih32", Rle24(48, false)}}, 48, false},
			{"128-pixel RLE with its prefix", {{"it32", Rle24(128, true)}, {"t8mk", Picture(128, 3)}}, 128, true},
		};
		for (const FCase& Case : Cases)
		{
			const std::optional<FDecoded> Image = Decode(EImageFormat::ICNS, MakeIcns(Case.Elements));
			ASSERT_TRUE(Image.has_value()) << Case.Name;
			ExpectPicture(*Image, Case.Side, Case.bAlpha, Case.Name);
		}
	}

	TEST(IcnsCodec, TakesTheLargestElementThatDecodes)
	{
		std::vector<uint8> BrokenPng = EncodePng(64, 64, PictureRgba(64));
		// Damage in the middle leaves the start of the PNG as it was, so the failure shows up when
		// the whole picture is decoded.
		BrokenPng[BrokenPng.size() / 2] ^= 0x55;
		std::vector<uint8> BrokenRle = Rle24(48, false);
		BrokenRle.resize(BrokenRle.size() / 2);
		// The flat ic11 picture differs from Picture, so choosing it over il32 would be noticed.
		// The s8mk mask belongs to the 16-pixel image and must not be applied to the 32-pixel one,
		// which is why the result is expected opaque.
		const std::vector<FElement> Elements = {
			{"TOC ", std::vector<uint8>(16, 0)},
			{"is32", Rle24(16, false)},
			{"ic12", BrokenPng},
			{"ih32", BrokenRle},
			{"il32", Rle24(32, false)},
			{"ic11", EncodePng(32, 32, std::vector<uint8>(32 * 32 * 4, 0x10))},
			{"s8mk", Picture(16, 3)},
		};
		const std::optional<FDecoded> Image = Decode(EImageFormat::ICNS, MakeIcns(Elements));
		ASSERT_TRUE(Image.has_value());
		// The 64 PNG and the 48 RLE fail; of the two 32s the first in the file wins.
		ExpectPicture(*Image, 32, false, "fallback");
	}

	TEST(IcnsCodec, RefusesFilesWithoutADecodableElement)
	{
		std::vector<uint8> LongerThanFile = MakeIcns({{"is32", Rle24(16, false)}});
		// This is the low byte of the first element's length. The packed channels take 258 + 32 +
		// 4 = 294 bytes, so the length is 302 or 0x012E; it becomes 0x01F0, or 496, in a file of
		// 310 bytes.
		LongerThanFile[4 + 8 + 3] = 0xF0;
		std::vector<uint8> BadMagic = MakeIcns({{"is32", Rle24(16, false)}});
		BadMagic[0] = 'x';
		std::vector<uint8> OverlongRun = {0xFF, 0x01};
		std::vector<uint8> Argb16 = Argb(16);
		// Blue packs to two runs of two bytes each, so cutting three leaves one control byte
		// without its value.
		Argb16.resize(Argb16.size() - 3);
		// In the case of a run past the channel, each pair FF FF means 130 bytes. Two pairs make
		// 260, more than the 256 pixels of a 16 x 16 channel.
		const std::vector<std::pair<const char*, std::vector<uint8>>> Refused = {
			{"bad magic", BadMagic},
			{"element longer than the file", LongerThanFile},
			{"masks only", MakeIcns({{"s8mk", Picture(16, 3)}})},
			{"unknown elements only", MakeIcns({{"icnV", {0, 0, 0, 0}}, {"name", {'a'}}})},
			{"run past the channel", MakeIcns({{"is32", std::vector<uint8>(300, 0xFF)}})},
			{"ARGB cut short", MakeIcns({{"ic04", Argb16}})},
			{"JPEG 2000 cut short", MakeIcns({{"ic08", [] {
				std::vector<uint8> Jp2 = EncodeJpeg2000(20, 20, 4, PictureRgba(20), true);
				Jp2.resize(Jp2.size() * 2 / 3);
				return Jp2;
			}()}})},
			{"header only", MakeIcns({})},
			{"empty", {}},
		};
		for (const auto& [Name, Bytes] : Refused)
		{
			EXPECT_FALSE(Decode(EImageFormat::ICNS, Bytes).has_value()) << Name;
		}
	}
}
