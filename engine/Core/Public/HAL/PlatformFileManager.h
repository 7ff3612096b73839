#pragma once

#include "CoreTypes.h"

class IPlatformFile;

class CORE_API FPlatformFileManager
{
public:
	static FPlatformFileManager& Get();

	// The topmost platform file of the chain.
	IPlatformFile& GetPlatformFile();

	// Makes NewTopmostPlatformFile the top of the chain; it must already sit on the previous top (or a level below).
	void SetPlatformFile(IPlatformFile& NewTopmostPlatformFile);

	// The operating system's file system, at the bottom of every chain.
	static IPlatformFile& GetPhysicalPlatformFile();

private:
	FPlatformFileManager();

	IPlatformFile* TopmostPlatformFile;
};
