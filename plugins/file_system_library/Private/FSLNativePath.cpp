#include "FSLNativePath.h"

namespace
{
	bool IsHighSurrogate(uint32 CodeUnit)
	{
		return CodeUnit >= 0xD800 && CodeUnit <= 0xDBFF;
	}

	bool IsLowSurrogate(uint32 CodeUnit)
	{
		return CodeUnit >= 0xDC00 && CodeUnit <= 0xDFFF;
	}

	// Calls Visit with each code point; false at the first code unit that has no code point of its own.
	template<typename FVisit>
	bool ForEachCodePoint(const FString& Text, FVisit&& Visit)
	{
		const int32 Length = Text.Len();
		for (int32 Index = 0; Index < Length; ++Index)
		{
			uint32 CodePoint = static_cast<uint32>(Text[Index]);
			if (CodePoint == 0 || IsLowSurrogate(CodePoint))
			{
				return false;
			}
			if (IsHighSurrogate(CodePoint))
			{
				const uint32 Next = Index + 1 < Length ? static_cast<uint32>(Text[Index + 1]) : 0;
				if (!IsLowSurrogate(Next))
				{
					return false;
				}
				CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (Next - 0xDC00);
				++Index;
			}
			Visit(CodePoint);
		}
		return true;
	}
}

bool FSLNativePath::IsRepresentable(const FString& Path)
{
	return ForEachCodePoint(Path, [](uint32) {});
}

bool FSLNativePath::ToUtf8(const FString& Path, std::string& OutPath)
{
	OutPath.clear();
	OutPath.reserve(Path.Len());
	const bool bRepresentable = ForEachCodePoint(Path, [&OutPath](uint32 CodePoint)
	                                             {
			if (CodePoint < 0x80)
			{
				OutPath.push_back(static_cast<char>(CodePoint));
			}
			else if (CodePoint < 0x800)
			{
				OutPath.push_back(static_cast<char>(0xC0 | (CodePoint >> 6)));
				OutPath.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
			}
			else if (CodePoint < 0x10000)
			{
				OutPath.push_back(static_cast<char>(0xE0 | (CodePoint >> 12)));
				OutPath.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
				OutPath.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
			}
			else
			{
				OutPath.push_back(static_cast<char>(0xF0 | (CodePoint >> 18)));
				OutPath.push_back(static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F)));
				OutPath.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
				OutPath.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
			} });
	if (!bRepresentable)
	{
		OutPath.clear();
	}
	return bRepresentable;
}
