/*
 * Converts each line, writes it by byte length with its newline and flushes at once, so output
 * appears in the order it was printed.
 */
#include "LaunchOutput.h"

#include "Containers/StringConv.h"

#include <cstdio>

namespace UE::Launch
{
	namespace
	{
		void WriteLine(std::FILE* Stream, const FString& Line)
		{
			const FTCHARToUTF8 Utf8(*Line);
			std::fwrite(Utf8.Get(), 1, static_cast<size_t>(Utf8.Length()), Stream);
			std::fputc('\n', Stream);
			std::fflush(Stream);
		}
	}

	void PrintLine(const FString& Line)
	{
		WriteLine(stdout, Line);
	}

	void PrintError(const FString& Line)
	{
		WriteLine(stderr, FString(TEXT("brevamir: ")) + Line);
	}
}
