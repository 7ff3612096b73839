#pragma once

#include <string>
#include <string_view>

namespace UE::WindowsDialogs
{
	// Strict conversions for the operating-system boundary: a lone surrogate or a
	// malformed byte sequence fails the conversion, so that no path is ever
	// silently turned into another one.
	bool Utf16ToUtf8(std::u16string_view Text, std::string& OutText);
	bool Utf8ToUtf16(std::string_view Text, std::u16string& OutText);
}
