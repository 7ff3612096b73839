#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace UE::WindowsDialogs
{
	// The GTK globs that match what a Windows filter pattern matches ("*.png",
	// or several separated by ";"). Windows ignores letter case, and "name.*"
	// also takes a name without any dot; GTK's globs do neither.
	std::vector<std::string> ToGtkPatterns(std::string_view WindowsPattern);
}
