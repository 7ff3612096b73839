/*
 * Keeps one process-wide pointer to the file system in use, which starts at the physical one and
 * can be swapped for a layer above it; the pointer does not own its target, so a replacement must
 * outlive its use here.
 */
#include "HAL/PlatformFileManager.h"

#include "HAL/PosixPlatformFile.h"

FPlatformFileManager::FPlatformFileManager()
    : TopmostPlatformFile(&GetPhysicalPlatformFile())
{
}

FPlatformFileManager& FPlatformFileManager::Get()
{
	static FPlatformFileManager Manager;
	return Manager;
}

IPlatformFile& FPlatformFileManager::GetPlatformFile()
{
	return *TopmostPlatformFile;
}

void FPlatformFileManager::SetPlatformFile(IPlatformFile& NewTopmostPlatformFile)
{
	TopmostPlatformFile = &NewTopmostPlatformFile;
}

IPlatformFile& FPlatformFileManager::GetPhysicalPlatformFile()
{
	static FPosixPlatformFile PhysicalPlatformFile;
	return PhysicalPlatformFile;
}
