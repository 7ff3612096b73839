#pragma once

#include "CoreTypes.h"

// The one UTF-16 <-> UTF-8 codec behind every conversion of the engine's texts (the string converters, the
// operating-system boundary, plug-ins' paths). Output goes through a sink so that each caller writes straight into
// its own container.
namespace UE::Core::Unicode
{
	// What becomes of a lone surrogate, which has no UTF-8 form: U+FFFD, or the end of the conversion with false
	// (for a path, where a substituted character would name another file).
	enum class ELoneSurrogate : uint8
	{
		Replace,
		Refuse,
	};

	inline constexpr uint32 ReplacementChar = 0xFFFD;

	inline bool IsHighSurrogate(uint32 Unit) { return Unit >= 0xD800 && Unit <= 0xDBFF; }
	inline bool IsLowSurrogate(uint32 Unit) { return Unit >= 0xDC00 && Unit <= 0xDFFF; }

	template<typename TEmitByte>
	void EncodeUtf8(uint32 CodePoint, TEmitByte&& EmitByte)
	{
		if (CodePoint < 0x80)
		{
			EmitByte(static_cast<char>(CodePoint));
		}
		else if (CodePoint < 0x800)
		{
			EmitByte(static_cast<char>(0xC0 | (CodePoint >> 6)));
			EmitByte(static_cast<char>(0x80 | (CodePoint & 0x3F)));
		}
		else if (CodePoint < 0x10000)
		{
			EmitByte(static_cast<char>(0xE0 | (CodePoint >> 12)));
			EmitByte(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
			EmitByte(static_cast<char>(0x80 | (CodePoint & 0x3F)));
		}
		else
		{
			EmitByte(static_cast<char>(0xF0 | (CodePoint >> 18)));
			EmitByte(static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F)));
			EmitByte(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
			EmitByte(static_cast<char>(0x80 | (CodePoint & 0x3F)));
		}
	}

	template<typename TEmitUnit>
	void EncodeUtf16(uint32 CodePoint, TEmitUnit&& EmitUnit)
	{
		if (CodePoint < 0x10000)
		{
			EmitUnit(static_cast<TCHAR>(CodePoint));
		}
		else
		{
			CodePoint -= 0x10000;
			EmitUnit(static_cast<TCHAR>(0xD800 + (CodePoint >> 10)));
			EmitUnit(static_cast<TCHAR>(0xDC00 + (CodePoint & 0x3FF)));
		}
	}

	// A surrogate pair becomes one four-byte sequence. False only when a lone surrogate was refused; what came
	// before it has been emitted.
	template<typename TEmitByte>
	bool Utf16ToUtf8(const TCHAR* Source, int64 SourceLen, TEmitByte&& EmitByte, ELoneSurrogate LoneSurrogate = ELoneSurrogate::Replace)
	{
		for (int64 Index = 0; Index < SourceLen; ++Index)
		{
			const uint32 Unit = Source[Index];
			if (IsHighSurrogate(Unit) && Index + 1 < SourceLen && IsLowSurrogate(Source[Index + 1]))
			{
				EncodeUtf8(0x10000 + ((Unit - 0xD800) << 10) + (static_cast<uint32>(Source[Index + 1]) - 0xDC00), EmitByte);
				++Index;
			}
			else if (IsHighSurrogate(Unit) || IsLowSurrogate(Unit))
			{
				if (LoneSurrogate == ELoneSurrogate::Refuse)
				{
					return false;
				}
				EncodeUtf8(ReplacementChar, EmitByte);
			}
			else
			{
				EncodeUtf8(Unit, EmitByte);
			}
		}
		return true;
	}

	// Every malformed sequence (stray continuation byte, overlong form, encoded surrogate, value above U+10FFFF,
	// cut-off sequence) becomes U+FFFD, one for each maximal broken prefix, decoding resuming at the first byte that
	// did not fit; nothing past SourceLen is read. A NUL byte is kept as a character.
	template<typename TEmitUnit>
	void Utf8ToUtf16(const char* Source, int64 SourceLen, TEmitUnit&& EmitUnit)
	{
		const uint8* Bytes = reinterpret_cast<const uint8*>(Source);
		int64 Index = 0;
		while (Index < SourceLen)
		{
			const uint8 Lead = Bytes[Index];
			if (Lead < 0x80)
			{
				EmitUnit(static_cast<TCHAR>(Lead));
				++Index;
				continue;
			}

			int32 Needed;
			uint32 CodePoint;
			uint8 MinSecond = 0x80;
			uint8 MaxSecond = 0xBF;
			if (Lead >= 0xC2 && Lead <= 0xDF)
			{
				Needed = 1;
				CodePoint = Lead & 0x1F;
			}
			else if (Lead >= 0xE0 && Lead <= 0xEF)
			{
				Needed = 2;
				CodePoint = Lead & 0x0F;
				MinSecond = Lead == 0xE0 ? 0xA0 : 0x80;
				MaxSecond = Lead == 0xED ? 0x9F : 0xBF;
			}
			else if (Lead >= 0xF0 && Lead <= 0xF4)
			{
				Needed = 3;
				CodePoint = Lead & 0x07;
				MinSecond = Lead == 0xF0 ? 0x90 : 0x80;
				MaxSecond = Lead == 0xF4 ? 0x8F : 0xBF;
			}
			else
			{
				// A stray continuation byte or a lead byte that no valid sequence uses.
				EmitUnit(static_cast<TCHAR>(ReplacementChar));
				++Index;
				continue;
			}

			int32 Consumed = 1;
			bool bValid = true;
			for (int32 Continuation = 0; Continuation < Needed; ++Continuation)
			{
				if (Index + Consumed >= SourceLen)
				{
					bValid = false;
					break;
				}
				const uint8 Byte = Bytes[Index + Consumed];
				const uint8 Min = Continuation == 0 ? MinSecond : 0x80;
				const uint8 Max = Continuation == 0 ? MaxSecond : 0xBF;
				if (Byte < Min || Byte > Max)
				{
					bValid = false;
					break;
				}
				CodePoint = (CodePoint << 6) | (Byte & 0x3F);
				++Consumed;
			}
			Index += Consumed;
			EncodeUtf16(bValid ? CodePoint : ReplacementChar, EmitUnit);
		}
	}
}
