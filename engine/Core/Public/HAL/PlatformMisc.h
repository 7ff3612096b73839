#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

struct CORE_API FPlatformMisc
{
	// The engine root: the folder that holds the Engine folder and the project folder; absolute, ending in "/".
	static const TCHAR* RootDir();

	// The user's locale as a culture name: the first of LC_ALL, LC_MESSAGES and LANG that is set, so "de_AT.UTF-8"
	// gives "de-AT"; "en-US" when none is set or the locale is "C" or "POSIX".
	static FString GetDefaultLocale();

	// The empty text when the variable is not set.
	static FString GetEnvironmentVariable(const TCHAR* VariableName);

	// The build target's name, "UnrealGame" until the primary game module sets its own at static initialisation.
	static const TCHAR* GetUBTTargetName();
	// Copies at most 127 characters, so the buffer always stays terminated.
	static void SetUBTTargetName(const TCHAR* InTargetName);
};
