/*
 * Converts text between UTF-16 and narrower encodings, appending each unit to the caller's array.
 * No terminator is added, so callers such as the FString constructors add their own.
 */
#include "Containers/StringConv.h"

#include "Internationalization/UnicodeTranscoding.h"

namespace UE::Core::Private
{
	void AppendUtf16AsUtf8(TArray<ANSICHAR>& Out, const TCHAR* Source, int32 SourceLen)
	{
		UE::Core::Unicode::Utf16ToUtf8(Source, SourceLen, [&Out](char Byte) { Out.Add(Byte); });
	}

	void AppendUtf8AsUtf16(TArray<TCHAR>& Out, const ANSICHAR* Source, int32 SourceLen)
	{
		UE::Core::Unicode::Utf8ToUtf16(Source, SourceLen, [&Out](TCHAR Unit) { Out.Add(Unit); });
	}

	void AppendUtf16AsAscii(TArray<ANSICHAR>& Out, const TCHAR* Source, int32 SourceLen)
	{
		for (int32 Index = 0; Index < SourceLen; ++Index)
		{
			Out.Add(Source[Index] < 0x80 ? static_cast<ANSICHAR>(Source[Index]) : '?');
		}
	}

	void AppendLatin1AsUtf16(TArray<TCHAR>& Out, const ANSICHAR* Source, int32 SourceLen)
	{
		for (int32 Index = 0; Index < SourceLen; ++Index)
		{
			// The step through uint8 stops sign extension where char is signed: byte 0xE9 becomes
			// 0x00E9, not 0xFFE9.
			Out.Add(static_cast<TCHAR>(static_cast<uint8>(Source[Index])));
		}
	}
}
