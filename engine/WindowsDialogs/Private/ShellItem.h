#pragma once

#include "Windows/ShellDialogs.h"

#include <optional>
#include <string>

namespace UE::WindowsDialogs
{
	// A new shell item, handed out with one reference. An item without a
	// file-system path stands for one of the shell's virtual folders.
	HRESULT CreateShellItem(std::optional<std::u16string> FileSystemPath, REFIID Riid, void** OutObject);

	// The file-system path of any shell item, if it has one.
	std::optional<std::u16string> GetFileSystemPath(IShellItem& Item);
}
