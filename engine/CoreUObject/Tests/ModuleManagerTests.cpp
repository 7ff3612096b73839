/*
 * Loads, queries and unloads small fixture modules through the process-wide module manager and
 * checks what each step leaves behind. The fixture classes report their lifetime through two
 * shared globals: a count of live instances and a list of event strings. The macros below register
 * those classes by name, and the tests then reach them by name. Because manager and globals
 * outlive a single test, a test that reads the events resets them first, and the modules it loaded
 * are unloaded before it ends.
 */
#include "GameModuleChecks.h"
#include "TestText.h"

#include "Misc/App.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

namespace
{
	// Raised in the FTestModule constructor and lowered in its destructor, so 0 after an unload
	// proves the instance was destroyed, not just shut down.
	int32 GLiveModules = 0;
	TArray<FString> GEvents;

	class FTestModule : public IModuleInterface
	{
	public:
		FTestModule() { ++GLiveModules; }
		~FTestModule() override { --GLiveModules; }
		void StartupModule() override { GEvents.Add(TEXT("start")); }
		void ShutdownModule() override { GEvents.Add(TEXT("stop")); }
	};

	class FOrderModuleA : public FDefaultModuleImpl
	{
	public:
		void ShutdownModule() override { GEvents.Add(TEXT("A")); }
	};

	class FOrderModuleB : public FDefaultModuleImpl
	{
	public:
		void ShutdownModule() override { GEvents.Add(TEXT("B")); }
	};
}

// The test program stands in for a game: it is the primary game module of "Brevamir".
IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, FixtureGame, "Brevamir");
IMPLEMENT_MODULE(FTestModule, FixtureModule)
IMPLEMENT_MODULE(FOrderModuleA, FixtureOrderA)
IMPLEMENT_MODULE(FOrderModuleB, FixtureOrderB)

TEST(Modules, ThePrimaryGameModuleNamesTheProjectAndRegistersUnderBothNames)
{
	EXPECT_EQ(FString(FApp::GetProjectName()), TEXT("Brevamir"));
	EXPECT_EQ(FString(FPlatformMisc::GetUBTTargetName()), TEXT("Brevamir"));
	FModuleManager& Manager = FModuleManager::Get();
	for (const TCHAR* Name : {TEXT("FixtureGame"), TEXT("Brevamir")})
	{
		SCOPED_TRACE(ToUtf8(Name));
		ASSERT_NO_FATAL_FAILURE(ExpectLoadsAsGameModule(Manager, FName(Name)));
	}
	// Both names are served by the same module class, yet each load makes its own instance, so
	// both have to be unloaded.
	EXPECT_NE(Manager.GetModule(TEXT("FixtureGame")), Manager.GetModule(TEXT("Brevamir")));
	EXPECT_TRUE(Manager.UnloadModule(TEXT("FixtureGame")));
	EXPECT_TRUE(Manager.UnloadModule(TEXT("Brevamir")));
}

TEST(Modules, LoadingStartsTheModuleOnceAndUnloadingShutsItDown)
{
	FModuleManager& Manager = FModuleManager::Get();
	GEvents.Reset();
	EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("FixtureModule")));
	EXPECT_TRUE(Manager.ModuleExists(TEXT("FixtureModule")));
	IModuleInterface* Module = Manager.LoadModule(TEXT("FixtureModule"));
	ASSERT_NE(Module, nullptr);
	EXPECT_FALSE(Module->IsGameModule());
	// Loading again by any of these routes returns the running instance; a second start would show
	// up as another "start" in the joined events.
	EXPECT_EQ(Manager.LoadModule(TEXT("FixtureModule")), Module);
	EXPECT_EQ(&Manager.LoadModuleChecked(TEXT("FixtureModule")), Module);
	EXPECT_EQ(FModuleManager::GetModulePtr<FTestModule>(TEXT("FixtureModule")), Module);
	EXPECT_EQ(GLiveModules, 1);
	EXPECT_TRUE(Manager.UnloadModule(TEXT("FixtureModule")));
	// The second unload finds nothing loaded and reports false.
	EXPECT_FALSE(Manager.UnloadModule(TEXT("FixtureModule")));
	EXPECT_EQ(GLiveModules, 0);
	EXPECT_EQ(FString::Join(GEvents, TEXT(",")), TEXT("start,stop"));
	EXPECT_EQ(Manager.GetModule(TEXT("FixtureModule")), nullptr);
}

TEST(Modules, UnknownModulesAreNotLoaded)
{
	FModuleManager& Manager = FModuleManager::Get();
	EXPECT_EQ(Manager.LoadModule(TEXT("NoSuchModule")), nullptr);
	EModuleLoadResult Result = EModuleLoadResult::Success;
	EXPECT_EQ(Manager.LoadModuleWithFailureReason(TEXT("NoSuchModule"), Result), nullptr);
	EXPECT_EQ(Result, EModuleLoadResult::FileNotFound);
	EXPECT_FALSE(Manager.ModuleExists(TEXT("NoSuchModule")));
}

TEST(Modules, ShutDownUnloadsInTheReverseOrderOfLoading)
{
	FModuleManager& Manager = FModuleManager::Get();
	GEvents.Reset();
	Manager.LoadModule(TEXT("FixtureOrderA"));
	Manager.LoadModule(TEXT("FixtureOrderB"));
	// A was loaded before B, so B has to stop first and the joined events read "B,A".
	Manager.UnloadModulesAtShutdown();
	EXPECT_EQ(FString::Join(GEvents, TEXT(",")), TEXT("B,A"));
	EXPECT_EQ(Manager.GetModuleCount(), 0);
}
