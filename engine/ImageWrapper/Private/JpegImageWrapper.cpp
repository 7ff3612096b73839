/*
 * Reads a JPEG's markers for its size and component count, then lets TurboJPEG decode the file
 * into BGRA. The header step and the decode step share ReadLayout, and the decode refuses a size
 * other than the one already reported. Four-component images arrive as CMYK and are converted in
 * place, with the Adobe marker found on the walk telling how the inks are stored.
 */
#include "JpegImageWrapper.h"

#include "ByteReading.h"
#include "ImageLimits.h"

#include <turbojpeg.h>

#include <cstring>
#include <memory>

namespace UE::ImageWrapper::Private
{
	namespace
	{
		struct FJpegLayout
		{
			int32 Width = 0;
			int32 Height = 0;
			int32 ComponentCount = 0;
			bool bAdobe = false;
		};

		bool IsFrameMarker(uint8 Marker)
		{
			// SOF0 to SOF15 except DHT (C4), JPG (C8) and DAC (CC).
			return Marker >= 0xC0 && Marker <= 0xCF && Marker != 0xC4 && Marker != 0xC8 && Marker != 0xCC;
		}

		// Our own walk rather than tjDecompressHeader3: that refuses any chroma sampling it
		// has no name for, and it does not tell whether an Adobe marker is present.
		bool ReadLayout(const uint8* Data, int64 Size, FJpegLayout& Out)
		{
			if (Size < 4 || Data[0] != 0xFF || Data[1] != 0xD8)
			{
				return false;
			}
			bool bSawFrame = false;
			int64 Pos = 2;
			for (;;)
			{
				if (Pos >= Size || Data[Pos] != 0xFF)
				{
					return false;
				}
				// A marker may be preceded by extra FF fill bytes; the first other byte is its
				// code.
				while (Pos < Size && Data[Pos] == 0xFF)
				{
					++Pos;
				}
				if (Pos >= Size)
				{
					return false;
				}
				const uint8 Marker = Data[Pos++];
				// TEM and the restart markers have no length field, so the next marker follows at
				// once.
				if (Marker == 0x01 || (Marker >= 0xD0 && Marker <= 0xD7))
				{
					continue;
				}
				if (Marker == 0xD8 || Marker == 0xD9 || Marker == 0x00 || !IsRangeInside(Pos, 2, Size))
				{
					return false;
				}
				// The length counts its own two bytes, so anything below 2 is invalid; a segment
				// with no content has length 2.
				const int64 Length = LoadBE16(Data + Pos);
				if (Length < 2 || !IsRangeInside(Pos, Length, Size))
				{
					return false;
				}
				const uint8* Segment = Data + Pos + 2;
				const int64 SegmentSize = Length - 2;
				// Compressed data follows the scan header and cannot be walked by segment lengths,
				// so the walk ends here. It succeeds only if a frame header came first.
				if (Marker == 0xDA)
				{
					return bSawFrame;
				}
				if (Marker == 0xEE && SegmentSize >= 12 && std::memcmp(Segment, "Adobe", 5) == 0)
				{
					Out.bAdobe = true;
				}
				else if (IsFrameMarker(Marker))
				{
					if (bSawFrame || SegmentSize < 6)
					{
						return false;
					}
					const int32 Precision = Segment[0];
					Out.Height = LoadBE16(Segment + 1);
					Out.Width = LoadBE16(Segment + 3);
					Out.ComponentCount = Segment[5];
					// The frame header holds 6 bytes plus 3 per component, 15 for three. A height
					// of 0, which JPEG allows when the line count comes later, fails the size
					// check.
					if (Precision != 8 || SegmentSize < 6 + 3 * int64(Out.ComponentCount) || !IsImageSizeAcceptable(Out.Width, Out.Height))
					{
						return false;
					}
					if (Out.ComponentCount != 1 && Out.ComponentCount != 3 && Out.ComponentCount != 4)
					{
						return false;
					}
					bSawFrame = true;
				}
				Pos += Length;
			}
		}

		struct FTurboJpegDeleter
		{
			void operator()(void* Handle) const
			{
				tjDestroy(Handle);
			}
		};

		// Computes A * B / 255, rounded, without dividing. For 255 * 255: 65025 + 128 = 65153,
		// plus 254 is 65407, and shifted by 8 that is 255.
		uint8 MultiplyUnit(uint32 A, uint32 B)
		{
			const uint32 Product = A * B + 128;
			return uint8((Product + (Product >> 8)) >> 8);
		}

		// TurboJPEG delivers CMYK as stored (YCCK already turned into CMYK). Adobe's
		// writers store the inks inverted (255 = no ink); other writers store them plainly.
		void ConvertCmykToBgra(uint8* Pixels, int64 PixelCount, bool bInverted)
		{
			// XOR with 255 turns v into 255 - v, so after it 255 means no ink for either kind of
			// writer.
			const uint8 Flip = bInverted ? 0 : 255;
			for (int64 Index = 0; Index < PixelCount; ++Index)
			{
				uint8* Pixel = Pixels + Index * 4;
				// All four inks are read before the first write, because the result replaces them.
				// Plain full cyan (255, 0, 0, 0) becomes blue 255, green 255, red 0.
				const uint32 Cyan = Pixel[0] ^ Flip;
				const uint32 Magenta = Pixel[1] ^ Flip;
				const uint32 Yellow = Pixel[2] ^ Flip;
				const uint32 Black = Pixel[3] ^ Flip;
				Pixel[0] = MultiplyUnit(Yellow, Black);
				Pixel[1] = MultiplyUnit(Magenta, Black);
				Pixel[2] = MultiplyUnit(Cyan, Black);
				Pixel[3] = 255;
			}
		}
	}

	bool ReadJpegHeader(const uint8* Data, int64 Size, FImageHeader& OutHeader)
	{
		FJpegLayout Layout;
		if (!ReadLayout(Data, Size, Layout))
		{
			return false;
		}
		OutHeader.Width = Layout.Width;
		OutHeader.Height = Layout.Height;
		OutHeader.BitDepth = 8;
		OutHeader.bGrayscale = Layout.ComponentCount == 1;
		return true;
	}

	bool DecodeJpeg(const uint8* Data, int64 Size, const FImageHeader& Header, uint8* OutBgra)
	{
		FJpegLayout Layout;
		// TurboJPEG writes into a buffer sized from Header, so the file must still give the same
		// size.
		if (!ReadLayout(Data, Size, Layout) || Layout.Width != Header.Width || Layout.Height != Header.Height)
		{
			return false;
		}
		// A fresh handle each time: one that has failed once can refuse the next good file.
		std::unique_ptr<void, FTurboJpegDeleter> Decompressor(tjInitDecompress());
		if (!Decompressor)
		{
			return false;
		}
		const bool bCmyk = Layout.ComponentCount == 4;
		// The scan limit refuses progressive files with an excessive number of scans, which could
		// take very long to decode for their size.
		const int Flags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
		const int Pitch = Header.Width * int(BgraBytesPerPixel);
		// TurboJPEG does not convert CMYK to RGB, so four components are requested as CMYK. Both
		// pixel formats take four bytes, so the pitch is the same.
		if (tjDecompress2(Decompressor.get(), Data, (unsigned long)Size, OutBgra, Header.Width, Pitch, Header.Height, bCmyk ? TJPF_CMYK : TJPF_BGRA, Flags) != 0)
		{
			return false;
		}
		if (bCmyk)
		{
			ConvertCmykToBgra(OutBgra, int64(Header.Width) * Header.Height, Layout.bAdobe);
		}
		return true;
	}

	bool FJpegImageWrapper::LoadHeader()
	{
		if (!ReadJpegHeader(GetCompressedData(), GetCompressedSize(), Header))
		{
			return false;
		}
		// Describes the source image; the decoded pixels are BGRA in either case.
		Format = Header.bGrayscale ? ERGBFormat::Gray : ERGBFormat::RGBA;
		return true;
	}

	bool FJpegImageWrapper::Decompress(uint8* OutBgra)
	{
		return DecodeJpeg(GetCompressedData(), GetCompressedSize(), Header, OutBgra);
	}
}
