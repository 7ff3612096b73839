#pragma once

#include "Windows/ComBase.h"

#include <atomic>
#include <initializer_list>

namespace UE::WindowsDialogs
{
	extern const IID IID_IUnknown;

	bool IsComInitializedOnThisThread();

	void CountComObject(int Delta);

	// The reference counting that every object of the stand-in's COM layer shares.
	// An object starts with the one reference that its creator hands out.
	template<typename InterfaceType>
	class TComObject : public InterfaceType
	{
	public:
		ULONG AddRef() override
		{
			return ++ReferenceCount;
		}

		ULONG Release() override
		{
			const ULONG Remaining = --ReferenceCount;
			if (Remaining == 0)
			{
				delete this;
			}
			return Remaining;
		}

	protected:
		TComObject()
		{
			CountComObject(1);
		}

		virtual ~TComObject()
		{
			CountComObject(-1);
		}

		// Answers the interfaces in Supported (IUnknown always), all of which this
		// object is through single inheritance.
		HRESULT QueryInterfaceAmong(REFIID Riid, void** OutObject, std::initializer_list<const IID*> Supported)
		{
			if (OutObject == nullptr)
			{
				return E_POINTER;
			}
			*OutObject = nullptr;
			bool bSupported = Riid == IID_IUnknown;
			for (const IID* Iid : Supported)
			{
				bSupported = bSupported || Riid == *Iid;
			}
			if (!bSupported)
			{
				return E_NOINTERFACE;
			}
			*OutObject = static_cast<InterfaceType*>(this);
			AddRef();
			return S_OK;
		}

	private:
		std::atomic<ULONG> ReferenceCount{1};
	};
}
