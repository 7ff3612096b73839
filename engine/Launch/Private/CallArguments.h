#pragma once

#include "CoreMinimal.h"

// One NAME=VALUE of a call: everything after the first "=" is the value, as given.
struct FCallArgument
{
	FString Name;
	FString Value;
};

// One TARGET:FUNCTION [NAME=VALUE ...] of the reflection console. The target is a class path
// ("/Script/FSL.FSLBPLibrary") or "@N", the object that call N handed back.
struct FCallRequest
{
	FString Target;
	FString Function;
	TArray<FCallArgument> Arguments;
};

// Splits the arguments after "call" into calls: a lone "," separates two calls. False, with a line that says what is
// wrong, when a call has no TARGET:FUNCTION or an argument is not NAME=VALUE.
bool ParseCallArguments(const TArray<FString>& Arguments, TArray<FCallRequest>& OutCalls, FString& OutError);
