/*
 * Gives one owner to a heap object or array and destroys it when the owner goes away. The work is
 * done by a std::unique_ptr, around which the class adds checked access, address-based equality
 * and a matching hash. Moving hands over ownership and leaves the source null, and MakeUnique
 * pairs each allocation with the delete form that fits it.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <memory>
#include <type_traits>

template<typename T>
struct TDefaultDelete
{
	TDefaultDelete() = default;
	/* Lets the deleter follow when an owner of a derived class becomes an owner of its base.
	   Deletion then goes through T*, so the base needs a virtual destructor. */
	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TDefaultDelete(const TDefaultDelete<U>&)
	{
	}
	void operator()(T* Ptr) const { delete Ptr; }
};

template<typename T>
struct TDefaultDelete<T[]>
{
	void operator()(T* Ptr) const { delete[] Ptr; }
};

template<typename T, typename Deleter = TDefaultDelete<T>>
class TUniquePtr
{
	/* The converting moves read Ptr of another instantiation, which is a different class and would
	   otherwise be closed to them. */
	template<typename, typename>
	friend class TUniquePtr;

	using PointerType = std::remove_extent_t<T>;

public:
	TUniquePtr() = default;
	TUniquePtr(TYPE_OF_NULLPTR) {}
	explicit TUniquePtr(PointerType* InPtr)
		: Ptr(InPtr)
	{
	}
	TUniquePtr(PointerType* InPtr, Deleter InDeleter)
		: Ptr(InPtr, MoveTemp(InDeleter))
	{
	}
	TUniquePtr(TUniquePtr&&) noexcept = default;
	TUniquePtr& operator=(TUniquePtr&&) noexcept = default;

	template<typename U, typename OtherDeleter, typename = std::enable_if_t<!std::is_array_v<U> && std::is_convertible_v<U*, PointerType*>>>
	TUniquePtr(TUniquePtr<U, OtherDeleter>&& Other)
		: Ptr(MoveTemp(Other.Ptr))
	{
	}

	template<typename U, typename OtherDeleter, typename = std::enable_if_t<!std::is_array_v<U> && std::is_convertible_v<U*, PointerType*>>>
	TUniquePtr& operator=(TUniquePtr<U, OtherDeleter>&& Other)
	{
		Ptr = MoveTemp(Other.Ptr);
		return *this;
	}

	TUniquePtr& operator=(TYPE_OF_NULLPTR)
	{
		Ptr.reset();
		return *this;
	}

	bool IsValid() const { return Ptr != nullptr; }
	explicit operator bool() const { return Ptr != nullptr; }
	bool operator!() const { return Ptr == nullptr; }

	PointerType* Get() const { return Ptr.get(); }
	PointerType* operator->() const
	{
		check(Ptr);
		return Ptr.get();
	}
	/* Being a template on U lets this overload drop out for arrays, as operator[] does for single
	   objects. */
	template<typename U = T, typename = std::enable_if_t<!std::is_array_v<U>>>
	U& operator*() const
	{
		check(Ptr);
		return *Ptr;
	}
	template<typename U = T, typename = std::enable_if_t<std::is_array_v<U>>>
	PointerType& operator[](SIZE_T Index) const
	{
		/* The caller must ensure a non-null array and an index in range, as neither is tested
		   here. */
		return Ptr.get()[Index];
	}

	/* The deleter does not run, so the caller must take over the returned pointer. */
	[[nodiscard]] PointerType* Release() { return Ptr.release(); }
	void Reset(PointerType* InPtr = nullptr) { Ptr.reset(InPtr); }
	Deleter& GetDeleter() { return Ptr.get_deleter(); }

	friend bool operator==(const TUniquePtr& Lhs, const TUniquePtr& Rhs) { return Lhs.Get() == Rhs.Get(); }
	friend bool operator==(const TUniquePtr& Lhs, TYPE_OF_NULLPTR) { return !Lhs.IsValid(); }
	friend uint32 GetTypeHash(const TUniquePtr& Value) { return PointerHash(Value.Get()); }

private:
	std::unique_ptr<T, Deleter> Ptr;
};

template<typename T, typename... ArgTypes>
std::enable_if_t<!std::is_array_v<T>, TUniquePtr<T>> MakeUnique(ArgTypes&&... Args)
{
	return TUniquePtr<T>(new T(Forward<ArgTypes>(Args)...));
}

/* The trailing parentheses below value-initialize the elements, so integers start at zero. A
   fixed-size array type such as int[3] matches neither overload. */
template<typename T>
std::enable_if_t<std::is_unbounded_array_v<T>, TUniquePtr<T>> MakeUnique(SIZE_T Size)
{
	return TUniquePtr<T>(new std::remove_extent_t<T>[Size]());
}
