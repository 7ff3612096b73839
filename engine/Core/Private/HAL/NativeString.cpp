#include "HAL/NativeString.h"

namespace UE::Core::Native
{
	namespace
	{
		void AppendCodePoint(std::string& Out, uint32 CodePoint)
		{
			if (CodePoint < 0x80)
			{
				Out.push_back(static_cast<char>(CodePoint));
			}
			else if (CodePoint < 0x800)
			{
				Out.push_back(static_cast<char>(0xC0 | (CodePoint >> 6)));
				Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
			}
			else if (CodePoint < 0x10000)
			{
				Out.push_back(static_cast<char>(0xE0 | (CodePoint >> 12)));
				Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
				Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
			}
			else
			{
				Out.push_back(static_cast<char>(0xF0 | (CodePoint >> 18)));
				Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F)));
				Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
				Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
			}
		}

		void AppendUnit(FString& Out, uint32 CodePoint)
		{
			if (CodePoint >= 0x10000)
			{
				CodePoint -= 0x10000;
				Out.AppendChar(static_cast<TCHAR>(0xD800 + (CodePoint >> 10)));
				Out.AppendChar(static_cast<TCHAR>(0xDC00 + (CodePoint & 0x3FF)));
			}
			else
			{
				Out.AppendChar(static_cast<TCHAR>(CodePoint));
			}
		}
	}

	void AppendUtf8(std::string& Out, const TCHAR* Text, int32 Length)
	{
		for (int32 Index = 0; Index < Length; ++Index)
		{
			uint32 Unit = Text[Index];
			if (Unit >= 0xD800 && Unit < 0xDC00 && Index + 1 < Length && Text[Index + 1] >= 0xDC00 && Text[Index + 1] < 0xE000)
			{
				const uint32 Low = Text[++Index];
				AppendCodePoint(Out, 0x10000 + ((Unit - 0xD800) << 10) + (Low - 0xDC00));
			}
			else if (Unit >= 0xD800 && Unit < 0xE000)
			{
				AppendCodePoint(Out, 0xFFFD);
			}
			else
			{
				AppendCodePoint(Out, Unit);
			}
		}
	}

	std::string ToUtf8(const TCHAR* Text, int32 Length)
	{
		std::string Out;
		Out.reserve(Length);
		AppendUtf8(Out, Text, Length);
		return Out;
	}

	std::string ToUtf8(const FString& Text)
	{
		return ToUtf8(*Text, Text.Len());
	}

	std::string ToUtf8(const TCHAR* Text)
	{
		int32 Length = 0;
		while (Text && Text[Length])
		{
			++Length;
		}
		return ToUtf8(Text, Length);
	}

	std::string ToNativePath(const TCHAR* Path)
	{
		std::string Result = ToUtf8(Path);
		for (char& Char : Result)
		{
			if (Char == '\\')
			{
				Char = '/';
			}
		}
		return Result;
	}

	void AppendFromUtf8(FString& Out, const char* Bytes, int64 Length)
	{
		const uint8* Data = reinterpret_cast<const uint8*>(Bytes);
		int64 Index = 0;
		while (Index < Length)
		{
			const uint8 Lead = Data[Index];
			if (Lead < 0x80)
			{
				Out.AppendChar(static_cast<TCHAR>(Lead));
				++Index;
				continue;
			}
			int32 Extra = 0;
			uint32 CodePoint = 0;
			uint32 Minimum = 0;
			if ((Lead & 0xE0) == 0xC0)
			{
				Extra = 1;
				CodePoint = Lead & 0x1F;
				Minimum = 0x80;
			}
			else if ((Lead & 0xF0) == 0xE0)
			{
				Extra = 2;
				CodePoint = Lead & 0x0F;
				Minimum = 0x800;
			}
			else if ((Lead & 0xF8) == 0xF0)
			{
				Extra = 3;
				CodePoint = Lead & 0x07;
				Minimum = 0x10000;
			}
			else
			{
				Out.AppendChar(static_cast<TCHAR>(0xFFFD));
				++Index;
				continue;
			}
			int32 Taken = 0;
			while (Taken < Extra && Index + 1 + Taken < Length && (Data[Index + 1 + Taken] & 0xC0) == 0x80)
			{
				CodePoint = (CodePoint << 6) | (Data[Index + 1 + Taken] & 0x3F);
				++Taken;
			}
			if (Taken < Extra || CodePoint < Minimum || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint < 0xE000))
			{
				// One replacement per malformed sequence, resuming at the first byte that did not belong to it.
				Out.AppendChar(static_cast<TCHAR>(0xFFFD));
				Index += 1 + Taken;
				continue;
			}
			AppendUnit(Out, CodePoint);
			Index += 1 + Extra;
		}
	}

	FString FromUtf8(const char* Bytes, int64 Length)
	{
		FString Out;
		Out.Reserve(static_cast<int32>(Length < 0x7FFFFFFF ? Length : 0x7FFFFFFF));
		AppendFromUtf8(Out, Bytes, Length);
		return Out;
	}

	FString FromUtf8(const std::string& Bytes)
	{
		return FromUtf8(Bytes.data(), static_cast<int64>(Bytes.size()));
	}
}
