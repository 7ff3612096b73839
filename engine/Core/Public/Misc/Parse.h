#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

struct CORE_API FParse
{
	// Finds Match (such as TEXT("-basedir=")) in Stream, ignoring case, and reads the value after it: a quoted text,
	// or the text up to the next white space (or, with bShouldStopOnSeparator, up to the next ',' or ')').
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator = true);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int32& Value);

	// True when Stream holds "-Param" as a whole word, ignoring case.
	static bool Param(const TCHAR* Stream, const TCHAR* Param);
};
