/*
 * Checks that looking up the fixture class by path gives StaticClass()'s own pointer.
 */
#include "ReflectionFixture.h"

#include <gtest/gtest.h>

TEST(Smoke, FixtureClassIsFoundByPath)
{
	UClass* Class = FindObject<UClass>(nullptr, TEXT("/Script/CoreUObjectTests.FixtureObject"));
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(Class, UFixtureObject::StaticClass());
}
