#pragma once

#include "Windows/WindowsTypes.h"

using LPOFNHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

// The common file dialog's in/out record. lpstrFilter is a list of
// NUL-terminated description/pattern strings ended by an empty string;
// nFilterIndex is 1-based. On success lpstrFile holds either one full path, or,
// with OFN_ALLOWMULTISELECT and several files, the folder, then each name, each
// NUL-terminated, then an empty string.
struct OPENFILENAMEW
{
	DWORD lStructSize;
	HWND hwndOwner;
	HINSTANCE hInstance;
	LPCWSTR lpstrFilter;
	LPWSTR lpstrCustomFilter;
	DWORD nMaxCustFilter;
	DWORD nFilterIndex;
	LPWSTR lpstrFile;
	DWORD nMaxFile;
	LPWSTR lpstrFileTitle;
	DWORD nMaxFileTitle;
	LPCWSTR lpstrInitialDir;
	LPCWSTR lpstrTitle;
	DWORD Flags;
	WORD nFileOffset;
	WORD nFileExtension;
	LPCWSTR lpstrDefExt;
	LPARAM lCustData;
	LPOFNHOOKPROC lpfnHook;
	LPCWSTR lpTemplateName;
	void* pvReserved;
	DWORD dwReserved;
	DWORD FlagsEx;
};
using LPOPENFILENAMEW = OPENFILENAMEW*;

static_assert(sizeof(void*) != 8 || sizeof(OPENFILENAMEW) == 152, "the record has the 64-bit Windows layout");

constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOVALIDATE = 0x00000100;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD OFN_ENABLESIZING = 0x00800000;

// Both show a modal dialog and answer non-zero when the user confirmed it; zero
// when the user cancelled, the dialog failed or the answer did not fit
// lpstrFile. The process's working directory is left as it was.
BOOL GetOpenFileNameW(LPOPENFILENAMEW Record);
BOOL GetSaveFileNameW(LPOPENFILENAMEW Record);
