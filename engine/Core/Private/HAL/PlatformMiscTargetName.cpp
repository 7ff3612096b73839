#include "HAL/PlatformMisc.h"

namespace
{
	// Constant-initialised, so a game module's static initialiser can overwrite it in any order.
	TCHAR GUBTTargetName[128] = u"UnrealGame";
}

const TCHAR* FPlatformMisc::GetUBTTargetName()
{
	return GUBTTargetName;
}

void FPlatformMisc::SetUBTTargetName(const TCHAR* InTargetName)
{
	int32 Index = 0;
	if (InTargetName)
	{
		for (; Index < static_cast<int32>(UE_ARRAY_COUNT(GUBTTargetName)) - 1 && InTargetName[Index]; ++Index)
		{
			GUBTTargetName[Index] = InTargetName[Index];
		}
	}
	GUBTTargetName[Index] = 0;
}
