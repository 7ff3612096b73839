#pragma once

#include "Engine/World.h"
#include "UObject/GarbageCollection.h"

// A game world for the length of a test, shared by the tests of every module that spawns actors. It is made
// on construction and, on destruction, destroyed with everything it held collected, so that no test sees
// another's actors. Play does not begin: tests that need it call BeginPlay where their checks want it.
class FTestWorld
{
public:
	FTestWorld()
	    : World(UWorld::CreateWorld(EWorldType::Game, false))
	{
	}

	~FTestWorld()
	{
		World->DestroyWorld(false);
		CollectGarbage(RF_NoFlags);
	}

	FTestWorld(const FTestWorld&) = delete;
	FTestWorld& operator=(const FTestWorld&) = delete;

	UWorld* Get() const { return World; }
	UWorld* operator->() const { return World; }
	operator UWorld*() const { return World; }

private:
	UWorld* World;
};
