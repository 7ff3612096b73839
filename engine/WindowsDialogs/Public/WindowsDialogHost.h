#pragma once

#include "Windows/WindowsDialogs.h"

#include <optional>
#include <string>
#include <vector>

enum class EWindowsFileDialogMode
{
	Open,
	Save,
};

// What the user chose in a common file dialog. GetOpenFileNameW and
// GetSaveFileNameW lay it out in the caller's name buffer.
struct FWindowsFileDialogChoice
{
	// Full paths in the dialog's order; several only when the record allows it,
	// and then all in one folder.
	std::vector<std::u16string> Paths;
	// 1-based index of the filter left selected; starts as the record's.
	DWORD FilterIndex = 0;
};

// The shell's file-open dialog as Show finds it.
struct FWindowsShellDialogRequest
{
	HWND Owner = nullptr;
	FILEOPENDIALOGOPTIONS Options = 0;
	std::optional<std::u16string> Title;
	// The file-system path of the item given to SetFolder.
	std::optional<std::u16string> Folder;
};

struct FWindowsShellDialogChoice
{
	// What Show returns.
	HRESULT ShowResult = HRESULT_FROM_WIN32(ERROR_CANCELLED);
	// Whether GetResult then has an item, and the file-system path of that item
	// (none for an item outside the file system).
	bool bHasResultItem = false;
	std::optional<std::u16string> FileSystemPath;
};

// Whoever answers the dialogs: the user through a real dialog, or a test.
class IWindowsDialogHost
{
public:
	virtual ~IWindowsDialogHost() = default;

	// Sees the record as the Windows call received it. Returns false for a
	// cancelled or failed dialog.
	virtual bool ShowFileDialog(EWindowsFileDialogMode Mode, const OPENFILENAMEW& Record, FWindowsFileDialogChoice& OutChoice) = 0;

	virtual FWindowsShellDialogChoice ShowShellDialog(const FWindowsShellDialogRequest& Request) = 0;
};

// The host that answers the dialogs of this process: the one installed, else
// the real dialog of the desktop.
IWindowsDialogHost& GetWindowsDialogHost();
// Null puts the real dialog back.
void SetWindowsDialogHost(IWindowsDialogHost* Host);

// Installs a host for one scope and puts the previous one back after it.
class FScopedWindowsDialogHost
{
public:
	explicit FScopedWindowsDialogHost(IWindowsDialogHost& Host);
	~FScopedWindowsDialogHost();

	FScopedWindowsDialogHost(const FScopedWindowsDialogHost&) = delete;
	FScopedWindowsDialogHost& operator=(const FScopedWindowsDialogHost&) = delete;

private:
	IWindowsDialogHost* Previous;
};

// Live objects of the stand-in's COM layer, for tests that check every object is
// released and every string freed.
int GetLiveComObjectCount();
int GetLiveCoTaskMemBlockCount();
