/*
 * Turns a line of text into a call on a UObject. NextArgument cuts the line into pieces through a
 * shared cursor: the first piece names the function and the later ones are converted, in
 * declaration order, into a parameter record. That record is initialised, filled, handed to
 * ProcessEvent and destroyed again within the one call.
 */
#include "Misc/OutputDevice.h"
#include "ScriptFrame.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

namespace
{
	// One argument: a quoted string, a parenthesised value, or a run up to whitespace.
	bool NextArgument(const TCHAR*& Cursor, FString& OutArgument)
	{
		while (*Cursor == TEXT(' ') || *Cursor == TEXT('\t'))
		{
			++Cursor;
		}
		if (!*Cursor)
		{
			return false;
		}
		const TCHAR* Start = Cursor;
		int32 Depth = 0;
		bool bQuoted = false;
		// Whitespace ends a piece only outside quotes and brackets, and the quotes stay in the
		// result. The text Move (X=1, Y=2) "a b" gives Move, then (X=1, Y=2), then "a b".
		while (*Cursor)
		{
			const TCHAR Character = *Cursor;
			if (bQuoted)
			{
				// Stepping over the escaped character keeps \" from closing the string. The test
				// of Cursor[1] stops a trailing backslash from carrying the cursor past the
				// terminator.
				if (Character == TEXT('\\') && Cursor[1])
				{
					++Cursor;
				}
				else if (Character == TEXT('"'))
				{
					bQuoted = false;
				}
			}
			else if (Character == TEXT('"'))
			{
				bQuoted = true;
			}
			else if (Character == TEXT('('))
			{
				++Depth;
			}
			else if (Character == TEXT(')'))
			{
				--Depth;
			}
			else if ((Character == TEXT(' ') || Character == TEXT('\t')) && Depth <= 0)
			{
				break;
			}
			++Cursor;
		}
		OutArgument = FString(static_cast<int32>(Cursor - Start), Start);
		return true;
	}
}

bool UObject::CallFunctionByNameWithArguments(const TCHAR* Cmd, FOutputDevice& Ar, UObject* Executor, bool bForceCallWithNonExec)
{
	if (!Cmd)
	{
		return false;
	}
	const TCHAR* Cursor = Cmd;
	FString FunctionName;
	if (!NextArgument(Cursor, FunctionName))
	{
		return false;
	}
	// FNAME_Find looks the name up without adding it, so mistyped commands do not grow the name
	// table.
	UFunction* Function = FindFunction(FName(*FunctionName, FNAME_Find));
	if (!Function || (!Function->HasAnyFunctionFlags(FUNC_Exec) && !bForceCallWithNonExec))
	{
		return false;
	}

	FFrameMemory Memory(Function->ParmsSize, Function->GetMinAlignment());
	uint8* Parms = Memory.Get();
	// Every parameter is initialised before any argument is read, because reading can stop early
	// and the last loop destroys them all.
	for (TFieldIterator<FProperty> It(Function, EFieldIteratorFlags::ExcludeSuper); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
	{
		It->InitializeValue_InContainer(Parms);
	}
	bool bArgumentsRead = true;
	for (TFieldIterator<FProperty> It(Function, EFieldIteratorFlags::ExcludeSuper); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			continue;
		}
		FString Argument;
		if (!NextArgument(Cursor, Argument))
		{
			// Parameters without an argument keep their default state.
			break;
		}
		if (!It->ImportText_Direct(*Argument, It->ContainerPtrToValuePtr<uint8>(Parms), this, PPF_Delimited))
		{
			Ar.Logf(TEXT("Bad argument '%s' for parameter %s of %s"), *Argument, *It->GetName(), *Function->GetName());
			bArgumentsRead = false;
			break;
		}
	}
	if (bArgumentsRead)
	{
		ProcessEvent(Function, Parms);
	}
	for (TFieldIterator<FProperty> It(Function, EFieldIteratorFlags::ExcludeSuper); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
	{
		It->DestroyValue_InContainer(Parms);
	}
	return bArgumentsRead;
}
