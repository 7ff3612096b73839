#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// The engine builds every registered type before any code of its own first runs; so do the tests.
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
