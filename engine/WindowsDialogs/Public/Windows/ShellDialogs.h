#pragma once

#include "Windows/ComBase.h"

struct IBindCtx;

enum SIGDN : int
{
	SIGDN_FILESYSPATH = static_cast<int>(0x80058000u),
};

struct IShellItem : IUnknown
{
	// A copy of the item's name in the asked form, allocated with CoTaskMemAlloc.
	// Fails with E_INVALIDARG for an item that has no name of that form.
	virtual HRESULT GetDisplayName(SIGDN NameForm, LPWSTR* OutName) = 0;

protected:
	~IShellItem() = default;
};

struct IModalWindow : IUnknown
{
	// S_OK when the user confirmed; HRESULT_FROM_WIN32(ERROR_CANCELLED) when the
	// user cancelled; another failure when the dialog could not be shown.
	virtual HRESULT Show(HWND Owner) = 0;

protected:
	~IModalWindow() = default;
};

using FILEOPENDIALOGOPTIONS = DWORD;
constexpr FILEOPENDIALOGOPTIONS FOS_NOCHANGEDIR = 0x8;
constexpr FILEOPENDIALOGOPTIONS FOS_PICKFOLDERS = 0x20;
constexpr FILEOPENDIALOGOPTIONS FOS_PATHMUSTEXIST = 0x800;
constexpr FILEOPENDIALOGOPTIONS FOS_FILEMUSTEXIST = 0x1000;

struct IFileDialog : IModalWindow
{
	virtual HRESULT SetOptions(FILEOPENDIALOGOPTIONS Options) = 0;
	virtual HRESULT GetOptions(FILEOPENDIALOGOPTIONS* OutOptions) = 0;
	virtual HRESULT SetFolder(IShellItem* Folder) = 0;
	virtual HRESULT SetTitle(LPCWSTR Title) = 0;
	// The chosen item after a successful Show; E_UNEXPECTED before one.
	virtual HRESULT GetResult(IShellItem** OutItem) = 0;

protected:
	~IFileDialog() = default;
};

struct IFileOpenDialog : IFileDialog
{
protected:
	~IFileOpenDialog() = default;
};

extern const CLSID CLSID_FileOpenDialog;
extern const IID IID_IFileOpenDialog;
extern const IID IID_IShellItem;

// The shell item of an existing file or folder named by an absolute path.
// Fails with HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) for a path that names
// nothing, and with CO_E_NOTINITIALIZED on a thread without COM.
HRESULT SHCreateItemFromParsingName(PCWSTR Path, IBindCtx* BindContext, REFIID Riid, void** OutObject);
