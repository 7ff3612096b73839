/*
 * Holds a critical section from construction until Unlock or the end of the scope, whichever comes
 * first.
 */
#pragma once

#include "CoreTypes.h"
#include "HAL/CriticalSection.h"
#include "Misc/AssertionMacros.h"

class FScopeLock
{
public:
	explicit FScopeLock(FCriticalSection* InSynchObject)
		: SynchObject(InSynchObject)
	{
		check(SynchObject);
		SynchObject->Lock();
	}

	~FScopeLock() { Unlock(); }

	void Unlock()
	{
		if (SynchObject)
		{
			SynchObject->Unlock();
			/* Null marks the lock as released, so the destructor does not unlock it again. */
			SynchObject = nullptr;
		}
	}

	FScopeLock(const FScopeLock&) = delete;
	FScopeLock& operator=(const FScopeLock&) = delete;

private:
	FCriticalSection* SynchObject;
};
