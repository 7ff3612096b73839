#pragma once

#include "CoreMinimal.h"

#include <ostream>
#include <string>

// Text for test messages: the engine's strings are UTF-16.
inline std::string ToUtf8(const FString& Text)
{
	return std::string(TCHAR_TO_UTF8(*Text));
}

inline void PrintTo(const FString& Text, std::ostream* Stream)
{
	*Stream << '"' << ToUtf8(Text) << '"';
}

inline void PrintTo(const FName& Name, std::ostream* Stream)
{
	*Stream << ToUtf8(Name.ToString());
}
