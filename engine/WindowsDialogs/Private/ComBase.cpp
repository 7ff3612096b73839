/*
 * Implements the COM entry points the dialogs need: per-thread initialization, creation of the
 * file open dialog and task memory. Object creation depends on the calling thread having been
 * initialized first. Process-wide counters track live objects and memory blocks so that leaks can
 * be observed.
 */
#include "Windows/ComBase.h"

#include "ComObject.h"
#include "FileOpenDialog.h"
#include "Windows/ShellDialogs.h"
#include "WindowsDialogHost.h"

#include <cstdlib>

namespace UE::WindowsDialogs
{
	const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

	namespace
	{
		struct FComThreadState
		{
			int InitializeCount = 0;
			bool bApartmentThreaded = false;
		};

		// Initialization belongs to a thread, so one thread's calls do not enable another.
		thread_local FComThreadState ComThreadState;

		std::atomic<int> LiveComObjects{0};
		std::atomic<int> LiveTaskMemBlocks{0};
	}

	bool IsComInitializedOnThisThread()
	{
		return ComThreadState.InitializeCount > 0;
	}

	void CountComObject(int Delta)
	{
		LiveComObjects += Delta;
	}
}

using namespace UE::WindowsDialogs;

HRESULT CoInitializeEx(LPVOID Reserved, DWORD CoInit)
{
	const bool bApartmentThreaded = (CoInit & COINIT_APARTMENTTHREADED) != 0;
	if (ComThreadState.InitializeCount > 0)
	{
		// The threading model is fixed while the count is above zero; asking for the other one
		// fails and leaves the count alone.
		if (ComThreadState.bApartmentThreaded != bApartmentThreaded)
		{
			return RPC_E_CHANGED_MODE;
		}
		// Nested calls add up: after S_OK and then S_FALSE the count is 2, and two CoUninitialize
		// calls are needed to end it.
		++ComThreadState.InitializeCount;
		return S_FALSE;
	}
	ComThreadState.InitializeCount = 1;
	ComThreadState.bApartmentThreaded = bApartmentThreaded;
	return S_OK;
}

void CoUninitialize()
{
	// Surplus calls are ignored, so the count can't go negative.
	if (ComThreadState.InitializeCount > 0)
	{
		--ComThreadState.InitializeCount;
	}
}

HRESULT CoCreateInstance(REFCLSID Clsid, LPUNKNOWN Outer, DWORD ClsContext, REFIID Riid, LPVOID* OutObject)
{
	if (OutObject == nullptr)
	{
		return E_POINTER;
	}
	*OutObject = nullptr;
	if (!IsComInitializedOnThisThread())
	{
		return CO_E_NOTINITIALIZED;
	}
	if (Clsid != CLSID_FileOpenDialog || (ClsContext & CLSCTX_INPROC_SERVER) == 0)
	{
		return REGDB_E_CLASSNOTREG;
	}
	if (Outer != nullptr)
	{
		return CLASS_E_NOAGGREGATION;
	}
	return CreateFileOpenDialog(Riid, OutObject);
}

LPVOID CoTaskMemAlloc(std::size_t Size)
{
	// malloc may return null for size 0, which would look like failure, so one byte is requested
	// instead.
	LPVOID Block = std::malloc(Size == 0 ? 1 : Size);
	if (Block != nullptr)
	{
		++LiveTaskMemBlocks;
	}
	return Block;
}

void CoTaskMemFree(LPVOID Block)
{
	if (Block != nullptr)
	{
		--LiveTaskMemBlocks;
		std::free(Block);
	}
}

int GetLiveComObjectCount()
{
	return LiveComObjects;
}

int GetLiveCoTaskMemBlockCount()
{
	return LiveTaskMemBlocks;
}
