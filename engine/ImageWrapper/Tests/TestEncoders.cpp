/*
 * Makes small JPEG, PNG, JPEG 2000 and OpenEXR images in memory for tests, driving libjpeg,
 * libspng, OpenJPEG and OpenEXR directly. The four encoders share no state: each sets up its
 * library's writer, feeds it the caller's raw samples and returns the finished bytes as a vector.
 * The JPEG and PNG writers hand back a heap buffer that is copied and freed here. The other two
 * libraries write through callbacks or a stream class into a vector with a movable write position,
 * because they may go back to patch what they have already written.
 */
#include "TestEncoders.h"

#include <ImfChannelList.h>
#include <ImfFrameBuffer.h>
#include <ImfHeader.h>
#include <ImfIO.h>
#include <ImfMultiPartOutputFile.h>
#include <ImfOutputFile.h>
#include <ImfOutputPart.h>
#include <ImfPartType.h>
#include <ImfRgbaFile.h>
#include <ImfTiledRgbaFile.h>
#include <Iex.h>

#include <openjpeg.h>
#include <spng.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <jpeglib.h>

namespace ImageTest
{
	std::vector<uint8> EncodeJpeg(const FJpegOptions& Options, const std::vector<uint8>& Samples)
	{
		jpeg_compress_struct Info{};
		jpeg_error_mgr Errors{};
		// The error manager has to be in place before jpeg_create_compress, which can itself
		// report an error through it.
		Info.err = jpeg_std_error(&Errors);
		jpeg_create_compress(&Info);
		unsigned char* Buffer = nullptr;
		unsigned long Size = 0;
		// Starting from a null buffer and size zero makes libjpeg allocate the output and enlarge
		// it as needed. Buffer and Size hold the final values only after jpeg_finish_compress.
		jpeg_mem_dest(&Info, &Buffer, &Size);

		Info.image_width = JDIMENSION(Options.Width);
		Info.image_height = JDIMENSION(Options.Height);
		switch (Options.Colour)
		{
			case EJpegColour::Grey:
				Info.input_components = 1;
				Info.in_color_space = JCS_GRAYSCALE;
				break;
			case EJpegColour::YCbCr:
				Info.input_components = 3;
				Info.in_color_space = JCS_RGB;
				break;
			case EJpegColour::Cmyk:
			case EJpegColour::Ycck:
				Info.input_components = 4;
				Info.in_color_space = JCS_CMYK;
				break;
		}
		// Reads in_color_space, so it follows the switch, and resets the other parameters, so
		// every override comes after it. RGB input is stored as YCbCr by default.
		jpeg_set_defaults(&Info);
		if (Options.Colour == EJpegColour::Cmyk)
		{
			jpeg_set_colorspace(&Info, JCS_CMYK);
		}
		else if (Options.Colour == EJpegColour::Ycck)
		{
			jpeg_set_colorspace(&Info, JCS_YCCK);
		}
		jpeg_set_quality(&Info, Options.Quality, TRUE);
		// Replaces the sampling factors that the colour space set-up chose. With LumaH and LumaV
		// at 2, the first component has four samples for each one of the others, which is 4:2:0
		// for YCbCr. In YCCK the K component is also sampled 1x1.
		for (int Component = 0; Component < Info.num_components; ++Component)
		{
			Info.comp_info[Component].h_samp_factor = Component == 0 ? Options.LumaH : 1;
			Info.comp_info[Component].v_samp_factor = Component == 0 ? Options.LumaV : 1;
		}
		Info.arith_code = Options.bArithmetic ? TRUE : FALSE;
		// The option can only suppress the marker. Whether there is one to suppress was decided
		// with the colour space: libjpeg turns it on for CMYK and YCCK and leaves it off for grey
		// and YCbCr.
		Info.write_Adobe_marker = Options.bAdobeMarker ? Info.write_Adobe_marker : FALSE;
		if (Options.bProgressive)
		{
			// The scan script is built from the component count and the stored colour space, so
			// both must be settled by now.
			jpeg_simple_progression(&Info);
		}
		jpeg_start_compress(&Info, TRUE);
		const size_t RowBytes = size_t(Options.Width) * Info.input_components;
		while (Info.next_scanline < Info.image_height)
		{
			// Rows are tightly packed: 16 RGB pixels take 48 bytes, so row 2 starts at byte 96.
			// The cast only satisfies libjpeg's non-const signature; the samples are read, not
			// changed.
			JSAMPROW Row = const_cast<JSAMPROW>(Samples.data() + Info.next_scanline * RowBytes);
			jpeg_write_scanlines(&Info, &Row, 1);
		}
		jpeg_finish_compress(&Info);
		std::vector<uint8> Result(Buffer, Buffer + Size);
		jpeg_destroy_compress(&Info);
		// Destroying the compressor does not release the memory destination's buffer, which
		// belongs to the caller.
		std::free(Buffer);
		return Result;
	}

	// Takes 8-bit RGBA rows without padding, so Rgba must hold exactly Width * Height * 4 bytes.
	// The zeroed header leaves interlacing off.
	std::vector<uint8> EncodePng(int32 Width, int32 Height, const std::vector<uint8>& Rgba)
	{
		spng_ctx* Context = spng_ctx_new(SPNG_CTX_ENCODER);
		spng_set_option(Context, SPNG_ENCODE_TO_BUFFER, 1);
		spng_ihdr Ihdr{};
		Ihdr.width = uint32(Width);
		Ihdr.height = uint32(Height);
		Ihdr.bit_depth = 8;
		Ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
		spng_set_ihdr(Context, &Ihdr);
		spng_encode_image(Context, Rgba.data(), Rgba.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
		size_t Size = 0;
		int Error = 0;
		// Ownership of the buffer passes to the caller here, so it is freed separately from the
		// context.
		uint8* Buffer = static_cast<uint8*>(spng_get_png_buffer(Context, &Size, &Error));
		std::vector<uint8> Result(Buffer, Buffer + Size);
		std::free(Buffer);
		spng_ctx_free(Context);
		return Result;
	}

	namespace
	{
		// Output target of the OpenJPEG callbacks. Pos is where the next write lands and can lie
		// before the end: with 10 bytes stored, a seek to 4 and a write of 3 overwrites bytes 4 to
		// 6 and leaves the size at 10.
		struct FGrowingBuffer
		{
			std::vector<uint8> Bytes;
			size_t Pos = 0;
		};

		OPJ_SIZE_T WriteBytes(void* Source, OPJ_SIZE_T Count, void* User)
		{
			FGrowingBuffer& Buffer = *static_cast<FGrowingBuffer*>(User);
			if (Buffer.Bytes.size() < Buffer.Pos + Count)
			{
				Buffer.Bytes.resize(Buffer.Pos + Count);
			}
			std::memcpy(Buffer.Bytes.data() + Buffer.Pos, Source, Count);
			Buffer.Pos += Count;
			return Count;
		}

		// Moves forward without writing; the resize fills any gap past the end with zeros, which a
		// later seek and write can replace.
		OPJ_OFF_T SkipBytes(OPJ_OFF_T Count, void* User)
		{
			FGrowingBuffer& Buffer = *static_cast<FGrowingBuffer*>(User);
			Buffer.Pos += size_t(Count);
			if (Buffer.Bytes.size() < Buffer.Pos)
			{
				Buffer.Bytes.resize(Buffer.Pos);
			}
			return Count;
		}

		// Only moves the position. A target past the end takes up no space until the next write or
		// skip grows the vector.
		OPJ_BOOL SeekTo(OPJ_OFF_T Target, void* User)
		{
			static_cast<FGrowingBuffer*>(User)->Pos = size_t(Target);
			return OPJ_TRUE;
		}
	}

	// Components must be 1 to 4, the size of the parameter array. One or two are declared as grey,
	// three or four as sRGB.
	std::vector<uint8> EncodeJpeg2000(int32 Width, int32 Height, int32 Components, const std::vector<uint8>& Samples, bool bJp2)
	{
		opj_image_cmptparm_t Parameters[4]{};
		for (int32 Index = 0; Index < Components; ++Index)
		{
			Parameters[Index].dx = 1;
			Parameters[Index].dy = 1;
			Parameters[Index].w = OPJ_UINT32(Width);
			Parameters[Index].h = OPJ_UINT32(Height);
			Parameters[Index].prec = 8;
		}
		opj_image_t* Image = opj_image_create(OPJ_UINT32(Components), Parameters, Components >= 3 ? OPJ_CLRSPC_SRGB : OPJ_CLRSPC_GRAY);
		// OpenJPEG takes the image area from these corners, which opj_image_create does not derive
		// from the component sizes.
		Image->x1 = OPJ_UINT32(Width);
		Image->y1 = OPJ_UINT32(Height);
		for (int32 Index = 0; Index < Components; ++Index)
		{
			for (int32 Pixel = 0; Pixel < Width * Height; ++Pixel)
			{
				// Turns interleaved samples into one plane per component: with three components,
				// pixel 2 of component 1 comes from Samples[7].
				Image->comps[Index].data[Pixel] = Samples[size_t(Pixel) * Components + Index];
			}
		}
		// Two components mean grey plus alpha and four mean RGB plus alpha, so the last one is
		// marked as opacity.
		if (Components == 2 || Components == 4)
		{
			Image->comps[Components - 1].alpha = 1;
		}
		opj_cparameters_t Settings;
		opj_set_default_encoder_parameters(&Settings);
		// The default of six resolutions needs images of at least 32 pixels a side.
		Settings.numresolution = 3;
		opj_codec_t* Codec = opj_create_compress(bJp2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K);
		opj_setup_encoder(Codec, &Settings, Image);
		FGrowingBuffer Buffer;
		opj_stream_t* Stream = opj_stream_default_create(OPJ_FALSE);
		// No release function is given, because Buffer is a local that must outlive the stream.
		opj_stream_set_user_data(Stream, &Buffer, nullptr);
		opj_stream_set_write_function(Stream, WriteBytes);
		opj_stream_set_skip_function(Stream, SkipBytes);
		opj_stream_set_seek_function(Stream, SeekTo);
		// Each step runs only if the one before it succeeded. The result is kept so that the
		// stream, codec and image are released before a failure throws.
		const bool bOk = opj_start_compress(Codec, Image, Stream) && opj_encode(Codec, Stream) && opj_end_compress(Codec, Stream);
		opj_stream_destroy(Stream);
		opj_destroy_codec(Codec);
		opj_image_destroy(Image);
		if (!bOk)
		{
			throw std::runtime_error("JPEG 2000 encoding failed");
		}
		return Buffer.Bytes;
	}

	namespace
	{
		// OpenEXR's counterpart of FGrowingBuffer. Seeking back matters here, as OpenEXR reserves
		// the table of chunk offsets early and fills it in when the file object is destroyed.
		class FVectorOStream final : public Imf::OStream
		{
		public:
			FVectorOStream()
				: Imf::OStream("memory")
			{
			}

			void write(const char Data[], int Count) override
			{
				if (Bytes.size() < Pos + size_t(Count))
				{
					Bytes.resize(Pos + size_t(Count));
				}
				std::memcpy(Bytes.data() + Pos, Data, size_t(Count));
				Pos += size_t(Count);
			}

			uint64_t tellp() override { return Pos; }
			void seekp(uint64_t Target) override { Pos = size_t(Target); }

			std::vector<uint8> Bytes;
			size_t Pos = 0;
		};
	}

	// Picks one layout in a fixed order: DepthOnly wins over bMultiPart, which wins over bTiled.
	// The multi-part layout ignores Channels and stores half-float RGBA. Pixels needs at least one
	// entry for each pixel of the data window.
	std::vector<uint8> EncodeExr(const FExrOptions& Options, const std::vector<FExrPixel>& Pixels)
	{
		const Imath::Box2i Display(Imath::V2i(Options.DisplayMinX, Options.DisplayMinY), Imath::V2i(Options.DisplayMaxX, Options.DisplayMaxY));
		const Imath::Box2i DataWindow(Imath::V2i(Options.DataMinX, Options.DataMinY), Imath::V2i(Options.DataMaxX, Options.DataMaxY));
		// The windows include both ends, so 0 to 3 is 4 pixels wide.
		const int32 DataWidth = Options.DataMaxX - Options.DataMinX + 1;
		const int32 DataHeight = Options.DataMaxY - Options.DataMinY + 1;
		std::vector<Imf::Rgba> Halves(size_t(DataWidth) * DataHeight);
		for (size_t Index = 0; Index < Halves.size(); ++Index)
		{
			Halves[Index] = Imf::Rgba(Pixels[Index].R, Pixels[Index].G, Pixels[Index].B, Pixels[Index].A);
		}
		Imf::RgbaChannels Channels = Imf::WRITE_RGBA;
		switch (Options.Channels)
		{
			case EExrChannels::Rgb:
				Channels = Imf::WRITE_RGB;
				break;
			case EExrChannels::Rgba:
				Channels = Imf::WRITE_RGBA;
				break;
			case EExrChannels::Luminance:
				Channels = Imf::WRITE_Y;
				break;
			case EExrChannels::LuminanceChroma:
				Channels = Imf::WRITE_YC;
				break;
			case EExrChannels::DepthOnly:
				break;
		}
		// OpenEXR finds a pixel by its absolute coordinates, so the base is shifted to make the
		// window's first pixel land on Halves[0]. With a minimum of (2, 1) and a width of 4 the
		// base is 6 pixels back, and 2 + 1 * 4 brings it to 0.
		Imf::Rgba* Base = Halves.data() - Options.DataMinX - ptrdiff_t(Options.DataMinY) * DataWidth;
		FVectorOStream Stream;
		Imf::Header Header(Display, DataWindow);
		if (Options.Channels == EExrChannels::DepthOnly)
		{
			Header.channels().insert("Z", Imf::Channel(Imf::FLOAT));
			std::vector<float> Depths(size_t(DataWidth) * DataHeight, 0.5f);
			float* DepthBase = Depths.data() - Options.DataMinX - ptrdiff_t(Options.DataMinY) * DataWidth;
			Imf::OutputFile File(Stream, Header);
			Imf::FrameBuffer DepthBuffer;
			// Slice strides are in bytes, unlike the strides of the Rgba classes below, which
			// count pixels.
			DepthBuffer.insert("Z", Imf::Slice(Imf::FLOAT, reinterpret_cast<char*>(DepthBase), sizeof(float), sizeof(float) * DataWidth));
			File.setFrameBuffer(DepthBuffer);
			File.writePixels(DataHeight);
		}
		else if (Options.bMultiPart)
		{
			// Each part of a multi-part file needs its own unique name and a type.
			Header.setName("colour");
			Header.setType(Imf::SCANLINEIMAGE);
			Header.channels().insert("R", Imf::Channel(Imf::HALF));
			Header.channels().insert("G", Imf::Channel(Imf::HALF));
			Header.channels().insert("B", Imf::Channel(Imf::HALF));
			Header.channels().insert("A", Imf::Channel(Imf::HALF));
			Imf::Header Depth(Display, DataWindow);
			Depth.setName("depth");
			Depth.setType(Imf::SCANLINEIMAGE);
			Depth.channels().insert("Z", Imf::Channel(Imf::FLOAT));
			const Imf::Header Headers[2] = {Header, Depth};
			Imf::MultiPartOutputFile File(Stream, Headers, 2);
			Imf::OutputPart Colour(File, 0);
			Imf::FrameBuffer ColourBuffer;
			const size_t XStride = sizeof(Imf::Rgba);
			const size_t YStride = sizeof(Imf::Rgba) * DataWidth;
			// The four slices read the same Rgba array, each starting at its own member and
			// stepping over a whole pixel.
			ColourBuffer.insert("R", Imf::Slice(Imf::HALF, reinterpret_cast<char*>(&Base->r), XStride, YStride));
			ColourBuffer.insert("G", Imf::Slice(Imf::HALF, reinterpret_cast<char*>(&Base->g), XStride, YStride));
			ColourBuffer.insert("B", Imf::Slice(Imf::HALF, reinterpret_cast<char*>(&Base->b), XStride, YStride));
			ColourBuffer.insert("A", Imf::Slice(Imf::HALF, reinterpret_cast<char*>(&Base->a), XStride, YStride));
			Colour.setFrameBuffer(ColourBuffer);
			Colour.writePixels(DataHeight);
			std::vector<float> Zeros(size_t(DataWidth) * DataHeight, 0.5f);
			Imf::OutputPart DepthPart(File, 1);
			Imf::FrameBuffer DepthBuffer;
			float* DepthBase = Zeros.data() - Options.DataMinX - ptrdiff_t(Options.DataMinY) * DataWidth;
			DepthBuffer.insert("Z", Imf::Slice(Imf::FLOAT, reinterpret_cast<char*>(DepthBase), sizeof(float), sizeof(float) * DataWidth));
			DepthPart.setFrameBuffer(DepthBuffer);
			DepthPart.writePixels(DataHeight);
		}
		else if (Options.bTiled)
		{
			// Tiles are 2x2 pixels with a single resolution level, so a 4x4 window gives two tiles
			// each way, and writeTiles takes the inclusive range 0 to 1.
			Imf::TiledRgbaOutputFile File(Stream, Header, Channels, 2, 2, Imf::ONE_LEVEL);
			File.setFrameBuffer(Base, 1, size_t(DataWidth));
			File.writeTiles(0, File.numXTiles() - 1, 0, File.numYTiles() - 1);
		}
		else
		{
			Imf::RgbaOutputFile File(Stream, Header, Channels);
			File.setFrameBuffer(Base, 1, size_t(DataWidth));
			File.writePixels(DataHeight);
		}
		// Each file object lived in its own branch above, so its destructor has already completed
		// the stream by the time the bytes are copied.
		return Stream.Bytes;
	}
}
