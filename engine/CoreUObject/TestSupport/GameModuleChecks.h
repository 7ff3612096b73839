#pragma once

#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

// Loads the module by the name and expects a game module that the engine may reload and shut
// down on its own, loaded under that name.
inline void ExpectLoadsAsGameModule(FModuleManager& Manager, const FName Name)
{
	IModuleInterface* Module = Manager.LoadModule(Name);
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	EXPECT_TRUE(Manager.IsModuleLoaded(Name));
}
