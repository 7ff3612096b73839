/*
 * Tests console variables: lookup by name, parsing, set priorities, scoped registration and change
 * callbacks. The manager is one global object, and variables registered directly through it stay
 * registered after their test, so each test uses names of its own. The auto variables unregister
 * when they are destroyed, which the tests check by closing a scope and looking the name up again.
 */
#include "CoreMinimal.h"
#include "HAL/IConsoleManager.h"
#include "TestFileUtilities.h"

#include <gtest/gtest.h>

namespace
{
	std::string S(const FString& Text)
	{
		return TestFiles::Native(Text);
	}
}

TEST(ConsoleTests, RegisteredVariableIsFoundByNameAndSetsTakeEffectAtOnce)
{
	IConsoleManager& Manager = IConsoleManager::Get();
	IConsoleVariable* MaxFPS = Manager.RegisterConsoleVariable(TEXT("t.MaxFPS"), 0.0f, TEXT("Caps FPS to the given value.  Set to <= 0 to be uncapped."), ECVF_Default);
	ASSERT_NE(MaxFPS, nullptr);
	EXPECT_EQ(Manager.FindConsoleVariable(TEXT("t.MaxFPS")), MaxFPS);
	// Lookup ignores case and must answer the very same object, not just an equal one.
	EXPECT_EQ(Manager.FindConsoleVariable(TEXT("T.MAXFPS")), MaxFPS);
	EXPECT_EQ(S(FString(MaxFPS->GetHelp())), "Caps FPS to the given value.  Set to <= 0 to be uncapped.");
	EXPECT_TRUE(MaxFPS->IsVariableFloat());

	MaxFPS->Set(TEXT("144"));
	EXPECT_EQ(MaxFPS->GetFloat(), 144.0f);
	EXPECT_EQ(MaxFPS->GetInt(), 144);
	EXPECT_EQ(S(MaxFPS->GetString()), "144");
	MaxFPS->Set(59.94f);
	// The float nearest to 59.94 must print in this short form, without the trailing digits of its
	// binary value.
	EXPECT_EQ(S(MaxFPS->GetString()), "59.94");
	MaxFPS->Set(0.0f);
	EXPECT_FALSE(MaxFPS->GetBool());

	// Registering the name again answers the variable that exists, value and all.
	EXPECT_EQ(Manager.RegisterConsoleVariable(TEXT("t.maxfps"), 30.0f, TEXT("other"), ECVF_Default), MaxFPS);
	EXPECT_EQ(MaxFPS->GetFloat(), 0.0f);
	EXPECT_EQ(Manager.FindConsoleVariable(TEXT("t.NoSuchVariable")), nullptr);
	EXPECT_EQ(Manager.FindConsoleVariable(TEXT("")), nullptr);
}

TEST(ConsoleTests, ValuesParseAndConvertByTheVariablesType)
{
	IConsoleManager& Manager = IConsoleManager::Get();
	IConsoleVariable* VSync = Manager.RegisterConsoleVariable(TEXT("test.VSync"), 0, TEXT("vertical sync"));
	IConsoleVariable* Flag = Manager.RegisterConsoleVariable(TEXT("test.Flag"), false, TEXT("a flag"));
	IConsoleVariable* Name = Manager.RegisterConsoleVariable(TEXT("test.Name"), TEXT("start"), TEXT("a text"));
	ASSERT_TRUE(VSync && Flag && Name);

	struct FCase
	{
		IConsoleVariable* Variable;
		const TCHAR* Input;
		int32 Int;
		const char* String;
	};
	// The variable's type decides how the input is read: the integer cuts 7.9 to 7, the flag turns
	// 2 into true, and the text keeps its string while GetInt() reads the leading 42. The cases
	// run in order on the same variables, so "junk" has to replace the 7 before it with 0.
	const FCase Cases[] = {
	    {VSync, TEXT("1"), 1, "1"},
	    {VSync, TEXT("true"), 1, "1"},
	    {VSync, TEXT("Off"), 0, "0"},
	    {VSync, TEXT("7.9"), 7, "7"},
	    {VSync, TEXT("junk"), 0, "0"},
	    {Flag, TEXT("1"), 1, "true"},
	    {Flag, TEXT("false"), 0, "false"},
	    {Flag, TEXT("2"), 1, "true"},
	    {Name, TEXT("42 apples"), 42, "42 apples"},
	};
	for (const FCase& Case : Cases)
	{
		Case.Variable->Set(Case.Input);
		EXPECT_EQ(Case.Variable->GetInt(), Case.Int) << S(FString(Case.Input));
		EXPECT_EQ(S(Case.Variable->GetString()), Case.String) << S(FString(Case.Input));
	}
	Flag->Set(true);
	EXPECT_TRUE(Flag->GetBool());
	VSync->Set(3);
	EXPECT_EQ(VSync->GetFloat(), 3.0f);
}

TEST(ConsoleTests, ASetByALowerPriorityThanTheLastIsIgnored)
{
	IConsoleVariable* Quality = IConsoleManager::Get().RegisterConsoleVariable(TEXT("test.sg.ShadowQuality"), 3, TEXT("shadows"), ECVF_Scalability);
	ASSERT_NE(Quality, nullptr);
	Quality->Set(TEXT("1"), ECVF_SetByScalability);
	EXPECT_EQ(Quality->GetInt(), 1);
	// The console outranks a game setting, so the 0 that follows is ignored and the 2 stays.
	Quality->Set(TEXT("2"), ECVF_SetByConsole);
	Quality->Set(TEXT("0"), ECVF_SetByGameSetting);
	EXPECT_EQ(Quality->GetInt(), 2);
	// The source of the last accepted set is kept in the flag bits under ECVF_SetByMask, next to
	// lasting flags such as ECVF_Scalability.
	EXPECT_EQ(Quality->GetFlags() & ECVF_SetByMask, ECVF_SetByConsole);
	EXPECT_TRUE(Quality->TestFlags(ECVF_Scalability));

	// ECVF_ReadOnly turns away a set from the console but not one from code, so 5 survives the
	// first try and becomes 6 on the second.
	IConsoleVariable* Locked = IConsoleManager::Get().RegisterConsoleVariable(TEXT("test.Locked"), 5, TEXT("read-only"), ECVF_ReadOnly);
	Locked->Set(TEXT("6"), ECVF_SetByConsole);
	EXPECT_EQ(Locked->GetInt(), 5);
	Locked->Set(TEXT("6"), ECVF_SetByCode);
	EXPECT_EQ(Locked->GetInt(), 6);
}

TEST(ConsoleTests, AutoVariablesLiveAsLongAsTheirObject)
{
	{
		TAutoConsoleVariable<int32> Scoped(TEXT("test.Scoped"), 4, TEXT("scoped"));
		EXPECT_EQ(Scoped.GetValueOnGameThread(), 4);
		Scoped->Set(TEXT("9"));
		EXPECT_EQ(Scoped.GetValueOnGameThread(), 9);
		EXPECT_EQ(IConsoleManager::Get().FindConsoleVariable(TEXT("test.Scoped")), Scoped.AsVariable());
	}
	EXPECT_EQ(IConsoleManager::Get().FindConsoleVariable(TEXT("test.Scoped")), nullptr);
	{
		// Unregistered with its state kept: registering again brings the last value back.
		TAutoConsoleVariable<int32> Again(TEXT("test.Scoped"), 4, TEXT("scoped"));
		EXPECT_EQ(Again.GetValueOnGameThread(), 9);
	}

	TAutoConsoleVariable<FString> Text(TEXT("test.Text"), FString(TEXT("x")), TEXT("text"));
	EXPECT_EQ(S(Text.GetValueOnGameThread()), "x");

	// Declared outside the scope because Reference works on this float directly and keeps no copy.
	// A set through the console changes Scale, and a plain assignment to Scale shows in
	// GetFloat().
	float Scale = 1.5f;
	{
		FAutoConsoleVariableRef Reference(TEXT("test.Scale"), Scale, TEXT("over a variable"));
		EXPECT_EQ(Reference->GetFloat(), 1.5f);
		Reference->Set(TEXT("2.25"));
		EXPECT_EQ(Scale, 2.25f);
		Scale = 3.0f;
		EXPECT_EQ(Reference->GetFloat(), 3.0f);
	}
	EXPECT_EQ(IConsoleManager::Get().FindConsoleVariable(TEXT("test.Scale")), nullptr);
}

TEST(ConsoleTests, ChangeCallbacksRunAfterEverySetThatTakesEffect)
{
	IConsoleVariable* VSync = IConsoleManager::Get().RegisterConsoleVariable(TEXT("test.r.VSync"), 0, TEXT("vertical sync"));
	ASSERT_NE(VSync, nullptr);
	int32 Calls = 0;
	int32 Seen = -1;
	VSync->SetOnChangedCallback(FConsoleVariableDelegate::CreateLambda([&Calls, &Seen](IConsoleVariable* Variable)
	                                                                   {
		++Calls;
		Seen = Variable->GetInt(); }));
	VSync->Set(1, ECVF_SetByGameSetting);
	EXPECT_EQ(Calls, 1);
	EXPECT_EQ(Seen, 1);
	// Scalability ranks below the game setting, so the value stays 1 and the callback must not
	// run.
	VSync->Set(0, ECVF_SetByScalability);
	EXPECT_EQ(Calls, 1);
	EXPECT_EQ(VSync->GetInt(), 1);
	// The variable outlives this test, but its callback refers to the locals Calls and Seen, so it
	// has to be removed before they go out of scope.
	VSync->OnChangedDelegate().Clear();
}
