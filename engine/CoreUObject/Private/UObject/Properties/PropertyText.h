#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"

// Reading and writing the engine's text form of property values.
namespace UE::CoreUObject::Private
{
	const TCHAR* SkipWhitespace(const TCHAR* Buffer);
	// A quoted string (with \" \\ \n \t \r escapes) or a bare run of characters up to whitespace
	// or one of , ( ) = " ; null when there is nothing to read.
	const TCHAR* ReadToken(const TCHAR* Buffer, FString& Out);
	// A quoted string only.
	const TCHAR* ReadQuotedString(const TCHAR* Buffer, FString& Out);
	void AppendQuoted(FString& ValueStr, const FString& Value);
	bool NeedsQuotes(const FString& Value);
	// Skips one value of any form up to the next , or ) at its own level.
	const TCHAR* SkipValue(const TCHAR* Buffer);
	// The items of a list whose "(" has been read: ReadItem reads one at the position it is given
	// and returns where it ended, or null to fail the list. Items are separated by commas; returns
	// the position after the closing ")", or null.
	const TCHAR* ReadListItems(const TCHAR* Buffer, TFunctionRef<const TCHAR*(const TCHAR*)> ReadItem);
	bool MatchesWord(const TCHAR* Buffer, const TCHAR* Word);
	FString FromAscii(const char* Text);
}
