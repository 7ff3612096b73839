#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

#include <string>

namespace UE::Core::Native
{
	// The absolute path with every symbolic link resolved as far as the path exists; the missing rest is appended
	// with "." and ".." collapsed. The empty text when even the working directory cannot be read.
	std::string CanonicalPath(const std::string& Path);

	// True when both paths name one existing file (the same device and inode).
	bool IsSameFile(const std::string& A, const std::string& B);
}
