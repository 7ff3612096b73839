/*
 * Rewrites a Windows filter pattern as case-blind GTK globs: ToGtkPatterns cuts the text at each
 * ";" and trims the pieces, and ToCaseBlindGlob converts each one.
 */
#include "GtkFilterPatterns.h"

namespace UE::WindowsDialogs
{
	namespace
	{
		// Only ASCII letters become two-letter sets, so "*.png" gives "*.[pP][nN][gG]"; the bytes
		// of a multi-byte UTF-8 character pass through unchanged.
		std::string ToCaseBlindGlob(std::string_view Pattern)
		{
			std::string Glob;
			for (const char Unit : Pattern)
			{
				const bool bLower = Unit >= 'a' && Unit <= 'z';
				const bool bUpper = Unit >= 'A' && Unit <= 'Z';
				if (bLower || bUpper)
				{
					Glob += '[';
					Glob += static_cast<char>(bLower ? Unit : Unit - 'A' + 'a');
					Glob += static_cast<char>(bUpper ? Unit : Unit - 'a' + 'A');
					Glob += ']';
				}
				else if (Unit == '[')
				{
					// A bracket is an ordinary character in a Windows pattern.
					Glob += "[[]";
				}
				else
				{
					Glob += Unit;
				}
			}
			return Glob;
		}

		std::string_view Trim(std::string_view Text)
		{
			while (!Text.empty() && Text.front() == ' ')
			{
				Text.remove_prefix(1);
			}
			while (!Text.empty() && Text.back() == ' ')
			{
				Text.remove_suffix(1);
			}
			return Text;
		}
	}

	std::vector<std::string> ToGtkPatterns(std::string_view WindowsPattern)
	{
		std::vector<std::string> Globs;
		std::size_t Start = 0;
		while (Start <= WindowsPattern.size())
		{
			std::size_t End = WindowsPattern.find(';', Start);
			if (End == std::string_view::npos)
			{
				End = WindowsPattern.size();
			}
			const std::string_view Pattern = Trim(WindowsPattern.substr(Start, End - Start));
			if (!Pattern.empty())
			{
				Globs.push_back(ToCaseBlindGlob(Pattern));
				// "*.*" yields the globs "*.*" and "*", and the second also takes "README". The
				// size test keeps a bare ".*" from adding an empty glob.
				if (Pattern.size() > 2 && Pattern.substr(Pattern.size() - 2) == ".*")
				{
					Globs.push_back(ToCaseBlindGlob(Pattern.substr(0, Pattern.size() - 2)));
				}
			}
			Start = End + 1;
		}
		return Globs;
	}
}
