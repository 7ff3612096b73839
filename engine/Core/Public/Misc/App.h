#pragma once

#include "CoreTypes.h"

// The project-name buffer. The primary game module defines it (IMPLEMENT_PRIMARY_GAME_MODULE); a program without a game
// module gets an empty default.
extern TCHAR GInternalProjectName[64];

class CORE_API FApp
{
public:
	static const TCHAR* GetProjectName() { return GInternalProjectName; }
	static bool HasProjectName() { return GInternalProjectName[0] != 0; }

	// Copies at most 63 characters, so the buffer always stays terminated.
	static void SetProjectName(const TCHAR* InProjectName);
};
