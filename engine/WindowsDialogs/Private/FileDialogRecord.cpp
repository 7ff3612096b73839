/*
 * Turns the raw pointers and buffers of an open-file record into owned strings, lists and filter
 * pairs.
 */
#include "FileDialogRecord.h"

namespace UE::WindowsDialogs
{
	std::optional<std::u16string> ReadOptionalText(LPCWSTR Text)
	{
		if (Text == nullptr)
		{
			return std::nullopt;
		}
		return std::u16string(Text);
	}

	std::vector<std::u16string> ReadStringList(LPCWSTR List)
	{
		std::vector<std::u16string> Strings;
		for (LPCWSTR Cursor = List; *Cursor != 0;)
		{
			Strings.emplace_back(Cursor);
			// The extra 1 steps over the terminator: "ab", "c" and an empty string give two
			// entries.
			Cursor += Strings.back().size() + 1;
		}
		return Strings;
	}

	std::u16string ReadInitialFile(const OPENFILENAMEW& Record)
	{
		std::u16string File;
		// The bound is tested before the character, so an unterminated buffer is not overrun.
		for (DWORD Index = 0; Index < Record.nMaxFile && Record.lpstrFile[Index] != 0; ++Index)
		{
			File.push_back(Record.lpstrFile[Index]);
		}
		return File;
	}

	std::vector<FFilterPair> ReadFilterPairs(const OPENFILENAMEW& Record)
	{
		std::vector<FFilterPair> Pairs;
		if (Record.lpstrFilter == nullptr)
		{
			return Pairs;
		}
		const std::vector<std::u16string> Strings = ReadStringList(Record.lpstrFilter);
		// Three strings give one pair, since index 2 has no partner.
		for (std::size_t Index = 0; Index + 1 < Strings.size(); Index += 2)
		{
			Pairs.push_back({Strings[Index], Strings[Index + 1]});
		}
		return Pairs;
	}
}
