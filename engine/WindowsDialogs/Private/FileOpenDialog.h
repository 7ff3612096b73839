#pragma once

#include "Windows/ShellDialogs.h"

namespace UE::WindowsDialogs
{
	// The object behind CLSID_FileOpenDialog; its Show asks the dialog host.
	HRESULT CreateFileOpenDialog(REFIID Riid, void** OutObject);
}
