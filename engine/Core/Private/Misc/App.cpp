#include "Misc/App.h"

// Weak, so the strong definition of the primary game module wins whenever one is linked in.
__attribute__((weak)) TCHAR GInternalProjectName[64] = {};

void FApp::SetProjectName(const TCHAR* InProjectName)
{
	int32 Index = 0;
	for (; InProjectName && InProjectName[Index] && Index < 63; ++Index)
	{
		GInternalProjectName[Index] = InProjectName[Index];
	}
	GInternalProjectName[Index] = 0;
}
