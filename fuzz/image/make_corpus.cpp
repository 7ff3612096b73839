// Writes the seed corpora of the image fuzzers into fuzz/corpus/<target>/: one small file per
// variant each codec reads, made with the same encoders and builders as the module's tests.
// Run once from the repository root after changing it:
//
//   g++ -std=c++20 -O1 -Iengine/Core/Public -Iengine/ImageWrapper/Tests fuzz/image/make_corpus.cpp \
//       engine/ImageWrapper/Tests/TestEncoders.cpp engine/ImageWrapper/Tests/TestBitmaps.cpp \
//       $(pkg-config --cflags --libs OpenEXR spng libopenjp2 libjpeg) -o /tmp/make_corpus && /tmp/make_corpus
#include "TestBitmaps.h"
#include "TestEncoders.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace ImageTest;

namespace
{
	// Creates the target's folder when it is missing and replaces a seed of the same name, so the
	// tool can run again over its own output.
	void Write(const std::string& Target, const std::string& Name, const std::vector<uint8>& Bytes)
	{
		const std::filesystem::path Folder = std::filesystem::path("fuzz/corpus") / Target;
		std::filesystem::create_directories(Folder);
		std::ofstream(Folder / Name, std::ios::binary).write(reinterpret_cast<const char*>(Bytes.data()), std::streamsize(Bytes.size()));
	}

	// Fills interleaved samples row by row, without padding. The sum wraps at 256: in an 8 by 8
	// image with four channels the last sample is 7 * 16 + 7 * 5 + 3 * 70 = 357, stored as 101.
	std::vector<uint8> Gradient(int32 Width, int32 Height, int32 Channels)
	{
		std::vector<uint8> Samples;
		for (int32 Y = 0; Y < Height; ++Y)
		{
			for (int32 X = 0; X < Width; ++X)
			{
				for (int32 C = 0; C < Channels; ++C)
				{
					Samples.push_back(uint8(X * 16 + Y * 5 + C * 70));
				}
			}
		}
		return Samples;
	}

	std::vector<uint8> Ico(const std::vector<std::vector<uint8>>& Images)
	{
		std::vector<uint8> Out;
		// The ICO header is a zero word, type 1 for icons and the image count.
		AppendLE16(Out, 0);
		AppendLE16(Out, 1);
		AppendLE16(Out, uint32(Images.size()));
		// Image data starts after the 6-byte header and one 16-byte entry per image, so two images
		// put the first at 6 + 32 = 38.
		uint32 Offset = uint32(6 + 16 * Images.size());
		for (const std::vector<uint8>& Image : Images)
		{
			Out.insert(Out.end(), {8, 8, 0, 0, 1, 0, 32, 0});
			AppendLE32(Out, uint32(Image.size()));
			AppendLE32(Out, Offset);
			Offset += uint32(Image.size());
		}
		for (const std::vector<uint8>& Image : Images)
		{
			Out.insert(Out.end(), Image.begin(), Image.end());
		}
		return Out;
	}

	std::vector<uint8> Icns(const std::vector<std::pair<const char*, std::vector<uint8>>>& Elements)
	{
		std::vector<uint8> Body;
		for (const auto& [Type, Data] : Elements)
		{
			Body.insert(Body.end(), Type, Type + 4);
			// Both this element length and the file length below count their own 8-byte header, in
			// big-endian order.
			AppendBE32(Body, uint32(Data.size() + 8));
			Body.insert(Body.end(), Data.begin(), Data.end());
		}
		std::vector<uint8> Out = {'i', 'c', 'n', 's'};
		AppendBE32(Out, uint32(Body.size() + 8));
		Out.insert(Out.end(), Body.begin(), Body.end());
		return Out;
	}

	// Literal runs only: every channel as blocks of up to 128 bytes.
	std::vector<uint8> Literal(const std::vector<uint8>& Channel)
	{
		std::vector<uint8> Out;
		for (size_t Pos = 0; Pos < Channel.size(); Pos += 128)
		{
			const size_t Count = std::min<size_t>(128, Channel.size() - Pos);
			// The control byte stores the length less one, so a full block of 128 starts with 127.
			// A 256-byte channel becomes two blocks, 258 bytes in all.
			Out.push_back(uint8(Count - 1));
			Out.insert(Out.end(), Channel.begin() + Pos, Channel.begin() + Pos + Count);
		}
		return Out;
	}
}

int main()
{
	const std::vector<uint8> Rgba8 = Gradient(8, 8, 4);
	Write("png_fuzz", "rgba8.png", EncodePng(8, 8, Rgba8));
	Write("png_fuzz", "rgba3x5.png", EncodePng(3, 5, Gradient(3, 5, 4)));
	// A few PngSuite files (free to copy) for the colour types, depths and interlacing our encoder does not write.
	for (const char* Name : {"basi0g01.png", "basi3p02.png", "tbrn2c08.png", "basn4a16.png", "basi6a16.png", "tp1n3p08.png"})
	{
		// A file that cannot be opened yields no bytes, so its seed is written empty.
		std::ifstream File(std::string("../shared/testdata/pngsuite/png/") + Name, std::ios::binary);
		Write("png_fuzz", Name, std::vector<uint8>(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()));
	}

	struct
	{
		const char* Name;
		FJpegOptions Options;
	} Jpegs[] = {
		{"baseline420.jpg", {16, 16, EJpegColour::YCbCr, 2, 2, false, false, true, 80}},
		{"grey.jpg", {16, 8, EJpegColour::Grey, 1, 1, false, false, true, 80}},
		{"progressive.jpg", {16, 16, EJpegColour::YCbCr, 2, 1, true, false, true, 80}},
		{"arithmetic.jpg", {16, 16, EJpegColour::YCbCr, 1, 1, false, true, true, 80}},
		{"cmyk.jpg", {8, 8, EJpegColour::Cmyk, 1, 1, false, false, true, 80}},
		{"ycck.jpg", {8, 8, EJpegColour::Ycck, 2, 2, false, false, true, 80}},
	};
	for (const auto& Jpeg : Jpegs)
	{
		// The gradient must supply as many channels as the colour space takes: one for grey, three
		// for YCbCr, four for both CMYK forms.
		const int32 Components = Jpeg.Options.Colour == EJpegColour::Grey ? 1 : Jpeg.Options.Colour == EJpegColour::YCbCr ? 3 : 4;
		Write("jpeg_fuzz", Jpeg.Name, EncodeJpeg(Jpeg.Options, Gradient(Jpeg.Options.Width, Jpeg.Options.Height, Components)));
	}

	std::vector<FExrPixel> Pixels;
	for (int32 Index = 0; Index < 16; ++Index)
	{
		// The first value climbs from 0 to 15 / 16, while the third stays at 1.5, above the 0 to 1
		// range of ordinary display values.
		Pixels.push_back({Index / 16.0f, 0.5f, 1.5f, 0.75f});
	}
	FExrOptions Exr;
	Write("exr_fuzz", "rgba.exr", EncodeExr(Exr, Pixels));
	// One options object is reused, so each change lasts until it is undone: the multi-part file
	// is still Rgb, and bTiled has to be reset for it.
	Exr.Channels = EExrChannels::LuminanceChroma;
	Write("exr_fuzz", "yc.exr", EncodeExr(Exr, Pixels));
	Exr.Channels = EExrChannels::Rgb;
	Exr.bTiled = true;
	Write("exr_fuzz", "tiled.exr", EncodeExr(Exr, Pixels));
	Exr.bTiled = false;
	Exr.bMultiPart = true;
	Exr.DisplayMinX = -1;
	Exr.DisplayMaxY = 5;
	Write("exr_fuzz", "multipart.exr", EncodeExr(Exr, Pixels));

	FBitmapSpec Paletted;
	Paletted.Width = 5;
	Paletted.Height = 3;
	Paletted.BitCount = 4;
	Paletted.Palette = {0x102030, 0x405060, 0x708090};
	Paletted.ColoursUsed = 3;
	// Indices stay below 3 to match the three palette colours. Five 4-bit pixels need 20 bits, so
	// a row's pixels do not end on a byte boundary.
	Paletted.Pixels = PackRows(5, 3, 4, {0, 1, 2, 1, 0, 2, 2, 1, 0, 0, 1, 1, 2, 2, 0}, false);
	Write("bmp_fuzz", "paletted4.bmp", MakeBmpFile(Paletted));
	// Size, palette and colour count carry over from the copy; only depth, compression and pixel
	// data change.
	FBitmapSpec Rle = Paletted;
	Rle.BitCount = 8;
	Rle.Compression = 1;
	Rle.Pixels = {0x03, 0x01, 0x00, 0x02, 0x01, 0x00, 0x00, 0x03, 0x02, 0x01, 0x00, 0x00, 0x02, 0x02, 0x00, 0x00, 0x05, 0x01, 0x00, 0x01};
	Write("bmp_fuzz", "rle8.bmp", MakeBmpFile(Rle));
	FBitmapSpec Fields;
	Fields.InfoSize = 124;
	Fields.Width = 3;
	Fields.Height = 2;
	Fields.bTopDown = true;
	Fields.BitCount = 32;
	Fields.Compression = 3;
	// Ten bits for each colour and two for alpha. The first pixel below, 0x7FF00000, fills the
	// first mask and leaves alpha at 1 of 3.
	Fields.Masks = {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000};
	Fields.Pixels = PackRows(3, 2, 32, {0x7FF00000, 0x800FFC00, 0xC0000200, 1, 2, 3}, true);
	Write("bmp_fuzz", "bitfields.bmp", MakeBmpFile(Fields));
	FBitmapSpec Core = Paletted;
	Core.InfoSize = 12;
	Core.BitCount = 1;
	Core.Palette = {0, 0xFFFFFF};
	Core.Pixels = PackRows(5, 3, 1, {0, 1, 0, 1, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1}, false);
	Write("bmp_fuzz", "core1.bmp", MakeBmpFile(Core));

	FBitmapSpec Icon;
	Icon.Width = 4;
	Icon.Height = 4;
	Icon.BitCount = 8;
	Icon.Palette = {0x112233, 0x445566};
	Icon.ColoursUsed = 2;
	Icon.Pixels = PackRows(4, 4, 8, std::vector<uint32>(16, 1), false);
	// In an icon's mask a set bit means transparent, so the four corners are cut out.
	const std::vector<uint8> Mask = PackRows(4, 4, 1, {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1}, false);
	Write("ico_fuzz", "dib_and_png.ico", Ico({MakeIconBitmap(Icon, Mask), EncodePng(8, 8, Rgba8)}));
	Icon.BitCount = 32;
	Icon.Palette.clear();
	Icon.ColoursUsed = 0;
	Icon.Pixels = PackRows(4, 4, 32, std::vector<uint32>(16, 0x80102030), false);
	Write("ico_fuzz", "dib32.ico", Ico({MakeIconBitmap(Icon, Mask)}));

	std::vector<uint8> Rle24;
	std::vector<uint8> Argb = {'A', 'R', 'G', 'B'};
	for (int32 Channel = 0; Channel < 4; ++Channel)
	{
		// 256 samples make a 16 by 16 plane; the four planes hold 0, 60, 120 and 180.
		const std::vector<uint8> Plane(256, uint8(Channel * 60));
		const std::vector<uint8> Packed = Literal(Plane);
		// The 24-bit form has no fourth plane, so its transparency comes from the separate s8mk
		// element; Argb carries all four behind its marker.
		if (Channel < 3)
		{
			Rle24.insert(Rle24.end(), Packed.begin(), Packed.end());
		}
		Argb.insert(Argb.end(), Packed.begin(), Packed.end());
	}
	Write("icns_fuzz", "rle24.icns", Icns({{"is32", Rle24}, {"s8mk", std::vector<uint8>(256, 0x80)}}));
	Write("icns_fuzz", "argb.icns", Icns({{"ic04", Argb}}));
	Write("icns_fuzz", "png.icns", Icns({{"ic07", EncodePng(8, 8, Rgba8)}}));
	// These bytes serve twice: wrapped in an ICNS element and as a bare JPEG 2000 seed.
	const std::vector<uint8> Jp2 = EncodeJpeg2000(8, 8, 4, Rgba8, true);
	Write("icns_fuzz", "jp2.icns", Icns({{"ic08", Jp2}}));

	Write("jpeg2000_fuzz", "rgba.jp2", Jp2);
	Write("jpeg2000_fuzz", "grey.j2k", EncodeJpeg2000(8, 8, 1, Gradient(8, 8, 1), false));
	Write("jpeg2000_fuzz", "rgb.j2k", EncodeJpeg2000(8, 4, 3, Gradient(8, 4, 3), false));
	return 0;
}
