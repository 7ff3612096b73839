#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// The engine builds every registered type before the game's code first runs; so do the tests.
	class FRegisteredTypesEnvironment : public ::testing::Environment
	{
	public:
		void SetUp() override
		{
			ProcessNewlyLoadedUObjects();
		}
	};

	const ::testing::Environment* const RegisteredTypes = ::testing::AddGlobalTestEnvironment(new FRegisteredTypesEnvironment);
}
