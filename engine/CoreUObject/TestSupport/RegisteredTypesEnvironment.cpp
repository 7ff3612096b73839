#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// Builds every type that static initialisation registered before the first test runs, as the
	// engine does at start-up, so a test finds any type without touching it first.
	class FRegisteredTypesEnvironment : public ::testing::Environment
	{
	public:
		void SetUp() override { ProcessNewlyLoadedUObjects(); }
	};

	::testing::Environment* const GRegisteredTypesEnvironment = ::testing::AddGlobalTestEnvironment(new FRegisteredTypesEnvironment());
}
