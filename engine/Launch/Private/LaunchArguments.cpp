/*
 * Sorts the command line into one of the program's forms and fills the matching fields. Leading
 * engine switches are skipped, the next word is tried as "types" or "call", and anything else is
 * read as the play form. OutArguments may be partly filled when false is returned; OutError then
 * holds the reason.
 */
#include "LaunchArguments.h"

#include "Containers/StringConv.h"

namespace
{
	constexpr int32 MaxFrames = 1000000;

	// "-culture=de" matches; "--frames" and a lone "-" do not.
	bool IsEngineSwitch(const FString& Argument)
	{
		return Argument.Len() > 1 && Argument[0] == TEXT('-') && Argument[1] != TEXT('-');
	}

	bool ParseFrameCount(const FString& Text, int32& OutFrames)
	{
		// Seven characters hold the limit of 1000000 and keep the sum below at 9999999 or less, so
		// int32 cannot overflow. Leading zeros count: "0000005" is 5, but eight characters are
		// refused.
		if (Text.IsEmpty() || Text.Len() > 7)
		{
			return false;
		}
		int32 Value = 0;
		for (const TCHAR Character : Text)
		{
			if (Character < TEXT('0') || Character > TEXT('9'))
			{
				return false;
			}
			Value = Value * 10 + (Character - TEXT('0'));
		}
		if (Value > MaxFrames)
		{
			return false;
		}
		OutFrames = Value;
		return true;
	}
}

FString GetLaunchUsage()
{
	return TEXT("usage: brevamir [--frames N] | brevamir types [PACKAGE] | brevamir call TARGET:FUNCTION [NAME=VALUE ...] [, CALL ...]");
}

bool ParseLaunchArguments(int32 ArgC, char** ArgV, FLaunchArguments& OutArguments, FString& OutError)
{
	TArray<FString> Arguments;
	for (int32 Index = 1; Index < ArgC; ++Index)
	{
		Arguments.Add(FString(UTF8_TO_TCHAR(ArgV[Index])));
	}

	int32 Cursor = 0;
	while (Cursor < Arguments.Num() && IsEngineSwitch(Arguments[Cursor]))
	{
		++Cursor;
	}

	if (Cursor < Arguments.Num() && Arguments[Cursor] == TEXT("types"))
	{
		OutArguments.Form = ELaunchForm::Types;
		++Cursor;
		if (Cursor < Arguments.Num())
		{
			OutArguments.Package = Arguments[Cursor++];
		}
		if (Cursor < Arguments.Num())
		{
			OutError = FString::Printf(TEXT("types takes at most one package, not also \"%s\""), *Arguments[Cursor]);
			return false;
		}
		return true;
	}

	if (Cursor < Arguments.Num() && Arguments[Cursor] == TEXT("call"))
	{
		OutArguments.Form = ELaunchForm::Call;
		// Takes everything that follows, dashes included, so engine switches must stand before
		// "call".
		for (++Cursor; Cursor < Arguments.Num(); ++Cursor)
		{
			OutArguments.CallArguments.Add(Arguments[Cursor]);
		}
		if (OutArguments.CallArguments.IsEmpty())
		{
			OutError = TEXT("call needs at least one TARGET:FUNCTION");
			return false;
		}
		return true;
	}

	OutArguments.Form = ELaunchForm::Play;
	for (; Cursor < Arguments.Num(); ++Cursor)
	{
		const FString& Argument = Arguments[Cursor];
		// The play form also allows engine switches after or between its own arguments.
		if (IsEngineSwitch(Argument))
		{
			continue;
		}
		if (Argument == TEXT("--frames"))
		{
			if (Cursor + 1 >= Arguments.Num() || !ParseFrameCount(Arguments[Cursor + 1], OutArguments.Frames))
			{
				OutError = FString::Printf(TEXT("--frames takes a whole number from 0 to %d"), MaxFrames);
				return false;
			}
			++Cursor;
			continue;
		}
		OutError = FString::Printf(TEXT("unknown argument \"%s\""), *Argument);
		return false;
	}
	return true;
}
