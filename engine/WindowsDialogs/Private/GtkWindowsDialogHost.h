#pragma once

#include "WindowsDialogHost.h"

namespace UE::WindowsDialogs
{
	// The real dialogs on Linux: GTK 3's file chooser, modal on the calling
	// thread. Without a display every dialog fails; the process goes on.
	IWindowsDialogHost& GetGtkDialogHost();
}
