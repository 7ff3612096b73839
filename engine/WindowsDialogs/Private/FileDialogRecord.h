#pragma once

#include "Windows/CommonDialogs.h"

#include <optional>
#include <string>
#include <vector>

namespace UE::WindowsDialogs
{
	std::optional<std::u16string> ReadOptionalText(LPCWSTR Text);

	// The strings of a list of NUL-terminated strings ended by an empty one.
	std::vector<std::u16string> ReadStringList(LPCWSTR List);

	// lpstrFile as the caller filled it, never read past nMaxFile.
	std::u16string ReadInitialFile(const OPENFILENAMEW& Record);

	struct FFilterPair
	{
		std::u16string Description;
		std::u16string Pattern;
	};

	// The description/pattern pairs of lpstrFilter; a description without its
	// pattern is dropped.
	std::vector<FFilterPair> ReadFilterPairs(const OPENFILENAMEW& Record);
}
