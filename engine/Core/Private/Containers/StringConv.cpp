#include "Containers/StringConv.h"

namespace UE::Core::Private
{
	namespace
	{
		constexpr uint32 ReplacementChar = 0xFFFD;

		void AppendCodePointUtf8(TArray<ANSICHAR>& Out, uint32 CodePoint)
		{
			if (CodePoint < 0x80)
			{
				Out.Add(static_cast<ANSICHAR>(CodePoint));
			}
			else if (CodePoint < 0x800)
			{
				Out.Add(static_cast<ANSICHAR>(0xC0 | (CodePoint >> 6)));
				Out.Add(static_cast<ANSICHAR>(0x80 | (CodePoint & 0x3F)));
			}
			else if (CodePoint < 0x10000)
			{
				Out.Add(static_cast<ANSICHAR>(0xE0 | (CodePoint >> 12)));
				Out.Add(static_cast<ANSICHAR>(0x80 | ((CodePoint >> 6) & 0x3F)));
				Out.Add(static_cast<ANSICHAR>(0x80 | (CodePoint & 0x3F)));
			}
			else
			{
				Out.Add(static_cast<ANSICHAR>(0xF0 | (CodePoint >> 18)));
				Out.Add(static_cast<ANSICHAR>(0x80 | ((CodePoint >> 12) & 0x3F)));
				Out.Add(static_cast<ANSICHAR>(0x80 | ((CodePoint >> 6) & 0x3F)));
				Out.Add(static_cast<ANSICHAR>(0x80 | (CodePoint & 0x3F)));
			}
		}

		void AppendCodePointUtf16(TArray<TCHAR>& Out, uint32 CodePoint)
		{
			if (CodePoint < 0x10000)
			{
				Out.Add(static_cast<TCHAR>(CodePoint));
			}
			else
			{
				CodePoint -= 0x10000;
				Out.Add(static_cast<TCHAR>(0xD800 + (CodePoint >> 10)));
				Out.Add(static_cast<TCHAR>(0xDC00 + (CodePoint & 0x3FF)));
			}
		}

		bool IsHighSurrogate(uint32 Unit) { return Unit >= 0xD800 && Unit <= 0xDBFF; }
		bool IsLowSurrogate(uint32 Unit) { return Unit >= 0xDC00 && Unit <= 0xDFFF; }
	}

	void AppendUtf16AsUtf8(TArray<ANSICHAR>& Out, const TCHAR* Source, int32 SourceLen)
	{
		for (int32 Index = 0; Index < SourceLen; ++Index)
		{
			const uint32 Unit = Source[Index];
			if (IsHighSurrogate(Unit) && Index + 1 < SourceLen && IsLowSurrogate(Source[Index + 1]))
			{
				AppendCodePointUtf8(Out, 0x10000 + ((Unit - 0xD800) << 10) + (static_cast<uint32>(Source[Index + 1]) - 0xDC00));
				++Index;
			}
			else if (IsHighSurrogate(Unit) || IsLowSurrogate(Unit))
			{
				AppendCodePointUtf8(Out, ReplacementChar);
			}
			else
			{
				AppendCodePointUtf8(Out, Unit);
			}
		}
	}

	void AppendUtf8AsUtf16(TArray<TCHAR>& Out, const ANSICHAR* Source, int32 SourceLen)
	{
		const uint8* Bytes = reinterpret_cast<const uint8*>(Source);
		int32 Index = 0;
		while (Index < SourceLen)
		{
			const uint8 Lead = Bytes[Index];
			if (Lead < 0x80)
			{
				Out.Add(Lead);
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
				Out.Add(static_cast<TCHAR>(ReplacementChar));
				++Index;
				continue;
			}

			// Consume the longest valid prefix; a broken sequence gives one U+FFFD and decoding
			// resumes at the first byte that did not fit.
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
			AppendCodePointUtf16(Out, bValid ? CodePoint : ReplacementChar);
		}
	}

	void AppendUtf16AsAscii(TArray<ANSICHAR>& Out, const TCHAR* Source, int32 SourceLen)
	{
		for (int32 Index = 0; Index < SourceLen; ++Index)
		{
			Out.Add(Source[Index] < 0x80 ? static_cast<ANSICHAR>(Source[Index]) : '?');
		}
	}

	void AppendLatin1AsUtf16(TArray<TCHAR>& Out, const ANSICHAR* Source, int32 SourceLen)
	{
		for (int32 Index = 0; Index < SourceLen; ++Index)
		{
			Out.Add(static_cast<TCHAR>(static_cast<uint8>(Source[Index])));
		}
	}
}
