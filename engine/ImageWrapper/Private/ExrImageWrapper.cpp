/*
 * Turns OpenEXR files into 8-bit BGRA, reading straight from the caller's bytes. Header reading
 * and decoding both walk the raw headers with CheckLayout first, then set OpenEXR's own limits,
 * and only then let the library open the file through FExrMemoryStream. Decoding reads half-float
 * rows in blocks, clips them to the display window and converts each value by table lookup.
 * OpenEXR reports errors by throwing, so both functions catch everything and return false.
 * Decompress depends on the Header that LoadHeader filled.
 */
#include "ExrImageWrapper.h"

#include "ByteReading.h"
#include "ExrHeaderCheck.h"
#include "ImageLimits.h"

#include <ImfChannelList.h>
#include <ImfHeader.h>
#include <ImfIO.h>
#include <ImfRgbaFile.h>
#include <Iex.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <mutex>

namespace UE::ImageWrapper::Private
{
	namespace
	{
		// Bounds the working memory by width alone: a data window 8192 pixels wide needs 8192 * 32
		// * 8 bytes, or 2 MB, whatever its height.
		constexpr int32 RowsPerRead = 32;

		// Hands OpenEXR pointers into the caller's bytes, so nothing is copied on the way in.
		class FExrMemoryStream final : public Imf::IStream
		{
		public:
			FExrMemoryStream(const uint8* InData, int64 InSize)
				: Imf::IStream("memory"), Data(InData), Size(InSize)
			{
			}

			bool isMemoryMapped() const override
			{
				return true;
			}

			// The result points into Data, so the caller's bytes must outlive the stream. A
			// negative Count fails the range check too.
			char* readMemoryMapped(int Count) override
			{
				if (!IsRangeInside(Pos, Count, Size))
				{
					throw Iex::InputExc("Unexpected end of file.");
				}
				// OpenEXR only reads through this pointer.
				char* Result = const_cast<char*>(reinterpret_cast<const char*>(Data + Pos));
				Pos += Count;
				return Result;
			}

			bool read(char Out[], int Count) override
			{
				// readMemoryMapped checks the range and moves Pos, and throws before anything is
				// copied. The result turns false once the last byte is consumed, although that
				// read succeeded.
				std::memcpy(Out, readMemoryMapped(Count), size_t(Count));
				return Pos < Size;
			}

			uint64_t tellg() override
			{
				return uint64_t(Pos);
			}

			void seekg(uint64_t NewPos) override
			{
				// Seeking to exactly Size is allowed; reading a byte from there throws.
				if (NewPos > uint64_t(Size))
				{
					throw Iex::InputExc("Seek past end of file.");
				}
				Pos = int64(NewPos);
			}

		private:
			const uint8* Data;
			int64 Size;
			int64 Pos = 0;
		};

		void ApplyOpenExrLimits()
		{
			// The limits are process-wide statics in OpenEXR, so they are set once even when
			// several threads decode together.
			static std::once_flag Once;
			std::call_once(Once, []
				{
					Imf::Header::setMaxImageSize(int(MaxImageSide), int(MaxImageSide));
					Imf::Header::setMaxTileSize(int(MaxImageSide), int(MaxImageSide));
				});
		}

		// One entry per half bit pattern: NaN, negatives and zero give 0; 1 and above give 255.
		struct FHalfToByteTables
		{
			std::array<uint8, 65536> Srgb;
			std::array<uint8, 65536> Linear;

			FHalfToByteTables()
			{
				for (uint32 Bits = 0; Bits < 65536; ++Bits)
				{
					half Value;
					Value.setBits(uint16(Bits));
					// NaN fails the comparison and infinity is cut to 1. Example: 0.5 encodes to
					// about 0.7354 and is stored as 188 in Srgb, while Linear rounds 127.5 to 128.
					const float Linear01 = float(Value) > 0.0f ? std::fmin(float(Value), 1.0f) : 0.0f;
					const float Encoded = Linear01 <= 0.0031308f ? Linear01 * 12.92f : 1.055f * std::pow(Linear01, 1.0f / 2.4f) - 0.055f;
					Srgb[Bits] = uint8(std::lround(std::fmin(std::fmax(Encoded, 0.0f), 1.0f) * 255.0f));
					Linear[Bits] = uint8(std::lround(Linear01 * 255.0f));
				}
			}
		};

		const FHalfToByteTables& GetHalfToByteTables()
		{
			static const FHalfToByteTables Tables;
			return Tables;
		}

		bool CheckLayout(const uint8* Data, int64 Size, FExrBox& OutDisplayWindow)
		{
			return CheckExrLayout(Data, Size, OutDisplayWindow) && IsImageSizeAcceptable(OutDisplayWindow.Width(), OutDisplayWindow.Height());
		}

		bool HasColour(const Imf::RgbaInputFile& File)
		{
			return (File.channels() & (Imf::WRITE_RGB | Imf::WRITE_Y)) != 0;
		}

		int32 DeepestChannelBits(const Imf::Header& Header)
		{
			int32 Bits = 16;
			for (Imf::ChannelList::ConstIterator It = Header.channels().begin(); It != Header.channels().end(); ++It)
			{
				// A single UINT or FLOAT channel makes the whole image count as 32-bit.
				if (It.channel().type != Imf::HALF)
				{
					Bits = 32;
				}
			}
			return Bits;
		}
	}

	bool ReadExrHeader(const uint8* Data, int64 Size, FImageHeader& OutHeader)
	{
		FExrBox DisplayWindow;
		if (!CheckLayout(Data, Size, DisplayWindow))
		{
			return false;
		}
		ApplyOpenExrLimits();
		try
		{
			FExrMemoryStream Stream(Data, Size);
			// The 0 is the thread count, which keeps the work on the calling thread. Stream is
			// declared first so that it outlives File.
			Imf::RgbaInputFile File(Stream, 0);
			if (!HasColour(File))
			{
				return false;
			}
			OutHeader.Width = int32(DisplayWindow.Width());
			OutHeader.Height = int32(DisplayWindow.Height());
			OutHeader.BitDepth = DeepestChannelBits(File.header());
			// Luminance without chroma is grey; a YC file counts as colour.
			OutHeader.bGrayscale = (File.channels() & Imf::WRITE_C) == 0 && (File.channels() & Imf::WRITE_Y) != 0;
			return true;
		}
		catch (...)
		{
			return false;
		}
	}

	bool DecodeExr(const uint8* Data, int64 Size, const FImageHeader& Header, uint8* OutBgra)
	{
		FExrBox DisplayWindow;
		// Header's size places every row in OutBgra, so it has to match these bytes.
		if (!CheckLayout(Data, Size, DisplayWindow) || DisplayWindow.Width() != Header.Width || DisplayWindow.Height() != Header.Height)
		{
			return false;
		}
		ApplyOpenExrLimits();
		const FHalfToByteTables& Tables = GetHalfToByteTables();
		try
		{
			FExrMemoryStream Stream(Data, Size);
			Imf::RgbaInputFile File(Stream, 0);
			if (!HasColour(File))
			{
				return false;
			}
			const Imath::Box2i& DataWindow = File.dataWindow();
			const Imath::Box2i& Display = File.displayWindow();
			// The offsets below use OpenEXR's window, so it must equal the one that was checked.
			if (Display.min.x != DisplayWindow.MinX || Display.min.y != DisplayWindow.MinY || Display.max.x != DisplayWindow.MaxX || Display.max.y != DisplayWindow.MaxY)
			{
				return false;
			}
			// The overlap of both windows: data columns 10 to 50 and display columns 0 to 39 give
			// 10 to 39.
			const int64 FirstX = std::max<int64>(DataWindow.min.x, Display.min.x);
			const int64 LastX = std::min<int64>(DataWindow.max.x, Display.max.x);
			const int64 FirstY = std::max<int64>(DataWindow.min.y, Display.min.y);
			const int64 LastY = std::min<int64>(DataWindow.max.y, Display.max.y);
			const bool bCoversDisplay = FirstX == Display.min.x && LastX == Display.max.x && FirstY == Display.min.y && LastY == Display.max.y;
			if (!bCoversDisplay)
			{
				std::memset(OutBgra, 0, size_t(Header.Width) * size_t(Header.Height) * BgraBytesPerPixel);
			}
			// No overlap is still a valid image; it was cleared to transparent above.
			if (FirstX > LastX || FirstY > LastY)
			{
				return true;
			}

			const int64 DataWidth = int64(DataWindow.max.x) - DataWindow.min.x + 1;
			TArray64<Imf::Rgba> Rows;
			// Rows span the full data window because readPixels fills whole lines, including
			// columns outside the display window.
			Rows.SetNum(DataWidth * RowsPerRead);
			for (int64 BlockY = FirstY; BlockY <= LastY; BlockY += RowsPerRead)
			{
				const int64 BlockLastY = std::min<int64>(BlockY + RowsPerRead - 1, LastY);
				// The frame buffer is addressed by absolute pixel coordinates; the origin is worked
				// out in unsigned arithmetic because it may lie far outside the rows buffer.
				const uintptr_t Origin = reinterpret_cast<uintptr_t>(Rows.GetData()) - uintptr_t((DataWindow.min.x + BlockY * DataWidth) * int64(sizeof(Imf::Rgba)));
				// Pixel (DataWindow.min.x, BlockY) lands on Rows[0]. BlockY changes with each
				// block, so the frame buffer is set again before each read.
				File.setFrameBuffer(reinterpret_cast<Imf::Rgba*>(Origin), 1, size_t(DataWidth));
				File.readPixels(int(BlockY), int(BlockLastY));
				for (int64 Y = BlockY; Y <= BlockLastY; ++Y)
				{
					const Imf::Rgba* Source = Rows.GetData() + (Y - BlockY) * DataWidth + (FirstX - DataWindow.min.x);
					uint8* Target = OutBgra + ((Y - Display.min.y) * Header.Width + (FirstX - Display.min.x)) * BgraBytesPerPixel;
					for (int64 X = FirstX; X <= LastX; ++X, ++Source, Target += 4)
					{
						Target[0] = Tables.Srgb[Source->b.bits()];
						Target[1] = Tables.Srgb[Source->g.bits()];
						Target[2] = Tables.Srgb[Source->r.bits()];
						Target[3] = Tables.Linear[Source->a.bits()];
					}
				}
			}
			return true;
		}
		catch (...)
		{
			return false;
		}
	}

	bool FExrImageWrapper::LoadHeader()
	{
		if (!ReadExrHeader(GetCompressedData(), GetCompressedSize(), Header))
		{
			return false;
		}
		Format = ERGBFormat::RGBAF;
		return true;
	}

	bool FExrImageWrapper::Decompress(uint8* OutBgra)
	{
		return DecodeExr(GetCompressedData(), GetCompressedSize(), Header, OutBgra);
	}
}
