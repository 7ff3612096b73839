#pragma once

#include "CoreMinimal.h"
#include "Misc/EngineTestEnvironment.h"
#include "ScriptedWindowsDialogHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Engine strings compare without letter case; the tests compare code units.
inline std::u16string U(const FString& Text)
{
	return std::u16string(*Text, Text.Len());
}

inline FString F(const std::u16string& Text)
{
	return FString(Text.c_str());
}

inline std::vector<std::u16string> U(const TArray<FString>& Texts)
{
	std::vector<std::u16string> Result;
	for (const FString& Text : Texts)
	{
		Result.push_back(U(Text));
	}
	return Result;
}

inline std::u16string WithBackslashes(std::u16string Text)
{
	for (char16_t& Unit : Text)
	{
		Unit = Unit == u'/' ? u'\\' : Unit;
	}
	return Text;
}

// A packaged-game root of its own and the scripted dialogs, for each test.
class FDialogTest : public testing::Test
{
protected:
	FEngineTestEnvironment Environment;
	FScriptedWindowsDialogHost Host;
	FScopedWindowsDialogHost HostScope{Host};

	void SetUp() override
	{
		ASSERT_TRUE(Environment.IsValid());
	}
};
