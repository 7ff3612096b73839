#pragma once

#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Case-sensitive views of engine strings, for exact comparisons with readable failure output:
// FString's own operator== ignores case.
inline std::string Utf8(const FString& String)
{
	return std::string(TCHAR_TO_UTF8(*String));
}

inline std::string Utf8(const TCHAR* String)
{
	return std::string(TCHAR_TO_UTF8(String));
}

inline std::vector<std::string> Utf8(const TArray<FString>& Strings)
{
	std::vector<std::string> Result;
	for (const FString& String : Strings)
	{
		Result.push_back(Utf8(String));
	}
	return Result;
}

inline void PrintTo(const FString& String, std::ostream* Os)
{
	*Os << '"' << Utf8(String) << '"';
}

inline void PrintTo(const FName& Name, std::ostream* Os)
{
	*Os << Utf8(Name.ToString());
}
