/*
 * Runs the program: the arguments pick one of three forms, the engine loop is started, and the
 * form's function drives it and returns the exit code. Arguments and call texts are parsed before
 * the loop exists, so a malformed command costs no engine start. PreInit comes first for every
 * form, and each path after it calls Exit once itself, so main adds no call after the switch.
 */
#include "CallArguments.h"
#include "CoreMinimal.h"
#include "EngineLoop.h"
#include "LaunchArguments.h"
#include "LaunchOutput.h"
#include "LifeReport.h"
#include "ReflectionCall.h"
#include "TypeListing.h"

namespace
{
	// 0: done; 1: the engine or a call failed while running; 2: the command asks for something that does not exist.
	constexpr int32 ExitSuccess = 0;
	constexpr int32 ExitRunFailure = 1;
	constexpr int32 ExitBadRequest = 2;

	int32 RunGameLife(FEngineLoop& EngineLoop, int32 Frames)
	{
		EngineLoop.InitGame();
		UE::Launch::PrintStartReport(EngineLoop);
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			EngineLoop.Tick();
		}
		EngineLoop.ExitGame();
		EngineLoop.Exit();
		// GetUserFilesWritten is complete only after Exit, so this report cannot move above it.
		UE::Launch::PrintEndReport(EngineLoop);
		return ExitSuccess;
	}

	int32 RunTypes(FEngineLoop& EngineLoop, const FString& Package)
	{
		FString Error;
		const bool bListed = UE::Launch::PrintReflectedTypes(Package, Error);
		EngineLoop.Exit();
		if (!bListed)
		{
			UE::Launch::PrintError(Error);
			return ExitBadRequest;
		}
		return ExitSuccess;
	}

	int32 RunCalls(FEngineLoop& EngineLoop, const TArray<FCallRequest>& Requests)
	{
		int32 Result = ExitSuccess;
		{
			// The block destroys the console before Exit shuts the engine down, on success and
			// failure alike.
			FReflectionCallConsole Console(EngineLoop);
			FString Error;
			// Prepare gets the requests before the game starts, so a refusal ends with 2 and
			// InitGame never runs.
			if (!Console.Prepare(Requests, Error))
			{
				UE::Launch::PrintError(Error);
				Result = ExitBadRequest;
			}
			else
			{
				EngineLoop.InitGame();
				if (!Console.Run(Error))
				{
					UE::Launch::PrintError(Error);
					Result = ExitRunFailure;
				}
				// Reached after a failed call too, since InitGame has run by then.
				EngineLoop.ExitGame();
			}
		}
		EngineLoop.Exit();
		return Result;
	}
}

int main(int ArgC, char** ArgV)
{
	FLaunchArguments Arguments;
	FString Error;
	if (!ParseLaunchArguments(ArgC, ArgV, Arguments, Error))
	{
		UE::Launch::PrintError(Error);
		UE::Launch::PrintError(GetLaunchUsage());
		return ExitBadRequest;
	}
	TArray<FCallRequest> Calls;
	if (Arguments.Form == ELaunchForm::Call && !ParseCallArguments(Arguments.CallArguments, Calls, Error))
	{
		UE::Launch::PrintError(Error);
		return ExitBadRequest;
	}

	FEngineLoop EngineLoop;
	if (!EngineLoop.PreInit(ArgC, ArgV, Error))
	{
		UE::Launch::PrintError(Error);
		EngineLoop.Exit();
		return ExitRunFailure;
	}

	switch (Arguments.Form)
	{
		case ELaunchForm::Types:
			return RunTypes(EngineLoop, Arguments.Package);
		case ELaunchForm::Call:
			return RunCalls(EngineLoop, Calls);
		case ELaunchForm::Play:
		default:
			return RunGameLife(EngineLoop, Arguments.Frames);
	}
}
