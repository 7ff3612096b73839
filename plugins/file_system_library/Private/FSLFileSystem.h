#pragma once

#include "CoreMinimal.h"

#include <string>

// The library's own calls on files, on paths in their UTF-8 form. Everything here refuses what a
// file of the game could not be on the game's own platform (a directory, a pipe, a device), so that
// no call blocks, reads without end or removes a folder.
namespace FSLFileSystem
{
	bool IsRegularFile(const std::string& Path);

	// True when a file stream may be opened for writing there: nothing is there yet, or a regular file.
	bool CanHoldFile(const std::string& Path);

	// Removes a file; never a directory.
	bool RemoveFile(const std::string& Path);

	// Renames a file (never a directory) to a name where nothing exists yet: the destination is never
	// replaced, as on the platform the game was made for.
	bool RenameWithoutReplacing(const std::string& From, const std::string& To);

	// Copies the whole of Source over Destination, or changes nothing: the copy goes to a temporary file
	// beside the destination and replaces it only once every byte has been read and written. Refuses a
	// destination that is the source itself.
	bool CopyWholeFile(const std::string& Source, const std::string& Destination);

	// The size of a regular file as a read stream positioned at its end reports it; -1 when it cannot be opened.
	int64 StreamSize(const std::string& Path);

	// True when one directory is the other or lies inside it, after resolving links, "." and "..";
	// also when either cannot be resolved, so that a doubtful request is refused.
	bool TreesOverlap(const std::string& First, const std::string& Second);
}
