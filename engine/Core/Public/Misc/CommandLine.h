#pragma once

#include "CoreTypes.h"

// The process's command line as one text, without the program name.
struct CORE_API FCommandLine
{
	static const TCHAR* Get();
	static bool IsInitialized();
	static bool Set(const TCHAR* NewCommandLine);
	static void Append(const TCHAR* AppendString);

	// Joins the arguments of main() into one command line, quoting those that hold spaces.
	static bool SetFromArguments(int32 ArgC, char** ArgV);

	// Grows by one every time the command line changes, so that values derived from it know when to recompute.
	static uint32 GetGeneration();
};
