/*
 * Formats log messages and sends each to two places, the standard error stream and then the
 * engine's output devices, ending the process after a fatal one. It also names the verbosity
 * levels and keeps each category's runtime level within its compile-time limit.
 */
#include "Logging/LogMacros.h"

#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"
#include "CoreGlobals.h"
#include "Misc/OutputDeviceRedirector.h"
#include "UObject/NameTypes.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

DEFINE_LOG_CATEGORY(LogTemp);
DEFINE_LOG_CATEGORY(LogCore);

const TCHAR* ToString(ELogVerbosity::Type Verbosity)
{
	// The mask strips flag bits that may be combined with the level, so they do not lead to
	// "Unknown".
	switch (Verbosity & ELogVerbosity::VerbosityMask)
	{
		case ELogVerbosity::NoLogging:
			return TEXT("NoLogging");
		case ELogVerbosity::Fatal:
			return TEXT("Fatal");
		case ELogVerbosity::Error:
			return TEXT("Error");
		case ELogVerbosity::Warning:
			return TEXT("Warning");
		case ELogVerbosity::Display:
			return TEXT("Display");
		case ELogVerbosity::Log:
			return TEXT("Log");
		case ELogVerbosity::Verbose:
			return TEXT("Verbose");
		case ELogVerbosity::VeryVerbose:
			return TEXT("VeryVerbose");
		default:
			return TEXT("Unknown");
	}
}

FLogCategoryBase::FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity)
	: CategoryName(InCategoryName), Verbosity(0), DefaultVerbosity(InDefaultVerbosity), CompileTimeVerbosity(InCompileTimeVerbosity)
{
	ResetVerbosity();
}

void FLogCategoryBase::SetVerbosity(ELogVerbosity::Type NewVerbosity)
{
	const uint8 Level = NewVerbosity & ELogVerbosity::VerbosityMask;
	// Higher values mean more detail, so a category compiled up to Warning stays at Warning when
	// Verbose is asked for. Relaxed order suffices because no other data is published along with
	// the level.
	Verbosity.store(Level < CompileTimeVerbosity ? Level : static_cast<uint8>(CompileTimeVerbosity), std::memory_order_relaxed);
}

void FMsg::LogImpl(const ANSICHAR* File, int32 Line, const TCHAR* Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, const FPrintfArg* Args, int32 NumArgs)
{
	const ELogVerbosity::Type Level = static_cast<ELogVerbosity::Type>(Verbosity & ELogVerbosity::VerbosityMask);
	FString Message;
	Message.AppendFormatted(Format, Args, NumArgs);
	FString Line8;
	Line8 += Category;
	Line8 += TEXT(": ");
	// The ordinary level is left out: "LogCore: text", but "LogCore: Warning: text".
	if (Level != ELogVerbosity::Log)
	{
		Line8 += ToString(Level);
		Line8 += TEXT(": ");
	}
	Line8 += Message;
	Line8 += TEXT("\n");
	{
		// One line at a time, so that lines from several threads never interleave.
		static std::mutex OutputMutex;
		std::lock_guard Lock(OutputMutex);
		const FTCHARToUTF8 Utf8(*Line8, Line8.Len());
		std::fwrite(Utf8.Get(), 1, static_cast<size_t>(Utf8.Length()), stderr);
		// Flushed on every line so that the message is out before a possible abort.
		std::fflush(stderr);
	}
	// The devices get the bare message, with level and category passed separately. The lock is
	// already released, so a device that logs in turn does not deadlock on it.
	GLog->Serialize(*Message, Level, FName(Category));
	// Comes last, so both outputs have received the message before the process ends.
	if (Level == ELogVerbosity::Fatal)
	{
		std::abort();
	}
}
