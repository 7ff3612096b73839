/*
 * Converts between UTF-16 and UTF-8 by decoding one code point at a time and encoding it in the
 * other form. Both functions clear the output first and return false at the first malformed
 * sequence, so after a failure OutText holds just the part converted so far. Empty input succeeds
 * with empty output.
 */
#include "WideText.h"

namespace UE::WindowsDialogs
{
	bool Utf16ToUtf8(std::u16string_view Text, std::string& OutText)
	{
		OutText.clear();
		for (std::size_t Index = 0; Index < Text.size(); ++Index)
		{
			char32_t CodePoint = Text[Index];
			if (CodePoint >= 0xD800 && CodePoint <= 0xDBFF)
			{
				if (Index + 1 == Text.size() || Text[Index + 1] < 0xDC00 || Text[Index + 1] > 0xDFFF)
				{
					return false;
				}
				// Each surrogate carries ten bits: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) +
				// 0x200 = 0x1F600. The increment consumes the low half, which the next round would
				// otherwise reject as a lone surrogate.
				CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (Text[++Index] - 0xDC00);
			}
			else if (CodePoint >= 0xDC00 && CodePoint <= 0xDFFF)
			{
				return false;
			}

			if (CodePoint < 0x80)
			{
				OutText.push_back(static_cast<char>(CodePoint));
			}
			else if (CodePoint < 0x800)
			{
				// U+00E9 becomes 0xC3 0xA9.
				OutText.push_back(static_cast<char>(0xC0 | (CodePoint >> 6)));
				OutText.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
			}
			else if (CodePoint < 0x10000)
			{
				OutText.push_back(static_cast<char>(0xE0 | (CodePoint >> 12)));
				OutText.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
				OutText.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
			}
			else
			{
				OutText.push_back(static_cast<char>(0xF0 | (CodePoint >> 18)));
				OutText.push_back(static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F)));
				OutText.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
				OutText.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
			}
		}
		return true;
	}

	bool Utf8ToUtf16(std::string_view Text, std::u16string& OutText)
	{
		OutText.clear();
		for (std::size_t Index = 0; Index < Text.size();)
		{
			const unsigned char Lead = static_cast<unsigned char>(Text[Index]);
			int Length = 0;
			char32_t CodePoint = 0;
			// The smallest code point that needs this length. A smaller result is an overlong
			// form, such as 0xC0 0xAF for "/", and is rejected below.
			char32_t Minimum = 0;
			if (Lead < 0x80)
			{
				Length = 1;
				CodePoint = Lead;
			}
			else if ((Lead & 0xE0) == 0xC0)
			{
				Length = 2;
				CodePoint = Lead & 0x1F;
				Minimum = 0x80;
			}
			else if ((Lead & 0xF0) == 0xE0)
			{
				Length = 3;
				CodePoint = Lead & 0x0F;
				Minimum = 0x800;
			}
			else if ((Lead & 0xF8) == 0xF0)
			{
				Length = 4;
				CodePoint = Lead & 0x07;
				Minimum = 0x10000;
			}
			else
			{
				return false;
			}
			// Has to come before the continuation bytes are read, or a sequence cut short would
			// read past the end.
			if (Text.size() - Index < static_cast<std::size_t>(Length))
			{
				return false;
			}
			for (int Offset = 1; Offset < Length; ++Offset)
			{
				const unsigned char Next = static_cast<unsigned char>(Text[Index + Offset]);
				if ((Next & 0xC0) != 0x80)
				{
					return false;
				}
				CodePoint = (CodePoint << 6) | (Next & 0x3F);
			}
			if (CodePoint < Minimum || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
			{
				return false;
			}
			if (CodePoint >= 0x10000)
			{
				// For 0x1F600 the remainder is 0xF600, which splits into 0x3D and 0x200 and gives
				// 0xD83D 0xDE00.
				OutText.push_back(static_cast<char16_t>(0xD800 + ((CodePoint - 0x10000) >> 10)));
				OutText.push_back(static_cast<char16_t>(0xDC00 + ((CodePoint - 0x10000) & 0x3FF)));
			}
			else
			{
				OutText.push_back(static_cast<char16_t>(CodePoint));
			}
			Index += Length;
		}
		return true;
	}
}
