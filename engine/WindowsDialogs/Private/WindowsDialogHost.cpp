/*
 * Chooses the host that shows dialogs: the installed one, or the GTK host when the process-wide
 * atomic pointer is null.
 */
#include "WindowsDialogHost.h"

#include "GtkWindowsDialogHost.h"

#include <atomic>

namespace
{
	std::atomic<IWindowsDialogHost*> InstalledHost{nullptr};
}

IWindowsDialogHost& GetWindowsDialogHost()
{
	IWindowsDialogHost* Host = InstalledHost.load();
	return Host != nullptr ? *Host : UE::WindowsDialogs::GetGtkDialogHost();
}

void SetWindowsDialogHost(IWindowsDialogHost* Host)
{
	InstalledHost = Host;
}

FScopedWindowsDialogHost::FScopedWindowsDialogHost(IWindowsDialogHost& Host)
	: Previous(InstalledHost.exchange(&Host))
{
}

FScopedWindowsDialogHost::~FScopedWindowsDialogHost()
{
	// Puts back the host found at construction, so nested scopes must end in reverse order.
	InstalledHost = Previous;
}
