/*
 * Transcoding happens in the two Append functions, which push converted units one by one onto the
 * caller's string; the other conversions work out a length, reserve room and end up there.
 */
#include "HAL/NativeString.h"

#include "Containers/StringConv.h"
#include "Internationalization/UnicodeTranscoding.h"

namespace UE::Core::Native
{
	void AppendUtf8(std::string& Out, const TCHAR* Text, int32 Length)
	{
		UE::Core::Unicode::Utf16ToUtf8(Text, Length, [&Out](char Byte) { Out.push_back(Byte); });
	}

	std::string ToUtf8(const TCHAR* Text, int32 Length)
	{
		std::string Out;
		// Length counts UTF-16 units, so this is exact for ASCII and only a first guess otherwise:
		// three "€" signs are 3 units but 9 bytes, and the string grows.
		Out.reserve(Length);
		AppendUtf8(Out, Text, Length);
		return Out;
	}

	std::string ToUtf8(const FString& Text)
	{
		return ToUtf8(*Text, Text.Len());
	}

	std::string ToUtf8(const TCHAR* Text)
	{
		return ToUtf8(Text, UE::Core::Private::TerminatedLength(Text));
	}

	std::string ToNativePath(const TCHAR* Path)
	{
		std::string Result = ToUtf8(Path);
		// Working on bytes is sound here because UTF-8 uses the byte of "\" for that character
		// alone, never inside a longer sequence.
		for (char& Char : Result)
		{
			if (Char == '\\')
			{
				Char = '/';
			}
		}
		return Result;
	}

	void AppendFromUtf8(FString& Out, const char* Bytes, int64 Length)
	{
		UE::Core::Unicode::Utf8ToUtf16(Bytes, Length, [&Out](TCHAR Unit) { Out.AppendChar(Unit); });
	}

	FString FromUtf8(const char* Bytes, int64 Length)
	{
		FString Out;
		// The cap keeps the narrowing cast from wrapping to a negative size when Length exceeds
		// int32.
		Out.Reserve(static_cast<int32>(Length < 0x7FFFFFFF ? Length : 0x7FFFFFFF));
		AppendFromUtf8(Out, Bytes, Length);
		return Out;
	}

	FString FromUtf8(const std::string& Bytes)
	{
		return FromUtf8(Bytes.data(), static_cast<int64>(Bytes.size()));
	}
}
