#pragma once

#include "CoreTypes.h"

// The first and last steps of a run, as the engine loop calls them.
struct CORE_API FCoreStartup
{
	// Takes the command line, makes the base directory the working directory (as a shipped game runs), reads the
	// configuration and sets the current culture.
	static void PreInit(int32 ArgC, char** ArgV);
	static void PreInit(const TCHAR* CommandLine);

	// The current culture from "-culture=" on the command line, else "Culture" of the section "Internationalization"
	// in the GameUserSettings, Game and Engine configuration, in that order, else the user's default culture.
	static void InitializeCulture();

	// Writes what changed in the configuration and releases it.
	static void Exit();
};
