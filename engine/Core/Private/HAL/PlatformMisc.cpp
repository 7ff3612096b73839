/*
 * Answers questions about the host from the base directory and the environment, turning native
 * strings into engine strings on the way out.
 */
#include "HAL/PlatformMisc.h"

#include "HAL/NativeString.h"
#include "HAL/PlatformProcess.h"
#include "Misc/CommandLine.h"
#include "Misc/Paths.h"

#include <cstdlib>

const TCHAR* FPlatformMisc::RootDir()
{
	static FString Root;
	static uint32 ComputedFor = ~0u;
	const uint32 Generation = FCommandLine::GetGeneration();
	// The base directory can change with the command line, so a new generation forces a new
	// result. Callers hold a pointer into Root, which a later recomputation may invalidate.
	if (ComputedFor != Generation || Root.IsEmpty())
	{
		ComputedFor = Generation;
		// The base directory of a packaged game is <root>/<Project>/Binaries/<Platform>/.
		Root = FPaths::ConvertRelativePathToFull(FString(FPlatformProcess::BaseDir()), FString(TEXT("../../..")));
		if (!Root.EndsWith(TEXT("/")))
		{
			Root.AppendChar(TEXT('/'));
		}
	}
	return *Root;
}

FString FPlatformMisc::GetDefaultLocale()
{
	const char* Names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
	std::string Locale;
	// The first variable that is set and not empty wins; an empty one counts as unset and the next
	// is tried.
	for (const char* Name : Names)
	{
		const char* Value = std::getenv(Name);
		if (Value && *Value)
		{
			Locale = Value;
			break;
		}
	}
	// "language_REGION.codeset@modifier": the codeset and the modifier say nothing about the culture.
	const size_t Cut = Locale.find_first_of(".@");
	if (Cut != std::string::npos)
	{
		Locale.resize(Cut);
	}
	// Tested after the cut, so "C.UTF-8" becomes "C" and lands here, while "de_DE.UTF-8@euro" goes
	// on as "de_DE" and ends as "de-DE".
	if (Locale.empty() || Locale == "C" || Locale == "POSIX")
	{
		return FString(TEXT("en-US"));
	}
	for (char& Char : Locale)
	{
		if (Char == '_')
		{
			Char = '-';
		}
	}
	return UE::Core::Native::FromUtf8(Locale);
}

FString FPlatformMisc::GetEnvironmentVariable(const TCHAR* VariableName)
{
	const char* Value = std::getenv(UE::Core::Native::ToUtf8(VariableName).c_str());
	// An unset variable and one set to nothing both come back as an empty string.
	return Value ? UE::Core::Native::FromUtf8(std::string(Value)) : FString();
}
