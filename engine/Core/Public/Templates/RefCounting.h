/*
 * Keeps objects alive through a count stored inside the object itself. TRefCountPtr calls AddRef
 * when it takes a reference and Release when it drops one, and FRefCountBase deletes the object
 * when its count reaches zero. The pointer relies on those member functions rather than on a
 * particular base class. Because the count travels with the object, a raw pointer can be wrapped
 * again at any time while a reference is held.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <atomic>
#include <type_traits>

// An interface for types that supply their own counting; the methods are const so that pointers to
// const objects can count too.
class IRefCountedObject
{
public:
	virtual ~IRefCountedObject() = default;
	virtual uint32 AddRef() const = 0;
	virtual uint32 Release() const = 0;
	virtual uint32 GetRefCount() const = 0;
};

// Thread-safe intrusive count; the object deletes itself when the last reference goes.
class FRefCountBase
{
public:
	FRefCountBase() = default;
	virtual ~FRefCountBase() = default;
	FRefCountBase(const FRefCountBase&) = delete;
	FRefCountBase& operator=(const FRefCountBase&) = delete;

	// fetch_add returns the value from before, hence the added 1. Relaxed order is enough because
	// the caller already has access to the object.
	uint32 AddRef() const { return NumRefs.fetch_add(1, std::memory_order_relaxed) + 1; }

	uint32 Release() const
	{
		// Acquire-release order makes other threads' writes, done before their own Release,
		// visible to the thread that deletes the object.
		const uint32 Remaining = NumRefs.fetch_sub(1, std::memory_order_acq_rel) - 1;
		if (Remaining == 0)
		{
			// The object must come from new, and nothing may touch it after this line; Remaining
			// is a local for that reason.
			delete this;
		}
		return Remaining;
	}

	uint32 GetRefCount() const { return NumRefs.load(std::memory_order_relaxed); }

private:
	// Starts at zero: a new object has no owner until the first TRefCountPtr raises the count to
	// 1.
	mutable std::atomic<uint32> NumRefs{0};
};

class FRefCountedObject : public FRefCountBase
{
};

class FThreadSafeRefCountedObject : public FRefCountBase
{
};

template<typename ReferencedType>
class TRefCountPtr
{
	template<typename>
	friend class TRefCountPtr;

public:
	TRefCountPtr() = default;

	// Passing false for bAddRef adopts a reference the caller already holds, so the count is not
	// raised twice for one owner.
	TRefCountPtr(ReferencedType* InReference, bool bAddRef = true)
		: Reference(InReference)
	{
		if (Reference && bAddRef)
		{
			Reference->AddRef();
		}
	}

	TRefCountPtr(const TRefCountPtr& Copy)
		: Reference(Copy.Reference)
	{
		if (Reference)
		{
			Reference->AddRef();
		}
	}

	template<typename CopyType, typename = std::enable_if_t<std::is_convertible_v<CopyType*, ReferencedType*>>>
	TRefCountPtr(const TRefCountPtr<CopyType>& Copy)
		: Reference(Copy.Reference)
	{
		if (Reference)
		{
			Reference->AddRef();
		}
	}

	// A move hands over the reference and leaves the count unchanged.
	TRefCountPtr(TRefCountPtr&& Move) noexcept
		: Reference(Exchange(Move.Reference, nullptr))
	{
	}

	template<typename MoveType, typename = std::enable_if_t<std::is_convertible_v<MoveType*, ReferencedType*>>>
	TRefCountPtr(TRefCountPtr<MoveType>&& Move)
		: Reference(Exchange(Move.Reference, nullptr))
	{
	}

	~TRefCountPtr()
	{
		if (Reference)
		{
			Reference->Release();
		}
	}

	TRefCountPtr& operator=(ReferencedType* InReference)
	{
		if (Reference != InReference)
		{
			// Take the new reference before dropping the old, which may own the new one.
			ReferencedType* OldReference = Reference;
			Reference = InReference;
			if (Reference)
			{
				Reference->AddRef();
			}
			if (OldReference)
			{
				OldReference->Release();
			}
		}
		return *this;
	}

	TRefCountPtr& operator=(const TRefCountPtr& Other) { return *this = Other.Reference; }

	TRefCountPtr& operator=(TRefCountPtr&& Other) noexcept
	{
		// Without this test a self-move would keep the pointer but release the reference behind
		// it.
		if (this != &Other)
		{
			ReferencedType* OldReference = Reference;
			Reference = Exchange(Other.Reference, nullptr);
			if (OldReference)
			{
				OldReference->Release();
			}
		}
		return *this;
	}

	ReferencedType* operator->() const
	{
		check(Reference);
		return Reference;
	}
	ReferencedType& operator*() const
	{
		check(Reference);
		return *Reference;
	}
	operator ReferencedType*() const { return Reference; }

	ReferencedType* GetReference() const { return Reference; }
	bool IsValid() const { return Reference != nullptr; }
	void SafeRelease() { *this = nullptr; }
	uint32 GetRefCount() const { return Reference ? Reference->GetRefCount() : 0; }

	// Exchanges the raw pointers; neither count changes.
	void Swap(TRefCountPtr& Other) { ::Swap(Reference, Other.Reference); }

	friend uint32 GetTypeHash(const TRefCountPtr& Ptr) { return PointerHash(Ptr.Reference); }

private:
	ReferencedType* Reference = nullptr;
};

template<typename T, typename... ArgTypes>
TRefCountPtr<T> MakeRefCount(ArgTypes&&... Args)
{
	return TRefCountPtr<T>(new T(Forward<ArgTypes>(Args)...));
}
