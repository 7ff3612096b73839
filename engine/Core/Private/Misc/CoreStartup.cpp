/*
 * Brings up the command line, working directory, config and culture, in that order, and tears the
 * config down on exit. Culture comes last because it reads both the command line and GConfig.
 */
#include "Misc/CoreStartup.h"

#include "HAL/PlatformProcess.h"
#include "Internationalization/Internationalization.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Parse.h"

void FCoreStartup::PreInit(int32 ArgC, char** ArgV)
{
	FCommandLine::SetFromArguments(ArgC, ArgV);
	PreInit(FCommandLine::Get());
}

void FCoreStartup::PreInit(const TCHAR* CommandLine)
{
	// Compares pointers, not text: the other overload passes the stored command line itself, which
	// need not be set again.
	if (CommandLine != FCommandLine::Get())
	{
		FCommandLine::Set(CommandLine);
	}
	FPlatformProcess::SetCurrentWorkingDirectoryToBaseDir();
	FConfigCacheIni::InitializeConfigSystem();
	InitializeCulture();
}

void FCoreStartup::InitializeCulture()
{
	FInternationalization& Internationalization = FInternationalization::Get();
	FString Requested;
	// A culture that is refused does not end the search; the config files are tried next.
	if (FParse::Value(FCommandLine::Get(), TEXT("-culture="), Requested) && Internationalization.SetCurrentCulture(Requested))
	{
		return;
	}
	if (GConfig)
	{
		// User settings come before game settings, and those before engine settings.
		for (const FString* Branch : {&GGameUserSettingsIni, &GGameIni, &GEngineIni})
		{
			if (GConfig->GetString(TEXT("Internationalization"), TEXT("Culture"), Requested, *Branch) && Internationalization.SetCurrentCulture(Requested))
			{
				return;
			}
		}
	}
	Internationalization.SetCurrentCulture(Internationalization.GetDefaultCulture()->GetName());
}

void FCoreStartup::Exit()
{
	FConfigCacheIni::TearDownConfigSystem();
}
