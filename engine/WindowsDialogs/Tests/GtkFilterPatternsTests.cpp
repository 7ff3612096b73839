/*
 * Turns Windows filter patterns into GTK globs and tries them on file names with fnmatch, so the
 * cases state which names match rather than how the globs are spelled.
 */
#include "GtkFilterPatterns.h"

#include <gtest/gtest.h>

#include <fnmatch.h>

namespace
{
	// One matching glob is enough. With no flags fnmatch respects case, so ignoring case has to
	// come from the globs themselves.
	bool Matches(const char* WindowsPattern, const char* Name)
	{
		for (const std::string& Glob : UE::WindowsDialogs::ToGtkPatterns(WindowsPattern))
		{
			if (fnmatch(Glob.c_str(), Name, 0) == 0)
			{
				return true;
			}
		}
		return false;
	}

	struct FMatchCase
	{
		const char* Pattern;
		const char* Name;
		bool bMatches;
	};

	TEST(GtkFilterPatterns, MatchWhatWindowsMatches)
	{
		const FMatchCase Cases[] = {
			{"*.png", "photo.png", true},
			{"*.png", "PHOTO.PNG", true},
			{"*.PNG", "photo.png", true},
			{"*.png", "photo.jpg", false},
			{"*.*", "photo.png", true},
			{"*.*", "README", true},
			{"photo.*", "photo", true},
			{"*.png;*.jpg", "b.JPG", true},
			{"*.png; *.jpg", "b.jpg", true},
			{"*.png;;", "a.png", true},
			{"[a].txt", "[a].txt", true},
			{"[a].txt", "a.txt", false},
			{".png", "photo.png", false},
			{"a?c.txt", "abc.TXT", true},
		};
		for (const FMatchCase& Case : Cases)
		{
			EXPECT_EQ(Matches(Case.Pattern, Case.Name), Case.bMatches) << Case.Pattern << " on " << Case.Name;
		}
	}
}
