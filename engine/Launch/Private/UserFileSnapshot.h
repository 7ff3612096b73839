#pragma once

#include "CoreMinimal.h"
#include "Containers/Map.h"
#include "Misc/DateTime.h"

// The files under a folder with their times and sizes, so that a later look can tell which of them were written.
class FUserFileSnapshot
{
public:
	static FUserFileSnapshot Take(const FString& Directory);

	// The files, relative to the folder, that are new or changed since Earlier; sorted.
	TArray<FString> WrittenSince(const FUserFileSnapshot& Earlier) const;

private:
	struct FFileState
	{
		FDateTime TimeStamp;
		int64 Size = 0;
	};

	FString Directory;
	TMap<FString, FFileState> Files;
};
