/*
 * Logs failed assertions and ensures at Error verbosity. Both kinds share one report format; an
 * assertion then aborts the process, while an ensure returns so that execution continues. The
 * Formatted variants first expand their arguments into a message.
 */
#include "Misc/AssertionMacros.h"

#include "Containers/UnrealString.h"
#include "CoreGlobals.h"
#include "Logging/LogMacros.h"

#include <cstdlib>

namespace
{
	FString FormatMessage(const TCHAR* Format, const FPrintfArg* Args, int32 NumArgs)
	{
		FString Message;
		Message.AppendFormatted(Format, Args, NumArgs);
		return Message;
	}

	void Report(const TCHAR* Kind, const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const FString& Message, ELogVerbosity::Type Verbosity)
	{
		// The message goes in as an argument, not as part of the format, so percent signs in it
		// are printed as they are. The separating space appears only when there is a message.
		FMsg::Logf(File, Line, TEXT("LogOutputDevice"), Verbosity, TEXT("%s: %hs [File:%hs] [Line: %d]%s%s"), Kind, Expr, File, Line, Message.IsEmpty() ? TEXT("") : TEXT(" "), *Message);
	}
}

void FDebug::AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Message)
{
	Report(TEXT("Assertion failed"), Expr, File, Line, FString(Message), ELogVerbosity::Error);
	// The report must come first, since abort ends the process without running destructors or exit
	// handlers.
	std::abort();
}

void FDebug::EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Message)
{
	Report(TEXT("Ensure condition failed"), Expr, File, Line, FString(Message), ELogVerbosity::Error);
}

void FDebug::AssertFailedFormatted(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, const FPrintfArg* Args, int32 NumArgs)
{
	Report(TEXT("Assertion failed"), Expr, File, Line, FormatMessage(Format, Args, NumArgs), ELogVerbosity::Error);
	std::abort();
}

void FDebug::EnsureFailedFormatted(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, const FPrintfArg* Args, int32 NumArgs)
{
	Report(TEXT("Ensure condition failed"), Expr, File, Line, FormatMessage(Format, Args, NumArgs), ELogVerbosity::Error);
}
