#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

// Identifies one binding; copies of a delegate keep their binding's handle.
class FDelegateHandle
{
public:
	enum EGenerateNewHandleType
	{
		GenerateNewHandle
	};

	FDelegateHandle() = default;
	explicit FDelegateHandle(EGenerateNewHandleType)
		: ID(GenerateNewID())
	{
	}

	bool IsValid() const { return ID != 0; }
	void Reset() { ID = 0; }

	bool operator==(const FDelegateHandle& Other) const { return ID == Other.ID; }
	bool operator!=(const FDelegateHandle& Other) const { return ID != Other.ID; }

	friend uint32 GetTypeHash(const FDelegateHandle& Handle) { return GetTypeHash(Handle.ID); }

private:
	uint64 ID = 0;

	static CORE_API uint64 GenerateNewID();
};

class IDelegateInstance
{
public:
	virtual ~IDelegateInstance() = default;

	virtual FDelegateHandle GetHandle() const = 0;
	// The object the binding calls into, if any: the raw or shared object of a member binding.
	virtual const void* GetObjectForTimerManager() const = 0;
	virtual bool HasSameObject(const void* UserObject) const = 0;
	// False once a shared-pointer binding's object has died.
	virtual bool IsSafeToExecute() const = 0;
	virtual bool IsCompactable() const { return !IsSafeToExecute(); }
};
