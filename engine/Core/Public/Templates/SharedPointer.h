/*
 * Provides shared, non-null and weak ownership as thin wrappers over std::shared_ptr and
 * std::weak_ptr. TSharedRef and TSharedPtr keep the object alive, TWeakPtr observes it and must be
 * pinned before use, and TSharedFromThis lets an owned object find its existing owners. Objects
 * enter through MakeShared, through MakeShareable and its proxy, or from a raw pointer.
 * Conversions and casts then share the same control block through FSharedAccess or friendship.
 * Giving one raw object to two separate owners would create two counts and delete it twice.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <functional>
#include <memory>
#include <type_traits>

// The engine's shared pointers sit on the standard library's reference counting, whose counts are
// always atomic; both modes are therefore thread-safe.
enum class ESPMode : uint8
{
	// The mode is still part of the type, so pointers of different modes do not convert into each
	// other, although their counting is the same.
	NotThreadSafe = 0,
	ThreadSafe = 1,
};

// Default arguments may be given once per template, so these forward declarations carry them and
// the definitions below omit them. The classes also name each other in their members.
template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedRef;
template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedPtr;
template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TWeakPtr;
template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedFromThis;

namespace UE::Core::Private
{
	// Carries a raw pointer and an optional deleter from MakeShareable to the pointer being
	// initialised. It owns nothing itself, so the object is not deleted until a shared pointer
	// takes it, and a proxy should be converted once: each conversion creates a new control block.
	template<typename ObjectType>
	struct TRawPtrProxy
	{
		ObjectType* Object;
		std::function<void(ObjectType*)> Deleter;

		template<typename TargetType>
		std::shared_ptr<TargetType> MakeStd() const
		{
			// An empty std::function means ordinary delete; passing it on as the deleter would
			// throw when the object is destroyed.
			if (Deleter)
			{
				return std::shared_ptr<TargetType>(Object, Deleter);
			}
			return std::shared_ptr<TargetType>(Object);
		}
	};

	// A friend of the three pointer classes, which gives the free functions and TSharedFromThis
	// access to the standard pointer inside without making it public.
	struct FSharedAccess
	{
		template<typename PointerType>
		static auto& Std(PointerType& Pointer) { return Pointer.Object; }
		template<typename PointerType>
		static const auto& Std(const PointerType& Pointer) { return Pointer.Object; }
		template<typename ResultType, typename StdType>
		static ResultType Wrap(StdType&& Object)
		{
			// Builds the empty wrapper first and then fills it. For a TSharedRef this passes
			// through the private null state, so callers must supply a non-null pointer.
			ResultType Result;
			// Forwarding copies an lvalue, which adds an owner, and moves an rvalue, which leaves
			// the count as it was.
			Result.Object = Forward<StdType>(Object);
			return Result;
		}
	};
}

template<typename ObjectType, ESPMode Mode>
class TSharedRef
{
	template<typename, ESPMode>
	friend class TSharedRef;
	template<typename, ESPMode>
	friend class TSharedPtr;
	template<typename, ESPMode>
	friend class TWeakPtr;
	friend struct UE::Core::Private::FSharedAccess;

public:
	using ElementType = ObjectType;

	// Explicit, because taking a raw pointer starts a new count and must not happen by accident
	// for an object that is already owned.
	template<typename OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	explicit TSharedRef(OtherType* InObject)
		: Object(InObject)
	{
		checkf(InObject != nullptr, TEXT("A shared reference cannot be null"));
	}

	template<typename OtherType, typename DeleterType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedRef(OtherType* InObject, DeleterType&& Deleter)
		: Object(InObject, Forward<DeleterType>(Deleter))
	{
		checkf(InObject != nullptr, TEXT("A shared reference cannot be null"));
	}

	// Implicit, so the result of MakeShareable can initialise a reference directly. MakeStd runs
	// with OtherType, so the default delete uses the type given to MakeShareable and not the
	// possibly more basic ObjectType.
	template<typename OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedRef(const UE::Core::Private::TRawPtrProxy<OtherType>& Proxy)
		: Object(Proxy.template MakeStd<OtherType>())
	{
		checkf(Proxy.Object != nullptr, TEXT("A shared reference cannot be null"));
	}

	TSharedRef(const TSharedRef&) = default;
	TSharedRef& operator=(const TSharedRef&) = default;
	// A moved-from reference keeps its object: a shared reference is never null.
	TSharedRef(TSharedRef&& Other)
		: Object(Other.Object)
	{
	}
	TSharedRef& operator=(TSharedRef&& Other)
	{
		// Copies instead of moving, so the source still refers to its object and the count goes up
		// by one.
		Object = Other.Object;
		return *this;
	}

	template<typename OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedRef(const TSharedRef<OtherType, Mode>& Other)
		: Object(Other.Object)
	{
	}

	// No null check is needed here, since the constructors reject null and moves leave the source
	// filled.
	ObjectType& Get() const { return *Object; }
	ObjectType& operator*() const { return *Object; }
	ObjectType* operator->() const { return Object.get(); }
	bool IsValid() const { return true; }
	// Other threads can change the count at any moment, so the number suits diagnostics better
	// than decisions when the object is shared across threads.
	int32 GetSharedReferenceCount() const { return static_cast<int32>(Object.use_count()); }
	bool IsUnique() const { return Object.use_count() == 1; }

	TSharedPtr<ObjectType, Mode> ToSharedPtr() const { return TSharedPtr<ObjectType, Mode>(*this); }
	TWeakPtr<ObjectType, Mode> ToWeakPtr() const { return TWeakPtr<ObjectType, Mode>(*this); }

	template<typename OtherType>
	bool operator==(const TSharedRef<OtherType, Mode>& Other) const { return Object == Other.Object; }
	template<typename OtherType>
	bool operator!=(const TSharedRef<OtherType, Mode>& Other) const { return Object != Other.Object; }
	template<typename OtherType>
	bool operator==(const TSharedPtr<OtherType, Mode>& Other) const { return Object == Other.Object; }
	template<typename OtherType>
	bool operator!=(const TSharedPtr<OtherType, Mode>& Other) const { return Object != Other.Object; }

	// Hashes the address, in line with operator==, which compares addresses; a TSharedPtr to the
	// same object hashes alike.
	friend uint32 GetTypeHash(const TSharedRef& Ref) { return PointerHash(Ref.Object.get()); }

private:
	std::shared_ptr<ObjectType> Object;

	// The one way to a null reference; private, so that Wrap can fill it straight away.
	TSharedRef() = default;
};

template<typename ObjectType, ESPMode Mode>
class TSharedPtr
{
	template<typename, ESPMode>
	friend class TSharedRef;
	template<typename, ESPMode>
	friend class TSharedPtr;
	template<typename, ESPMode>
	friend class TWeakPtr;
	friend struct UE::Core::Private::FSharedAccess;

public:
	using ElementType = ObjectType;

	TSharedPtr() = default;
	TSharedPtr(TYPE_OF_NULLPTR) {}

	// Starts a new count for the object. Null is allowed and gives a pointer for which IsValid is
	// false.
	template<typename OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	explicit TSharedPtr(OtherType* InObject)
		: Object(InObject)
	{
	}

	// The deleter is kept with the count and survives conversions to other pointer types. The
	// standard pointer calls it for a null object too.
	template<typename OtherType, typename DeleterType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedPtr(OtherType* InObject, DeleterType&& Deleter)
		: Object(InObject, Forward<DeleterType>(Deleter))
	{
	}

	// A null proxy becomes an empty pointer with no control block, so its deleter is not called.
	template<typename OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedPtr(const UE::Core::Private::TRawPtrProxy<OtherType>& Proxy)
		: Object(Proxy.Object ? Proxy.template MakeStd<OtherType>() : nullptr)
	{
	}

	TSharedPtr(const TSharedPtr&) = default;
	TSharedPtr(TSharedPtr&&) noexcept = default;
	TSharedPtr& operator=(const TSharedPtr&) = default;
	TSharedPtr& operator=(TSharedPtr&&) noexcept = default;

	template<typename OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Other)
		: Object(Other.Object)
	{
	}

	// Takes over the source's ownership and leaves the source null, without touching the count.
	template<typename OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedPtr(TSharedPtr<OtherType, Mode>&& Other)
		: Object(MoveTemp(Other.Object))
	{
	}

	// A reference converts implicitly since it cannot fail; the way back goes through ToSharedRef,
	// which checks.
	template<typename OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedPtr(const TSharedRef<OtherType, Mode>& Other)
		: Object(Other.Object)
	{
	}

	TSharedPtr& operator=(TYPE_OF_NULLPTR)
	{
		Object.reset();
		return *this;
	}

	// Null must be ruled out here because Wrap does not check. The new reference is an additional
	// owner, and this pointer keeps its own share.
	TSharedRef<ObjectType, Mode> ToSharedRef() const&
	{
		checkf(IsValid(), TEXT("ToSharedRef called on a null shared pointer"));
		return UE::Core::Private::FSharedAccess::Wrap<TSharedRef<ObjectType, Mode>>(Object);
	}

	TWeakPtr<ObjectType, Mode> ToWeakPtr() const { return TWeakPtr<ObjectType, Mode>(*this); }

	ObjectType* Get() const { return Object.get(); }
	// Explicit, so the pointer works in conditions but does not turn into a number in arithmetic
	// or comparisons.
	explicit operator bool() const { return Object != nullptr; }
	bool IsValid() const { return Object != nullptr; }
	ObjectType& operator*() const
	{
		check(IsValid());
		return *Object;
	}
	ObjectType* operator->() const
	{
		check(IsValid());
		return Object.get();
	}
	void Reset() { Object.reset(); }
	// Gives 0 for a null pointer; weak pointers are not counted.
	int32 GetSharedReferenceCount() const { return static_cast<int32>(Object.use_count()); }
	bool IsUnique() const { return Object.use_count() == 1; }

	template<typename OtherType>
	bool operator==(const TSharedPtr<OtherType, Mode>& Other) const { return Object == Other.Object; }
	template<typename OtherType>
	bool operator!=(const TSharedPtr<OtherType, Mode>& Other) const { return Object != Other.Object; }
	template<typename OtherType>
	bool operator==(const TSharedRef<OtherType, Mode>& Other) const { return Object == Other.Object; }
	template<typename OtherType>
	bool operator!=(const TSharedRef<OtherType, Mode>& Other) const { return Object != Other.Object; }
	bool operator==(TYPE_OF_NULLPTR) const { return Object == nullptr; }
	bool operator!=(TYPE_OF_NULLPTR) const { return Object != nullptr; }

	friend uint32 GetTypeHash(const TSharedPtr& Ptr) { return PointerHash(Ptr.Object.get()); }

private:
	std::shared_ptr<ObjectType> Object;
};

// Observes an object without keeping it alive, which breaks ownership cycles such as a child
// pointing back at its parent.
template<typename ObjectType, ESPMode Mode>
class TWeakPtr
{
	template<typename, ESPMode>
	friend class TWeakPtr;
	friend struct UE::Core::Private::FSharedAccess;

public:
	using ElementType = ObjectType;

	TWeakPtr() = default;
	TWeakPtr(TYPE_OF_NULLPTR) {}
	TWeakPtr(const TWeakPtr&) = default;
	TWeakPtr(TWeakPtr&&) noexcept = default;
	TWeakPtr& operator=(const TWeakPtr&) = default;
	TWeakPtr& operator=(TWeakPtr&&) noexcept = default;

	// Joins the control block of the reference without raising its shared count.
	template<typename OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TWeakPtr(const TSharedRef<OtherType, Mode>& Ref)
		: Object(UE::Core::Private::FSharedAccess::Std(Ref))
	{
	}

	template<typename OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TWeakPtr(const TSharedPtr<OtherType, Mode>& Ptr)
		: Object(UE::Core::Private::FSharedAccess::Std(Ptr))
	{
	}

	template<typename OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TWeakPtr(const TWeakPtr<OtherType, Mode>& Other)
		: Object(Other.Object)
	{
	}

	TWeakPtr& operator=(TYPE_OF_NULLPTR)
	{
		Object.reset();
		return *this;
	}

	// Tests and takes ownership in one atomic step: the result either keeps the object alive or is
	// null. Checking IsValid first and pinning later leaves a gap in which the last owner may go.
	TSharedPtr<ObjectType, Mode> Pin() const& { return UE::Core::Private::FSharedAccess::Wrap<TSharedPtr<ObjectType, Mode>>(Object.lock()); }
	// A true result can be outdated at once if another thread holds the last owner; use Pin to
	// work with the object.
	bool IsValid() const { return !Object.expired(); }
	void Reset() { Object.reset(); }
	// An expired or empty weak pointer pins to null, so it matches a null argument.
	bool HasSameObject(const void* InOtherPtr) const { return Pin().Get() == InOtherPtr; }

	// Identity of the control block: stays stable after the object dies.
	bool operator==(const TWeakPtr& Other) const { return !Object.owner_before(Other.Object) && !Other.Object.owner_before(Object); }
	bool operator!=(const TWeakPtr& Other) const { return !(*this == Other); }

	friend uint32 GetTypeHash(const TWeakPtr& Ptr) { return PointerHash(Ptr.Pin().Get()); }

private:
	std::weak_ptr<ObjectType> Object;
};

// The standard base stores a weak pointer to the object, filled in when the first shared pointer
// takes ownership. Derived classes name themselves as ObjectType, and AsShared works from that
// moment on, not inside the constructor.
template<typename ObjectType, ESPMode Mode>
class TSharedFromThis : public std::enable_shared_from_this<ObjectType>
{
public:
	TSharedRef<ObjectType, Mode> AsShared()
	{
		// lock gives null when there is no owner, so the check below can report it, where
		// shared_from_this would throw.
		std::shared_ptr<ObjectType> Shared = this->weak_from_this().lock();
		checkf(Shared != nullptr, TEXT("AsShared called on an object that no shared pointer owns"));
		return UE::Core::Private::FSharedAccess::Wrap<TSharedRef<ObjectType, Mode>>(MoveTemp(Shared));
	}

	TSharedRef<const ObjectType, Mode> AsShared() const
	{
		// The const overload hands out a pointer to const, so a const method cannot leak write
		// access to its object.
		std::shared_ptr<const ObjectType> Shared = this->weak_from_this().lock();
		checkf(Shared != nullptr, TEXT("AsShared called on an object that no shared pointer owns"));
		return UE::Core::Private::FSharedAccess::Wrap<TSharedRef<const ObjectType, Mode>>(MoveTemp(Shared));
	}

	// Needs no owner: without one the result is an empty weak pointer, where AsShared would stop
	// at its check.
	TWeakPtr<ObjectType, Mode> AsWeak() { return UE::Core::Private::FSharedAccess::Wrap<TWeakPtr<ObjectType, Mode>>(this->weak_from_this()); }
	TWeakPtr<const ObjectType, Mode> AsWeak() const { return UE::Core::Private::FSharedAccess::Wrap<TWeakPtr<const ObjectType, Mode>>(std::weak_ptr<const ObjectType>(this->weak_from_this())); }

	// False during construction, before a shared pointer takes the object, and again once the last
	// owner has gone.
	bool DoesSharedInstanceExist() const { return !this->weak_from_this().expired(); }

protected:
	TSharedFromThis() = default;
	// Ownership belongs to the object and not to its value: a copy starts without an owner, and
	// assignment leaves the target's owners as they are.
	TSharedFromThis(const TSharedFromThis&) {}
	TSharedFromThis& operator=(const TSharedFromThis&) { return *this; }
	~TSharedFromThis() = default;

	// AsShared returns the type that was given to TSharedFromThis; passing this from a class
	// derived from it gets that derived type back.
	template<typename OtherType>
	static TSharedRef<OtherType, Mode> SharedThis(OtherType* ThisPtr)
	{
		return StaticCastSharedRef<OtherType>(ThisPtr->AsShared());
	}

	template<typename OtherType>
	static TSharedRef<const OtherType, Mode> SharedThis(const OtherType* ThisPtr)
	{
		return StaticCastSharedRef<const OtherType>(ThisPtr->AsShared());
	}
};

// One allocation for the object and its counts.
template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe, typename... ArgTypes>
TSharedRef<ObjectType, Mode> MakeShared(ArgTypes&&... Args)
{
	// Since object and counts share one block, the destructor runs when the last owner goes, but
	// the memory stays until the last weak pointer is gone as well.
	return UE::Core::Private::FSharedAccess::Wrap<TSharedRef<ObjectType, Mode>>(std::make_shared<ObjectType>(Forward<ArgTypes>(Args)...));
}

// Hands a raw, newly allocated object to the shared pointer or reference it is assigned to.
template<typename ObjectType>
UE::Core::Private::TRawPtrProxy<ObjectType> MakeShareable(ObjectType* InObject)
{
	// The empty function tells MakeStd to use ordinary delete.
	return UE::Core::Private::TRawPtrProxy<ObjectType>{InObject, std::function<void(ObjectType*)>()};
}

template<typename ObjectType, typename DeleterType>
UE::Core::Private::TRawPtrProxy<ObjectType> MakeShareable(ObjectType* InObject, DeleterType&& Deleter)
{
	// std::function stores the deleter, so it must be copyable.
	return UE::Core::Private::TRawPtrProxy<ObjectType>{InObject, std::function<void(ObjectType*)>(Forward<DeleterType>(Deleter))};
}

// The cast is not checked at run time, so the caller must know the object really is a CastToType.
// The result shares the count with the input.
template<typename CastToType, typename CastFromType, ESPMode Mode>
TSharedRef<CastToType, Mode> StaticCastSharedRef(const TSharedRef<CastFromType, Mode>& InRef)
{
	using namespace UE::Core::Private;
	return FSharedAccess::Wrap<TSharedRef<CastToType, Mode>>(std::static_pointer_cast<CastToType>(FSharedAccess::Std(InRef)));
}

template<typename CastToType, typename CastFromType, ESPMode Mode>
TSharedPtr<CastToType, Mode> StaticCastSharedPtr(const TSharedPtr<CastFromType, Mode>& InPtr)
{
	using namespace UE::Core::Private;
	// A null input gives a null result.
	return FSharedAccess::Wrap<TSharedPtr<CastToType, Mode>>(std::static_pointer_cast<CastToType>(FSharedAccess::Std(InPtr)));
}

template<typename CastToType, typename CastFromType, ESPMode Mode>
TWeakPtr<CastToType, Mode> StaticCastWeakPtr(const TWeakPtr<CastFromType, Mode>& InPtr)
{
	// Pinning keeps the object alive during the cast. If it has already gone, the pinned pointer
	// is null and the result is an empty weak pointer.
	return TWeakPtr<CastToType, Mode>(StaticCastSharedPtr<CastToType>(InPtr.Pin()));
}

// Changes constness alone; writing through the result is valid if the object itself was not
// created const.
template<typename CastToType, typename CastFromType, ESPMode Mode>
TSharedRef<CastToType, Mode> ConstCastSharedRef(const TSharedRef<CastFromType, Mode>& InRef)
{
	using namespace UE::Core::Private;
	return FSharedAccess::Wrap<TSharedRef<CastToType, Mode>>(std::const_pointer_cast<CastToType>(FSharedAccess::Std(InRef)));
}

template<typename CastToType, typename CastFromType, ESPMode Mode>
TSharedPtr<CastToType, Mode> ConstCastSharedPtr(const TSharedPtr<CastFromType, Mode>& InPtr)
{
	using namespace UE::Core::Private;
	// Shares ownership with the input and passes null through.
	return FSharedAccess::Wrap<TSharedPtr<CastToType, Mode>>(std::const_pointer_cast<CastToType>(FSharedAccess::Std(InPtr)));
}

// These free forms deduce the type and mode from the argument and forward to the member of the
// same name.
template<typename ObjectType, ESPMode Mode>
TSharedPtr<ObjectType, Mode> ToSharedPtr(const TSharedRef<ObjectType, Mode>& Ref)
{
	return Ref.ToSharedPtr();
}

template<typename ObjectType, ESPMode Mode>
TWeakPtr<ObjectType, Mode> ToWeakPtr(const TSharedPtr<ObjectType, Mode>& Ptr)
{
	return Ptr.ToWeakPtr();
}

template<typename ObjectType, ESPMode Mode>
TWeakPtr<ObjectType, Mode> ToWeakPtr(const TSharedRef<ObjectType, Mode>& Ref)
{
	return Ref.ToWeakPtr();
}
