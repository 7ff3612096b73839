#include "ImageTestSupport.h"

#include "BmpCodec.h"
#include "ExrCodec.h"
#include "IcnsCodec.h"
#include "IcoCodec.h"
#include "JpegCodec.h"
#include "PngCodec.h"

#include <fstream>
#include <iterator>

namespace ImageTest
{
	using namespace UE::ImageWrapper::Private;

	std::vector<uint8> ReadFile(const std::string& Path)
	{
		std::ifstream File(Path, std::ios::binary);
		return std::vector<uint8>(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
	}

	std::string FixturePath(const std::string& Name)
	{
		return std::string(BREVAMIR_SOURCE_DIR) + "/engine/ImageWrapper/Tests/Fixtures/" + Name;
	}

	uint64 Fnv1a64(const uint8* Data, size_t Size)
	{
		uint64 Value = 0xCBF29CE484222325ull;
		for (size_t Index = 0; Index < Size; ++Index)
		{
			Value = (Value ^ Data[Index]) * 0x100000001B3ull;
		}
		return Value;
	}

	std::optional<FDecoded> Decode(ECodec Codec, const std::vector<uint8>& Bytes)
	{
		const uint8* Data = Bytes.data();
		const int64 Size = int64(Bytes.size());
		FImageHeader Header;
		FDecoded Out;
		bool bOk = false;
		switch (Codec)
		{
			case ECodec::Png:
				bOk = ReadPngHeader(Data, Size, Header) && (Out.Bgra.resize(size_t(Header.Width) * Header.Height * 4), DecodePng(Data, Size, Header, Out.Bgra.data()));
				break;
			case ECodec::Jpeg:
				bOk = ReadJpegHeader(Data, Size, Header) && (Out.Bgra.resize(size_t(Header.Width) * Header.Height * 4), DecodeJpeg(Data, Size, Header, Out.Bgra.data()));
				break;
			case ECodec::Bmp:
				bOk = ReadBmpHeader(Data, Size, Header) && (Out.Bgra.resize(size_t(Header.Width) * Header.Height * 4), DecodeBmp(Data, Size, Header, Out.Bgra.data()));
				break;
			case ECodec::Exr:
				bOk = ReadExrHeader(Data, Size, Header) && (Out.Bgra.resize(size_t(Header.Width) * Header.Height * 4), DecodeExr(Data, Size, Header, Out.Bgra.data()));
				break;
			case ECodec::Ico:
			{
				FIcoEntry Entry;
				bOk = ReadIcoHeader(Data, Size, Entry) && (Header = Entry.Header, Out.Bgra.resize(size_t(Header.Width) * Header.Height * 4), DecodeIcoEntry(Data, Size, Entry, Out.Bgra.data()));
				break;
			}
			case ECodec::Icns:
			{
				std::vector<FIcnsElement> Elements;
				ListIcnsElements(Data, Size, Elements);
				for (const FIcnsElement& Element : Elements)
				{
					Header = Element.Header;
					Out.Bgra.assign(size_t(Header.Width) * Header.Height * 4, 0);
					if (DecodeIcnsElement(Data, Size, Element, Out.Bgra.data()))
					{
						bOk = true;
						break;
					}
				}
				break;
			}
		}
		if (!bOk)
		{
			return std::nullopt;
		}
		Out.Width = Header.Width;
		Out.Height = Header.Height;
		return Out;
	}
}
