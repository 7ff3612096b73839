/*
 * Holds the process command line as one string, with a flag telling whether it was set and a
 * counter that rises on each change. Set replaces the text, Append extends it, and
 * SetFromArguments rebuilds it from argv and hands it to Set. Access takes no lock.
 */
#include "Misc/CommandLine.h"

#include "Containers/UnrealString.h"
#include "HAL/NativeString.h"

namespace
{
	struct FCommandLineState
	{
		FString Text;
		bool bInitialized = false;
		uint32 Generation = 0;
	};

	FCommandLineState& GetState()
	{
		// A function-local static is built on first use, so static initialisers elsewhere can
		// already call in.
		static FCommandLineState State;
		return State;
	}
}

const TCHAR* FCommandLine::Get()
{
	// The pointer refers to the stored text, so a later Set or Append can invalidate it.
	return *GetState().Text;
}

bool FCommandLine::IsInitialized()
{
	return GetState().bInitialized;
}

bool FCommandLine::Set(const TCHAR* NewCommandLine)
{
	FCommandLineState& State = GetState();
	State.Text = NewCommandLine ? FString(NewCommandLine) : FString();
	State.bInitialized = true;
	++State.Generation;
	return true;
}

void FCommandLine::Append(const TCHAR* AppendString)
{
	FCommandLineState& State = GetState();
	if (AppendString)
	{
		// No separator is inserted; the caller supplies a leading space if one is needed. A null
		// string still marks the command line initialised and raises the generation.
		State.Text += AppendString;
	}
	State.bInitialized = true;
	++State.Generation;
}

bool FCommandLine::SetFromArguments(int32 ArgC, char** ArgV)
{
	FString Joined;
	// Starts at 1 to leave out the program name.
	for (int32 Index = 1; Index < ArgC; ++Index)
	{
		const FString Argument = UE::Core::Native::FromUtf8(ArgV[Index], static_cast<int64>(std::char_traits<char>::length(ArgV[Index])));
		if (!Joined.IsEmpty())
		{
			Joined.AppendChar(TEXT(' '));
		}
		const bool bNeedsQuotes = Argument.Contains(TEXT(" ")) || Argument.Contains(TEXT("\t"));
		const int32 EqualsAt = Argument.Find(TEXT("="));
		if (bNeedsQuotes && Argument.StartsWith(TEXT("-")) && EqualsAt != INDEX_NONE)
		{
			// -key=value with spaces: quote the value only, as FParse::Value expects it.
			Joined += Argument.Left(EqualsAt + 1);
			// For example, the argument -map=My Level becomes -map="My Level".
			Joined.AppendChar(TEXT('"'));
			Joined += Argument.Mid(EqualsAt + 1);
			Joined.AppendChar(TEXT('"'));
		}
		else if (bNeedsQuotes)
		{
			Joined.AppendChar(TEXT('"'));
			Joined += Argument;
			Joined.AppendChar(TEXT('"'));
		}
		else
		{
			Joined += Argument;
		}
	}
	return Set(*Joined);
}

uint32 FCommandLine::GetGeneration()
{
	return GetState().Generation;
}
