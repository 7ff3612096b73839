/*
 * Picks the largest image of an icns file that really decodes and delivers it as BGRA.
 * WalkElements splits the file into elements, ListIcnsElements keeps those with a usable image and
 * sorts them by area, and DecodeIcnsElement unpacks one of them. LoadHeader does the full decode,
 * since a readable header does not prove that the pixels will decode, and falls back to the next
 * element on failure. The pixels stay in Decoded, so Decompress is just a copy and needs a
 * successful LoadHeader before it.
 */
#include "IcnsImageWrapper.h"

#include "ByteReading.h"
#include "Jpeg2000Codec.h"
#include "PngImageWrapper.h"

#include <algorithm>
#include <cstring>

namespace UE::ImageWrapper::Private
{
	namespace
	{
		// Four bytes of type and four of big-endian length; the file's own header has the same
		// shape, so the first element starts at 8.
		constexpr int64 ElementHeaderSize = 8;

		struct FIcnsType
		{
			uint32 Type;
			// Width and height of the RLE pixels, which carry no size of their own. It is 0 where
			// only PNG or JPEG 2000 is accepted, as those state their size.
			int32 Side;
			bool bArgb;
			bool bRle24;
			uint32 MaskType;
		};

		// Elements that may hold PNG or JPEG 2000 data, and those that may instead hold
		// ARGB RLE or 24-bit RLE pixels of a fixed size (24-bit ones take their alpha from a mask element).
		constexpr FIcnsType ImageTypes[] = {
			{FourCC('i', 's', '3', '2'), 16, false, true, FourCC('s', '8', 'm', 'k')},
			{FourCC('i', 'l', '3', '2'), 32, false, true, FourCC('l', '8', 'm', 'k')},
			{FourCC('i', 'h', '3', '2'), 48, false, true, FourCC('h', '8', 'm', 'k')},
			{FourCC('i', 't', '3', '2'), 128, false, true, FourCC('t', '8', 'm', 'k')},
			{FourCC('i', 'c', 'p', '4'), 16, false, true, FourCC('s', '8', 'm', 'k')},
			{FourCC('i', 'c', 'p', '5'), 32, false, true, FourCC('l', '8', 'm', 'k')},
			{FourCC('i', 'c', '0', '4'), 16, true, false, 0},
			{FourCC('i', 'c', '0', '5'), 32, true, false, 0},
			{FourCC('i', 'c', 's', 'b'), 18, true, false, 0},
			{FourCC('i', 'c', 'p', '6'), 0, false, false, 0},
			{FourCC('i', 'c', '0', '7'), 0, false, false, 0},
			{FourCC('i', 'c', '0', '8'), 0, false, false, 0},
			{FourCC('i', 'c', '0', '9'), 0, false, false, 0},
			{FourCC('i', 'c', '1', '0'), 0, false, false, 0},
			{FourCC('i', 'c', '1', '1'), 0, false, false, 0},
			{FourCC('i', 'c', '1', '2'), 0, false, false, 0},
			{FourCC('i', 'c', '1', '3'), 0, false, false, 0},
			{FourCC('i', 'c', '1', '4'), 0, false, false, 0},
			{FourCC('i', 'c', 's', 'B'), 0, false, false, 0},
		};

		// Gives null for anything that is not an image, mask elements included, and the caller
		// skips those.
		const FIcnsType* FindType(uint32 Type)
		{
			for (const FIcnsType& Entry : ImageTypes)
			{
				if (Entry.Type == Type)
				{
					return &Entry;
				}
			}
			return nullptr;
		}

		// The file's elements as (type, payload offset, payload size); stops at the first element whose length does not fit.
		struct FRawElement
		{
			uint32 Type;
			int64 Offset;
			int64 Size;
		};

		TArray<FRawElement> WalkElements(const uint8* Data, int64 Size)
		{
			TArray<FRawElement> Elements;
			if (Size < ElementHeaderSize || LoadBE32(Data) != FourCC('i', 'c', 'n', 's'))
			{
				return Elements;
			}
			// The stated length is cut to the bytes present, and bytes beyond the stated length
			// are ignored.
			const int64 FileLength = std::min<int64>(LoadBE32(Data + 4), Size);
			int64 Pos = ElementHeaderSize;
			while (IsRangeInside(Pos, ElementHeaderSize, FileLength))
			{
				const int64 Length = LoadBE32(Data + Pos + 4);
				// Length includes the element's own header, so a value below 8 is invalid, and 0
				// would keep the loop in place forever. Example: an element at 8 with length 24
				// has its payload at 16, 16 bytes long, and the next element starts at 32.
				if (Length < ElementHeaderSize || !IsRangeInside(Pos, Length, FileLength))
				{
					break;
				}
				Elements.Add({LoadBE32(Data + Pos), Pos + ElementHeaderSize, Length - ElementHeaderSize});
				Pos += Length;
			}
			return Elements;
		}

		// Apple's PackBits variant: a byte below 0x80 is followed by that many plus one literal
		// bytes, any other byte by one value repeated (byte - 125) times.
		bool UnpackChannel(const uint8* Data, int64 End, int64& Pos, uint8* Out, int64 Count)
		{
			// Done counts values of this one channel, written four bytes apart to fill one byte of
			// each BGRA pixel. Pos is left just after the channel, where the next call picks up.
			int64 Done = 0;
			while (Done < Count)
			{
				if (Pos >= End)
				{
					return false;
				}
				const uint8 Control = Data[Pos++];
				if (Control & 0x80)
				{
					// Control 0x80 gives a run of 3 and 0xFF a run of 130.
					const int64 Run = int64(Control) - 125;
					// A run may not cross the end of the channel; this also keeps the writes
					// inside the output.
					if (Pos >= End || Done + Run > Count)
					{
						return false;
					}
					const uint8 Value = Data[Pos++];
					for (int64 Index = 0; Index < Run; ++Index)
					{
						Out[(Done + Index) * 4] = Value;
					}
					Done += Run;
				}
				else
				{
					// Control 0x00 gives 1 literal byte and 0x7F gives 128.
					const int64 Literal = int64(Control) + 1;
					if (Done + Literal > Count || !IsRangeInside(Pos, Literal, End))
					{
						return false;
					}
					for (int64 Index = 0; Index < Literal; ++Index)
					{
						Out[(Done + Index) * 4] = Data[Pos + Index];
					}
					Pos += Literal;
					Done += Literal;
				}
			}
			return true;
		}
	}

	bool ListIcnsElements(const uint8* Data, int64 Size, TArray<FIcnsElement>& OutElements)
	{
		OutElements.Reset();
		const TArray<FRawElement> Raw = WalkElements(Data, Size);
		// The first element of each mask type, found once rather than per image element.
		constexpr uint32 MaskTypes[] = {FourCC('s', '8', 'm', 'k'), FourCC('l', '8', 'm', 'k'), FourCC('h', '8', 'm', 'k'), FourCC('t', '8', 'm', 'k')};
		// These point into Raw, which is const and so never reallocates under them.
		const FRawElement* Masks[4] = {};
		for (const FRawElement& Element : Raw)
		{
			for (int32 Index = 0; Index < 4; ++Index)
			{
				if (Element.Type == MaskTypes[Index] && !Masks[Index])
				{
					Masks[Index] = &Element;
				}
			}
		}
		for (const FRawElement& Element : Raw)
		{
			const FIcnsType* Type = FindType(Element.Type);
			if (!Type)
			{
				continue;
			}
			const uint8* Payload = Data + Element.Offset;
			FIcnsElement Candidate;
			Candidate.Offset = Element.Offset;
			Candidate.Size = Element.Size;
			// Signatures are tested before the RLE forms because the same element type can hold
			// either: an icp4 element may be a PNG or 24-bit RLE.
			if (HasPngSignature(Payload, Element.Size))
			{
				Candidate.Payload = EIcnsPayload::Png;
				if (!ReadPngHeader(Payload, Element.Size, Candidate.Header))
				{
					continue;
				}
			}
			else if (HasJpeg2000Signature(Payload, Element.Size))
			{
				Candidate.Payload = EIcnsPayload::Jpeg2000;
				if (!ReadJpeg2000Header(Payload, Element.Size, Candidate.Header))
				{
					continue;
				}
			}
			else if (Type->bArgb && Element.Size >= 4 && std::memcmp(Payload, "ARGB", 4) == 0)
			{
				Candidate.Payload = EIcnsPayload::Argb;
				Candidate.Header.Width = Candidate.Header.Height = Type->Side;
			}
			else if (Type->bRle24)
			{
				Candidate.Payload = EIcnsPayload::Rle24;
				Candidate.Header.Width = Candidate.Header.Height = Type->Side;
				// The 128-pixel element starts with four zero bytes before its channels.
				Candidate.bSkipPrefix = Element.Type == FourCC('i', 't', '3', '2') && Element.Size >= 4 && LoadBE32(Payload) == 0;
				for (int32 Index = 0; Index < 4; ++Index)
				{
					// Without a matching mask MaskSize stays 0, and the element decodes as opaque.
					if (MaskTypes[Index] == Type->MaskType && Masks[Index])
					{
						Candidate.MaskOffset = Masks[Index]->Offset;
						Candidate.MaskSize = Masks[Index]->Size;
					}
				}
			}
			else
			{
				continue;
			}
			// Set for every payload kind, replacing whatever depth the PNG or JPEG 2000 reader
			// stored.
			Candidate.Header.BitDepth = 8;
			OutElements.Add(Candidate);
		}
		// The area is computed in 64 bits so that large sides cannot overflow.
		OutElements.StableSort([](const FIcnsElement& A, const FIcnsElement& B)
			{
				return int64(A.Header.Width) * A.Header.Height > int64(B.Header.Width) * B.Header.Height;
			});
		return !OutElements.IsEmpty();
	}

	bool DecodeIcnsElement(const uint8* Data, int64 Size, const FIcnsElement& Element, uint8* OutBgra)
	{
		if (!IsRangeInside(Element.Offset, Element.Size, Size))
		{
			return false;
		}
		const uint8* Payload = Data + Element.Offset;
		const int64 PixelCount = int64(Element.Header.Width) * Element.Header.Height;
		switch (Element.Payload)
		{
			case EIcnsPayload::Png:
				return DecodePng(Payload, Element.Size, Element.Header, OutBgra);
			case EIcnsPayload::Jpeg2000:
				return DecodeJpeg2000(Payload, Element.Size, Element.Header, OutBgra);
			case EIcnsPayload::Argb:
			{
				// Skips the "ARGB" tag, which ListIcnsElements has already matched. The channels
				// follow in the order A, R, G, B and go to BGRA offsets 3, 2, 1 and 0; they share
				// Pos, so the calls must keep this order.
				int64 Pos = 4;
				return UnpackChannel(Payload, Element.Size, Pos, OutBgra + 3, PixelCount)
					&& UnpackChannel(Payload, Element.Size, Pos, OutBgra + 2, PixelCount)
					&& UnpackChannel(Payload, Element.Size, Pos, OutBgra + 1, PixelCount)
					&& UnpackChannel(Payload, Element.Size, Pos, OutBgra + 0, PixelCount);
			}
			case EIcnsPayload::Rle24:
			{
				int64 Pos = Element.bSkipPrefix ? 4 : 0;
				if (!UnpackChannel(Payload, Element.Size, Pos, OutBgra + 2, PixelCount)
					|| !UnpackChannel(Payload, Element.Size, Pos, OutBgra + 1, PixelCount)
					|| !UnpackChannel(Payload, Element.Size, Pos, OutBgra + 0, PixelCount))
				{
					return false;
				}
				// The mask is uncompressed with one byte per pixel, so a 16 by 16 image needs 256
				// bytes. A shorter one is ignored and alpha becomes 255.
				const bool bMask = Element.MaskSize >= PixelCount && IsRangeInside(Element.MaskOffset, Element.MaskSize, Size);
				for (int64 Index = 0; Index < PixelCount; ++Index)
				{
					OutBgra[Index * 4 + 3] = bMask ? Data[Element.MaskOffset + Index] : 255;
				}
				return true;
			}
		}
		return false;
	}

	bool FIcnsImageWrapper::LoadHeader()
	{
		TArray<FIcnsElement> Elements;
		ListIcnsElements(GetCompressedData(), GetCompressedSize(), Elements);
		// Apple's tools write a dozen image elements at most; trying every one of a file made of
		// thousands would let a small file cost thousands of full decodes.
		constexpr int32 MaxElementsTried = 32;
		for (int32 Index = 0; Index < Elements.Num() && Index < MaxElementsTried; ++Index)
		{
			const FIcnsElement& Element = Elements[Index];
			// Drops the previous attempt's pixels before allocating, so two candidates are never
			// held at once.
			Decoded.Empty(int64(Element.Header.Width) * Element.Header.Height * BgraBytesPerPixel);
			Decoded.SetNumUninitialized(int64(Element.Header.Width) * Element.Header.Height * BgraBytesPerPixel);
			if (DecodeIcnsElement(GetCompressedData(), GetCompressedSize(), Element, Decoded.GetData()))
			{
				// Header is taken only from an element that decoded, so it matches the size of
				// Decoded.
				Header = Element.Header;
				Format = ERGBFormat::BGRA;
				return true;
			}
		}
		// Frees the buffer left by the last failed attempt.
		Decoded.Empty();
		return false;
	}

	bool FIcnsImageWrapper::Decompress(uint8* OutBgra)
	{
		// OutBgra must have room for Header.Width * Header.Height * 4 bytes, the size Decoded was
		// given.
		std::memcpy(OutBgra, Decoded.GetData(), size_t(Decoded.Num()));
		return true;
	}
}
