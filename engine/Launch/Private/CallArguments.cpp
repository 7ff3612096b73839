/*
 * Parses a console line's arguments into calls in one pass, where bExpectingCall tells whether the
 * next argument must open a call or may extend the last one.
 */
#include "CallArguments.h"

namespace
{
	bool ParseTargetAndFunction(const FString& Argument, FCallRequest& OutCall)
	{
		// The last ":" splits, so a target path that names a subobject keeps its own.
		int32 Colon = INDEX_NONE;
		// Both sides must be non-empty. "A:B:Run" splits into target "A:B" and function "Run".
		if (!Argument.FindLastChar(TEXT(':'), Colon) || Colon == 0 || Colon == Argument.Len() - 1)
		{
			return false;
		}
		OutCall.Target = Argument.Left(Colon);
		OutCall.Function = Argument.Mid(Colon + 1);
		return true;
	}
}

bool ParseCallArguments(const TArray<FString>& Arguments, TArray<FCallRequest>& OutCalls, FString& OutError)
{
	OutCalls.Reset();
	bool bExpectingCall = true;
	for (const FString& Argument : Arguments)
	{
		// Counts from 1 for messages: the call about to start, or the one already open.
		const int32 CallNumber = OutCalls.Num() + (bExpectingCall ? 1 : 0);
		if (Argument == TEXT(","))
		{
			if (bExpectingCall)
			{
				OutError = FString::Printf(TEXT("call %d: \",\" where TARGET:FUNCTION should be"), CallNumber);
				return false;
			}
			bExpectingCall = true;
			continue;
		}
		if (bExpectingCall)
		{
			FCallRequest Call;
			if (!ParseTargetAndFunction(Argument, Call))
			{
				OutError = FString::Printf(TEXT("call %d: \"%s\" is not TARGET:FUNCTION"), CallNumber, *Argument);
				return false;
			}
			OutCalls.Add(MoveTemp(Call));
			bExpectingCall = false;
			continue;
		}
		int32 Equals = INDEX_NONE;
		// An empty name is refused but an empty value is not: "X=" passes.
		if (!Argument.FindChar(TEXT('='), Equals) || Equals == 0)
		{
			OutError = FString::Printf(TEXT("call %d: argument \"%s\" is not NAME=VALUE"), CallNumber, *Argument);
			return false;
		}
		OutCalls.Last().Arguments.Add(FCallArgument{Argument.Left(Equals), Argument.Mid(Equals + 1)});
	}
	// Catches both an empty list and a trailing comma. On failure OutCalls keeps the calls parsed
	// so far.
	if (bExpectingCall)
	{
		OutError = OutCalls.IsEmpty() ? FString(TEXT("call needs at least one TARGET:FUNCTION"))
		                              : FString::Printf(TEXT("call %d: nothing after the last \",\""), OutCalls.Num() + 1);
		return false;
	}
	return true;
}
