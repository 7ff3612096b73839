#include "ExrHeaderCheck.h"

#include "ByteReading.h"
#include "ImageLimits.h"

#include <cstring>
#include <string_view>

namespace UE::ImageWrapper::Private
{
	namespace
	{
		constexpr uint8 ExrMagic[4] = {0x76, 0x2F, 0x31, 0x01};
		constexpr uint32 TiledFlag = 0x200;
		constexpr uint32 MultiPartFlag = 0x1000;
		constexpr int64 MaxAttributeNameLength = 255;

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
	}

	bool CheckExrLayout(const uint8* Data, int64 Size, FExrBox& OutDisplayWindow)
	{
		return FExrHeaderCheck(Data, Size).Run(OutDisplayWindow);
	}
}
