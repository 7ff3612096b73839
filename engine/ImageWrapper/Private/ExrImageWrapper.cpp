#include "ExrImageWrapper.h"

#include "ByteReading.h"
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
#include <string_view>

namespace UE::ImageWrapper::Private
{
	namespace
	{
		constexpr uint8 ExrMagic[4] = {0x76, 0x2F, 0x31, 0x01};
		constexpr uint32 TiledFlag = 0x200;
		constexpr uint32 MultiPartFlag = 0x1000;
		constexpr int64 MaxAttributeNameLength = 255;
		constexpr int32 RowsPerRead = 32;

		struct FExrBox
		{
			int64 MinX = 0;
			int64 MinY = 0;
			int64 MaxX = -1;
			int64 MaxY = -1;
			bool bPresent = false;

			int64 Width() const { return MaxX - MinX + 1; }
			int64 Height() const { return MaxY - MinY + 1; }
		};

		// Bytes taken by the values of the attribute types that OpenEXR reads by their own layout
		// rather than by the size field in front of them.
		struct FFixedAttribute
		{
			std::string_view Type;
			int64 Size;
		};
		constexpr FFixedAttribute FixedAttributes[] = {
			{"box2i", 16}, {"box2f", 16}, {"chromaticities", 32}, {"compression", 1}, {"deepImageState", 1},
			{"double", 8}, {"envmap", 1}, {"float", 4}, {"int", 4}, {"keycode", 28}, {"lineOrder", 1},
			{"m33d", 72}, {"m33f", 36}, {"m44d", 128}, {"m44f", 64}, {"rational", 8}, {"tiledesc", 9},
			{"timecode", 8}, {"v2d", 16}, {"v2f", 8}, {"v2i", 8}, {"v3d", 24}, {"v3f", 12}, {"v3i", 12},
		};

		// OpenEXR trusts the sizes and counts in a header and allocates what they say before it
		// reads a byte of the value, and it reads some values by their own layout, not by their
		// size field. So every header is walked here first, each value is held to the layout
		// OpenEXR will read, and each size or count to the bytes that are actually there.
		class FExrHeaderCheck
		{
		public:
			FExrHeaderCheck(const uint8* InData, int64 InSize)
				: Data(InData), Size(InSize)
			{
			}

			bool Run(FExrBox& OutDisplayWindow)
			{
				if (Size < 8 || std::memcmp(Data, ExrMagic, 4) != 0 || (LoadLE32(Data + 4) & 0xFF) != 2)
				{
					return false;
				}
				const uint32 Flags = LoadLE32(Data + 4);
				Pos = 8;
				for (int32 Part = 0;; ++Part)
				{
					if ((Flags & MultiPartFlag) != 0 && Part > 0)
					{
						if (Pos >= Size)
						{
							return false;
						}
						if (Data[Pos] == 0)
						{
							return true;
						}
					}
					FExrBox DisplayWindow;
					if (!CheckHeader(Part == 0 && (Flags & TiledFlag) != 0, DisplayWindow))
					{
						return false;
					}
					if (Part == 0)
					{
						OutDisplayWindow = DisplayWindow;
					}
					if ((Flags & MultiPartFlag) == 0)
					{
						return true;
					}
				}
			}

		private:
			bool ReadString(std::string_view& Out)
			{
				const int64 Start = Pos;
				while (Pos < Size && Data[Pos] != 0 && Pos - Start <= MaxAttributeNameLength)
				{
					++Pos;
				}
				if (Pos >= Size || Data[Pos] != 0)
				{
					return false;
				}
				Out = std::string_view(reinterpret_cast<const char*>(Data + Start), size_t(Pos - Start));
				++Pos;
				return true;
			}

			static bool IsValueLaidOutAsRead(std::string_view Type, const uint8* Value, int64 ValueSize)
			{
				for (const FFixedAttribute& Fixed : FixedAttributes)
				{
					if (Fixed.Type == Type)
					{
						return ValueSize == Fixed.Size;
					}
				}
				if (Type == "chlist")
				{
					// Channels of name, pixel type, linear flag, three reserved bytes and two
					// sampling factors, ended by an empty name.
					int64 At = 0;
					for (;;)
					{
						int64 NameLength = 0;
						while (At + NameLength < ValueSize && Value[At + NameLength] != 0)
						{
							++NameLength;
						}
						if (At + NameLength >= ValueSize || NameLength > MaxAttributeNameLength)
						{
							return false;
						}
						At += NameLength + 1;
						if (NameLength == 0)
						{
							return At == ValueSize;
						}
						if (!IsRangeInside(At, 16, ValueSize))
						{
							return false;
						}
						At += 16;
					}
				}
				if (Type == "stringvector")
				{
					for (int64 At = 0; At < ValueSize;)
					{
						if (!IsRangeInside(At, 4, ValueSize))
						{
							return false;
						}
						const int64 Length = int32(LoadLE32(Value + At));
						At += 4;
						if (Length < 0 || !IsRangeInside(At, Length, ValueSize))
						{
							return false;
						}
						At += Length;
					}
					return true;
				}
				if (Type == "preview")
				{
					return ValueSize >= 8 && uint64(ValueSize - 8) == uint64(LoadLE32(Value)) * LoadLE32(Value + 4) * 4;
				}
				if (Type == "floatvector")
				{
					return ValueSize % 4 == 0;
				}
				return true;
			}

			static bool ReadBox(const uint8* Value, FExrBox& Out)
			{
				Out.MinX = int32(LoadLE32(Value));
				Out.MinY = int32(LoadLE32(Value + 4));
				Out.MaxX = int32(LoadLE32(Value + 8));
				Out.MaxY = int32(LoadLE32(Value + 12));
				Out.bPresent = true;
				return Out.MaxX >= Out.MinX && Out.MaxY >= Out.MinY;
			}

			bool CheckHeader(bool bSinglePartTiled, FExrBox& OutDisplayWindow)
			{
				FExrBox DataWindow;
				int64 TileWidth = 0;
				int64 TileHeight = 0;
				bool bTiled = bSinglePartTiled;
				const int64 MaxChunks = Size / 8;
				for (;;)
				{
					std::string_view Name;
					std::string_view Type;
					if (!ReadString(Name))
					{
						return false;
					}
					if (Name.empty())
					{
						break;
					}
					if (!ReadString(Type) || !IsRangeInside(Pos, 4, Size))
					{
						return false;
					}
					const int64 ValueSize = int32(LoadLE32(Data + Pos));
					Pos += 4;
					if (ValueSize < 0 || !IsRangeInside(Pos, ValueSize, Size))
					{
						return false;
					}
					const uint8* Value = Data + Pos;
					Pos += ValueSize;
					if (!IsValueLaidOutAsRead(Type, Value, ValueSize))
					{
						return false;
					}

					if (Type == "box2i" && (Name == "dataWindow" || Name == "displayWindow"))
					{
						FExrBox& Box = Name == "dataWindow" ? DataWindow : OutDisplayWindow;
						if (ValueSize != 16 || !ReadBox(Value, Box))
						{
							return false;
						}
					}
					else if (Name == "tiles" && Type == "tiledesc")
					{
						if (ValueSize != 9)
						{
							return false;
						}
						TileWidth = LoadLE32(Value);
						TileHeight = LoadLE32(Value + 4);
						bTiled = true;
					}
					else if (Name == "chunkCount" && Type == "int")
					{
						const int64 Count = ValueSize == 4 ? int32(LoadLE32(Value)) : -1;
						if (Count < 0 || Count > MaxChunks)
						{
							return false;
						}
					}
				}
				if (!DataWindow.bPresent || !OutDisplayWindow.bPresent)
				{
					return false;
				}
				if (DataWindow.Width() > MaxImageSide || DataWindow.Height() > MaxImageSide || DataWindow.Width() * DataWindow.Height() > MaxImagePixels)
				{
					return false;
				}
				if (bTiled)
				{
					// Each tile of the first level has an offset of 8 bytes in the file.
					if (TileWidth < 1 || TileHeight < 1)
					{
						return false;
					}
					const int64 TilesX = (DataWindow.Width() + TileWidth - 1) / TileWidth;
					const int64 TilesY = (DataWindow.Height() + TileHeight - 1) / TileHeight;
					if (TilesX * TilesY > MaxChunks)
					{
						return false;
					}
				}
				return true;
			}

			const uint8* Data;
			int64 Size;
			int64 Pos = 0;
		};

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
				std::memcpy(Out, readMemoryMapped(Count), size_t(Count));
				return Pos < Size;
			}

			uint64_t tellg() override
			{
				return uint64_t(Pos);
			}

			void seekg(uint64_t NewPos) override
			{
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
			return FExrHeaderCheck(Data, Size).Run(OutDisplayWindow) && IsImageSizeAcceptable(OutDisplayWindow.Width(), OutDisplayWindow.Height());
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
			Imf::RgbaInputFile File(Stream, 0);
			if (!HasColour(File))
			{
				return false;
			}
			OutHeader.Width = int32(DisplayWindow.Width());
			OutHeader.Height = int32(DisplayWindow.Height());
			OutHeader.BitDepth = DeepestChannelBits(File.header());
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
			if (Display.min.x != DisplayWindow.MinX || Display.min.y != DisplayWindow.MinY || Display.max.x != DisplayWindow.MaxX || Display.max.y != DisplayWindow.MaxY)
			{
				return false;
			}
			const int64 FirstX = std::max<int64>(DataWindow.min.x, Display.min.x);
			const int64 LastX = std::min<int64>(DataWindow.max.x, Display.max.x);
			const int64 FirstY = std::max<int64>(DataWindow.min.y, Display.min.y);
			const int64 LastY = std::min<int64>(DataWindow.max.y, Display.max.y);
			const bool bCoversDisplay = FirstX == Display.min.x && LastX == Display.max.x && FirstY == Display.min.y && LastY == Display.max.y;
			if (!bCoversDisplay)
			{
				std::memset(OutBgra, 0, size_t(Header.Width) * size_t(Header.Height) * BgraBytesPerPixel);
			}
			if (FirstX > LastX || FirstY > LastY)
			{
				return true;
			}

			const int64 DataWidth = int64(DataWindow.max.x) - DataWindow.min.x + 1;
			TArray64<Imf::Rgba> Rows;
			Rows.SetNum(DataWidth * RowsPerRead);
			for (int64 BlockY = FirstY; BlockY <= LastY; BlockY += RowsPerRead)
			{
				const int64 BlockLastY = std::min<int64>(BlockY + RowsPerRead - 1, LastY);
				// The frame buffer is addressed by absolute pixel coordinates; the origin is worked
				// out in unsigned arithmetic because it may lie far outside the rows buffer.
				const uintptr_t Origin = reinterpret_cast<uintptr_t>(Rows.GetData()) - uintptr_t((DataWindow.min.x + BlockY * DataWidth) * int64(sizeof(Imf::Rgba)));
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
