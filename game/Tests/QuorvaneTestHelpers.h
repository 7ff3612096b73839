#pragma once

#include "CoreMinimal.h"

#include <ostream>
#include <string>

// FString compares without regard to case; tests compare the exact text through these.
inline std::string Utf8(const FString& String)
{
	return std::string(TCHAR_TO_UTF8(*String));
}

inline std::string Utf8(const TCHAR* String)
{
	return std::string(TCHAR_TO_UTF8(String));
}

inline void PrintTo(const FString& String, std::ostream* Os)
{
	*Os << '"' << Utf8(String) << '"';
}

inline void PrintTo(const FName& Name, std::ostream* Os)
{
	*Os << Utf8(Name.ToString());
}
