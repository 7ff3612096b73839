#pragma once

#include "Windows/WindowsTypes.h"

#include <cstddef>

struct GUID
{
	DWORD Data1;
	WORD Data2;
	WORD Data3;
	BYTE Data4[8];
};
using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

constexpr bool operator==(REFGUID A, REFGUID B)
{
	if (A.Data1 != B.Data1 || A.Data2 != B.Data2 || A.Data3 != B.Data3)
	{
		return false;
	}
	for (int Index = 0; Index < 8; ++Index)
	{
		if (A.Data4[Index] != B.Data4[Index])
		{
			return false;
		}
	}
	return true;
}

// Every COM object: reference-counted, destroyed by the Release that drops the
// last reference. Objects are never deleted through an interface pointer.
struct IUnknown
{
	virtual HRESULT QueryInterface(REFIID Riid, void** OutObject) = 0;
	virtual ULONG AddRef() = 0;
	virtual ULONG Release() = 0;

protected:
	~IUnknown() = default;
};
using LPUNKNOWN = IUnknown*;

constexpr DWORD COINIT_MULTITHREADED = 0x0;
constexpr DWORD COINIT_APARTMENTTHREADED = 0x2;

constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;

constexpr HRESULT CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0u);
constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);
constexpr HRESULT RPC_E_CHANGED_MODE = static_cast<HRESULT>(0x80010106u);

// Per thread: S_OK for the first initialisation, S_FALSE for each nested one
// (which still needs its CoUninitialize), RPC_E_CHANGED_MODE when the thread is
// already initialised in the other concurrency model (and nothing is counted).
HRESULT CoInitializeEx(LPVOID Reserved, DWORD CoInit);
void CoUninitialize();

// Fails with CO_E_NOTINITIALIZED on a thread without COM. The one class served
// is CLSID_FileOpenDialog, in process.
HRESULT CoCreateInstance(REFCLSID Clsid, LPUNKNOWN Outer, DWORD ClsContext, REFIID Riid, LPVOID* OutObject);

// Memory that COM calls hand to their caller, who frees it with CoTaskMemFree.
LPVOID CoTaskMemAlloc(std::size_t Size);
void CoTaskMemFree(LPVOID Block);
