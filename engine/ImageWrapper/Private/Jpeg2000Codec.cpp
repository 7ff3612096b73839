/*
 * Decodes JPEG 2000 data into BGRA through OpenJPEG. ReadLayout first parses the size marker by
 * itself and applies the limits, in the header step and again before decoding, so the library is
 * not started on an image beyond them. OpenJPEG then pulls the bytes through callbacks that share
 * one FMemoryReader. The components it returns are checked once more, and only then are pixels
 * written, so a failed decode leaves the output untouched.
 */
#include "Jpeg2000Codec.h"

#include "ByteReading.h"
#include "ImageLimits.h"

#include <openjpeg.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace UE::ImageWrapper::Private
{
	namespace
	{
		constexpr uint8 Jp2Signature[12] = {0x00, 0x00, 0x00, 0x0C, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
		// The start marker FF4F followed directly by the SIZ marker FF51, so a match also shows
		// that SIZ comes first.
		constexpr uint8 CodestreamSignature[4] = {0xFF, 0x4F, 0xFF, 0x51};

		// OpenJPEG keeps every sample as a 32-bit integer per component and sets up per-tile
		// state while it reads the header, so its images and tile counts are held lower still.
		constexpr int64 MaxJpeg2000Pixels = int64(1) << 24;
		constexpr int64 MaxJpeg2000Tiles = 4096;

		struct FCodestreamLayout
		{
			int64 Width = 0;
			int64 Height = 0;
			int32 ComponentCount = 0;
			bool bJp2 = false;
		};

		// A bare codestream is the whole input. In a JP2 file the top-level boxes are walked until
		// the first jp2c box, whose content is the codestream.
		bool FindCodestream(const uint8* Data, int64 Size, int64& OutOffset, int64& OutSize, bool& bOutJp2)
		{
			if (Size >= 4 && std::memcmp(Data, CodestreamSignature, 4) == 0)
			{
				OutOffset = 0;
				OutSize = Size;
				bOutJp2 = false;
				return true;
			}
			if (Size < 12 || std::memcmp(Data, Jp2Signature, 12) != 0)
			{
				return false;
			}
			bOutJp2 = true;
			int64 Pos = 0;
			while (IsRangeInside(Pos, 8, Size))
			{
				int64 BoxSize = LoadBE32(Data + Pos);
				const uint32 BoxType = LoadBE32(Data + Pos + 4);
				int64 HeaderSize = 8;
				// Size 1 means that a 64-bit size follows the box type. Its upper half must be
				// zero, so boxes of 4 GiB or more are refused.
				if (BoxSize == 1)
				{
					if (!IsRangeInside(Pos, 16, Size) || LoadBE32(Data + Pos + 8) != 0)
					{
						return false;
					}
					BoxSize = LoadBE32(Data + Pos + 12);
					HeaderSize = 16;
				}
				else if (BoxSize == 0)
				{
					// Size 0 means that the box runs to the end of the file.
					BoxSize = Size - Pos;
				}
				// A box no smaller than its own header also makes each step move Pos forward, so
				// the walk ends.
				if (BoxSize < HeaderSize || !IsRangeInside(Pos, BoxSize, Size))
				{
					return false;
				}
				if (BoxType == FourCC('j', 'p', '2', 'c'))
				{
					OutOffset = Pos + HeaderSize;
					OutSize = BoxSize - HeaderSize;
					return true;
				}
				Pos += BoxSize;
			}
			return false;
		}

		bool ReadLayout(const uint8* Data, int64 Size, FCodestreamLayout& Out)
		{
			int64 Offset = 0;
			int64 StreamSize = 0;
			// 42 bytes are the two markers (4) plus the fixed part of the SIZ segment (38), which
			// ends with the component count.
			if (!FindCodestream(Data, Size, Offset, StreamSize, Out.bJp2) || StreamSize < 42)
			{
				return false;
			}
			// Points at the segment's length field, just past both markers; the offsets below
			// count from there.
			const uint8* Siz = Data + Offset + 4;
			if (std::memcmp(Data + Offset, CodestreamSignature, 4) != 0)
			{
				return false;
			}
			const int64 Length = LoadBE16(Siz);
			const int64 Xsiz = LoadBE32(Siz + 4);
			const int64 Ysiz = LoadBE32(Siz + 8);
			const int64 XOsiz = LoadBE32(Siz + 12);
			const int64 YOsiz = LoadBE32(Siz + 16);
			const int64 XTsiz = LoadBE32(Siz + 20);
			const int64 YTsiz = LoadBE32(Siz + 24);
			const int64 XTOsiz = LoadBE32(Siz + 28);
			const int64 YTOsiz = LoadBE32(Siz + 32);
			Out.ComponentCount = LoadBE16(Siz + 36);
			// The length must be 38 plus 3 bytes per component, 47 for RGB. With the range check
			// this keeps the component loop below inside the stream.
			if (Out.ComponentCount < 1 || Out.ComponentCount > 4 || Length != 38 + 3 * int64(Out.ComponentCount) || !IsRangeInside(4, Length, StreamSize))
			{
				return false;
			}
			// The image area must not be empty, and the first tile must contain the image's
			// origin. Nonzero tile sides also keep the divisions below defined.
			if (Xsiz <= XOsiz || Ysiz <= YOsiz || XTsiz == 0 || YTsiz == 0 || XTOsiz > XOsiz || YTOsiz > YOsiz || XTOsiz + XTsiz <= XOsiz || YTOsiz + YTsiz <= YOsiz)
			{
				return false;
			}
			Out.Width = Xsiz - XOsiz;
			Out.Height = Ysiz - YOsiz;
			// Rounded up, so a partial tile counts: an extent of 1000 with tiles of 256 gives 1255
			// / 256 = 4.
			const int64 TilesX = (Xsiz - XTOsiz + XTsiz - 1) / XTsiz;
			const int64 TilesY = (Ysiz - YTOsiz + YTsiz - 1) / YTsiz;
			// As the first tile holds the origin, there are no more tiles across than pixels
			// across, and likewise down. Once the size check has passed, the tile product cannot
			// overflow.
			if (!IsImageSizeAcceptable(Out.Width, Out.Height) || Out.Width * Out.Height > MaxJpeg2000Pixels || TilesX * TilesY > MaxJpeg2000Tiles)
			{
				return false;
			}
			for (int32 Component = 0; Component < Out.ComponentCount; ++Component)
			{
				const uint8* Entry = Siz + 38 + Component * 3;
				// The low seven bits hold the precision minus one and the top bit the sign: 0x07
				// is 8 bits unsigned, 0x8B is 12 bits signed.
				const int32 Precision = (Entry[0] & 0x7F) + 1;
				// Both sampling steps must be 1, because the pixel loop uses one index for all
				// components.
				if (Precision > 16 || Entry[1] != 1 || Entry[2] != 1)
				{
					return false;
				}
			}
			return true;
		}

		struct FMemoryReader
		{
			const uint8* Data;
			int64 Size;
			int64 Pos;
		};

		// Gives what is left when less than Count remains, and the -1 that OpenJPEG takes as end
		// of stream when nothing does.
		OPJ_SIZE_T ReadBytes(void* Buffer, OPJ_SIZE_T Count, void* User)
		{
			FMemoryReader& Reader = *static_cast<FMemoryReader*>(User);
			const int64 Available = Reader.Size - Reader.Pos;
			if (Available <= 0)
			{
				return OPJ_SIZE_T(-1);
			}
			const int64 Taken = std::min<int64>(Available, int64(Count));
			std::memcpy(Buffer, Reader.Data + Reader.Pos, size_t(Taken));
			Reader.Pos += Taken;
			return OPJ_SIZE_T(Taken);
		}

		// Moves no further than the ends of the buffer and returns the distance moved. With 10
		// bytes left, a skip of 25 returns 10 and the next one -1.
		OPJ_OFF_T SkipBytes(OPJ_OFF_T Count, void* User)
		{
			FMemoryReader& Reader = *static_cast<FMemoryReader*>(User);
			const int64 Target = std::clamp<int64>(Reader.Pos + Count, 0, Reader.Size);
			const int64 Skipped = Target - Reader.Pos;
			Reader.Pos = Target;
			return Skipped == 0 && Count != 0 ? -1 : Skipped;
		}

		OPJ_BOOL SeekTo(OPJ_OFF_T Target, void* User)
		{
			FMemoryReader& Reader = *static_cast<FMemoryReader*>(User);
			// Target may equal Size: that is the end position, where the next read reports the end
			// of the stream.
			if (Target < 0 || Target > Reader.Size)
			{
				return OPJ_FALSE;
			}
			Reader.Pos = Target;
			return OPJ_TRUE;
		}

		void IgnoreMessage(const char*, void*)
		{
		}

		// opj_codec_t and opj_stream_t are both plain void, so each needs a deleter of its own.
		struct FCodecDeleter
		{
			void operator()(opj_codec_t* Codec) const { opj_destroy_codec(Codec); }
		};
		struct FStreamDeleter
		{
			void operator()(opj_stream_t* Stream) const { opj_stream_destroy(Stream); }
		};
		struct FImageDeleter
		{
			void operator()(opj_image_t* Image) const { opj_image_destroy(Image); }
		};

		// Shifts signed samples up by half their range, clamps, then scales to 0..255 with
		// rounding. A 12-bit 2048 gives (2048 * 510 + 4095) / 8190 = 128.
		uint8 ToByte(int32 Sample, const opj_image_comp_t& Component)
		{
			const int64 Max = (int64(1) << Component.prec) - 1;
			int64 Value = int64(Sample) + (Component.sgnd ? (int64(1) << (Component.prec - 1)) : 0);
			Value = std::clamp<int64>(Value, 0, Max);
			return Component.prec == 8 ? uint8(Value) : uint8((Value * 510 + Max) / (2 * Max));
		}
	}

	bool HasJpeg2000Signature(const uint8* Data, int64 Size)
	{
		return (Size >= 12 && std::memcmp(Data, Jp2Signature, 12) == 0) || (Size >= 4 && std::memcmp(Data, CodestreamSignature, 4) == 0);
	}

	bool ReadJpeg2000Header(const uint8* Data, int64 Size, FImageHeader& OutHeader)
	{
		FCodestreamLayout Layout;
		if (!ReadLayout(Data, Size, Layout))
		{
			return false;
		}
		OutHeader.Width = int32(Layout.Width);
		OutHeader.Height = int32(Layout.Height);
		OutHeader.BitDepth = 8;
		OutHeader.bGrayscale = Layout.ComponentCount <= 2;
		return true;
	}

	bool DecodeJpeg2000(const uint8* Data, int64 Size, const FImageHeader& Header, uint8* OutBgra)
	{
		FCodestreamLayout Layout;
		// The caller sized OutBgra from Header, so a different size here would write outside it.
		if (!ReadLayout(Data, Size, Layout) || Layout.Width != Header.Width || Layout.Height != Header.Height)
		{
			return false;
		}
		// Declared before Stream, which keeps a pointer to it, so it is destroyed after the
		// stream.
		FMemoryReader Reader{Data, Size, 0};
		std::unique_ptr<opj_stream_t, FStreamDeleter> Stream(opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_TRUE));
		std::unique_ptr<opj_codec_t, FCodecDeleter> Codec(opj_create_decompress(Layout.bJp2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K));
		if (!Stream || !Codec)
		{
			return false;
		}
		// No free function is given, since Reader lives on the stack.
		opj_stream_set_user_data(Stream.get(), &Reader, nullptr);
		opj_stream_set_user_data_length(Stream.get(), OPJ_UINT64(Size));
		opj_stream_set_read_function(Stream.get(), ReadBytes);
		opj_stream_set_skip_function(Stream.get(), SkipBytes);
		opj_stream_set_seek_function(Stream.get(), SeekTo);
		opj_set_error_handler(Codec.get(), IgnoreMessage, nullptr);
		opj_set_warning_handler(Codec.get(), IgnoreMessage, nullptr);
		opj_set_info_handler(Codec.get(), IgnoreMessage, nullptr);

		opj_dparameters_t Parameters;
		opj_set_default_decoder_parameters(&Parameters);
		// Strict mode makes a truncated codestream fail instead of giving a partial image.
		if (!opj_setup_decoder(Codec.get(), &Parameters) || !opj_decoder_set_strict_mode(Codec.get(), OPJ_TRUE))
		{
			return false;
		}
		opj_image_t* RawImage = nullptr;
		const bool bHeaderRead = opj_read_header(Stream.get(), Codec.get(), &RawImage);
		// Takes ownership before the result is tested, so an image left by a failed read is freed
		// too.
		std::unique_ptr<opj_image_t, FImageDeleter> Image(RawImage);
		if (!bHeaderRead || !Image)
		{
			return false;
		}
		// The samples are used as RGB or grey without conversion, so these colour spaces are
		// refused.
		if (Image->color_space == OPJ_CLRSPC_SYCC || Image->color_space == OPJ_CLRSPC_EYCC || Image->color_space == OPJ_CLRSPC_CMYK)
		{
			return false;
		}
		if (!opj_decode(Codec.get(), Stream.get(), Image.get()) || !opj_end_decompress(Codec.get(), Stream.get()))
		{
			return false;
		}
		// A palette or channel definition box may change the components while decoding.
		const int32 ComponentCount = int32(Image->numcomps);
		if (ComponentCount < 1 || ComponentCount > 4)
		{
			return false;
		}
		for (OPJ_UINT32 Index = 0; Index < Image->numcomps; ++Index)
		{
			const opj_image_comp_t& Component = Image->comps[Index];
			// The pixel loop reads Width * Height samples from each component, and ToByte shifts
			// by the precision, so both must be in range.
			if (!Component.data || Component.w != OPJ_UINT32(Header.Width) || Component.h != OPJ_UINT32(Header.Height) || Component.prec < 1 || Component.prec > 16)
			{
				return false;
			}
		}

		const opj_image_comp_t* Comps = Image->comps;
		const int64 PixelCount = int64(Header.Width) * Header.Height;
		const bool bColour = ComponentCount >= 3;
		const bool bAlpha = ComponentCount == 2 || ComponentCount == 4;
		const opj_image_comp_t& RedComp = Comps[0];
		// Grey images feed component 0 to all three channels. Alpha is the last component: the
		// second of two or the fourth of four.
		const opj_image_comp_t& GreenComp = Comps[bColour ? 1 : 0];
		const opj_image_comp_t& BlueComp = Comps[bColour ? 2 : 0];
		for (int64 Index = 0; Index < PixelCount; ++Index)
		{
			uint8* Pixel = OutBgra + Index * BgraBytesPerPixel;
			Pixel[0] = ToByte(BlueComp.data[Index], BlueComp);
			Pixel[1] = ToByte(GreenComp.data[Index], GreenComp);
			Pixel[2] = ToByte(RedComp.data[Index], RedComp);
			Pixel[3] = bAlpha ? ToByte(Comps[ComponentCount - 1].data[Index], Comps[ComponentCount - 1]) : 255;
		}
		return true;
	}
}
