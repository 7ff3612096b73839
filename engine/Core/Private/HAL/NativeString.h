#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

#include <string>

// UTF-16 to UTF-8 and back at the operating-system boundary. A lone surrogate has no UTF-8 form and becomes U+FFFD,
// so a malformed engine text never names some other existing file by accident.
namespace UE::Core::Native
{
	std::string ToUtf8(const TCHAR* Text, int32 Length);
	std::string ToUtf8(const FString& Text);
	std::string ToUtf8(const TCHAR* Text);

	// Invalid UTF-8 sequences become U+FFFD as in every conversion of the engine; a NUL byte is kept as a character.
	FString FromUtf8(const char* Bytes, int64 Length);
	FString FromUtf8(const std::string& Bytes);

	// A path for a system call: UTF-8 with every "\" turned into "/", since the engine's paths may use either
	// separator and this platform knows only "/".
	std::string ToNativePath(const TCHAR* Path);

	void AppendUtf8(std::string& Out, const TCHAR* Text, int32 Length);
	void AppendFromUtf8(FString& Out, const char* Bytes, int64 Length);
}
