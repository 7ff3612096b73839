#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// The engine builds every registered type before content first runs; so do the tests, before the first one.
	class FFSLTypesBuilt final : public ::testing::Environment
	{
	public:
		void SetUp() override
		{
			ProcessNewlyLoadedUObjects();
		}
	};

	::testing::Environment* const TypesBuilt = ::testing::AddGlobalTestEnvironment(new FFSLTypesBuilt);
}
