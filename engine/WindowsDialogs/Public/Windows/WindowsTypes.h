#pragma once

#include <cstdint>

// The Windows base types as the dialog calls use them. Windows' long and
// unsigned long are 32 bits wide (LLP64), so they are spelled with fixed widths.
using BOOL = int;
using UINT = unsigned int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using ULONG = std::uint32_t;
using HRESULT = std::int32_t;
using LPARAM = std::intptr_t;
using WPARAM = std::uintptr_t;
using UINT_PTR = std::uintptr_t;
using LPVOID = void*;

// WCHAR is the engine's TCHAR, so engine strings reach the calls unconverted.
using WCHAR = char16_t;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using PWSTR = WCHAR*;
using PCWSTR = const WCHAR*;

struct HWND__;
using HWND = HWND__*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;

#ifndef FALSE
#define FALSE 0
#endif
#ifndef TRUE
#define TRUE 1
#endif

constexpr bool SUCCEEDED(HRESULT Result)
{
	return Result >= 0;
}

constexpr bool FAILED(HRESULT Result)
{
	return Result < 0;
}

constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_CANCELLED = 1223;

// A Win32 error code carried as an HRESULT of the Win32 facility.
constexpr HRESULT HRESULT_FROM_WIN32(DWORD Error)
{
	return Error == 0 ? 0 : static_cast<HRESULT>((Error & 0xFFFFu) | (7u << 16) | 0x80000000u);
}

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
