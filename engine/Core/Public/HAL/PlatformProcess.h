#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

struct CORE_API FPlatformProcess
{
	// The folder of the running executable, or the folder given with "-basedir=", with "/" separators and a trailing
	// "/". Recomputed when the command line changes; the text stays valid until then.
	static const TCHAR* BaseDir();

	// The full path of the running executable.
	static const TCHAR* ExecutablePath();

	// A shipped game runs with the base directory as its working directory, so relative engine paths
	// ("../../../Brevamir/Saved/") resolve the same way in engine calls and in the C++ library's file streams.
	static bool SetCurrentWorkingDirectoryToBaseDir();
	static bool SetCurrentWorkingDirectory(const FString& Directory);
	static FString GetCurrentWorkingDirectory();
};
