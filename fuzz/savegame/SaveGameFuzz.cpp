#include "GameFramework/SaveGame.h"
#include "Kismet/GameplayStatics.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* /*Argc*/, char*** /*Argv*/)
{
	ProcessNewlyLoadedUObjects();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	static int32 RunsSinceCollection = 0;
	const TArray<uint8> Bytes(Data, static_cast<int32>(Size));
	if (USaveGame* Loaded = UGameplayStatics::LoadGameFromMemory(Bytes))
	{
		// Whatever loads must write out and load again: the reader never leaves a half-built object.
		TArray<uint8> Written;
		if (!UGameplayStatics::SaveGameToMemory(Loaded, Written) || !UGameplayStatics::LoadGameFromMemory(Written))
		{
			std::abort();
		}
	}
	if (++RunsSinceCollection == 256)
	{
		RunsSinceCollection = 0;
		CollectGarbage(RF_NoFlags);
	}
	return 0;
}
