/*
 * Wraps one raw object pointer so that it can be assigned, compared, hashed and dereferenced like
 * the pointer itself. Construction and assignment just store the address: no ownership is taken
 * and no reference is counted. Reading goes through Get or the implicit conversion, and ToRawPtr
 * lets generic code treat wrapped and raw pointers alike.
 */
#pragma once

#include "CoreMinimal.h"

#include <type_traits>

class UObject;

// A reference to an object held by a reflected property. It has exactly the layout of a plain
// pointer, which is how the engine reads and writes it.
template<typename T>
class TObjectPtr
{
public:
	using ElementType = T;

	TObjectPtr() = default;
	TObjectPtr(TYPE_OF_NULLPTR) {}
	TObjectPtr(const TObjectPtr&) = default;
	TObjectPtr& operator=(const TObjectPtr&) = default;

	// Takes part in overload resolution only if U* converts implicitly to T*, so derived to base
	// is accepted and base to derived is not.
	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TObjectPtr(U* InObject)
		: Object(InObject)
	{
	}
	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TObjectPtr(const TObjectPtr<U>& Other)
		: Object(Other.Get())
	{
	}
	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TObjectPtr& operator=(U* InObject)
	{
		Object = InObject;
		return *this;
	}
	TObjectPtr& operator=(TYPE_OF_NULLPTR)
	{
		Object = nullptr;
		return *this;
	}

	T* Get() const { return Object; }
	operator T*() const { return Object; }
	T* operator->() const { return Object; }
	T& operator*() const { return *Object; }
	explicit operator bool() const { return Object != nullptr; }

	bool operator==(const TObjectPtr& Other) const { return Object == Other.Object; }
	bool operator!=(const TObjectPtr& Other) const { return Object != Other.Object; }
	template<typename U>
	bool operator==(U* Other) const { return Object == Other; }
	template<typename U>
	bool operator!=(U* Other) const { return Object != Other; }
	bool operator==(TYPE_OF_NULLPTR) const { return Object == nullptr; }
	bool operator!=(TYPE_OF_NULLPTR) const { return Object != nullptr; }

	// Hashes the address, not the object's contents, which agrees with operator== comparing
	// addresses.
	friend uint32 GetTypeHash(const TObjectPtr& Ptr) { return GetTypeHash(static_cast<const void*>(Ptr.Object)); }

private:
	T* Object = nullptr;
};

template<typename T, typename U>
bool operator==(U* Left, const TObjectPtr<T>& Right)
{
	return Right == Left;
}

template<typename T, typename U>
bool operator!=(U* Left, const TObjectPtr<T>& Right)
{
	return Right != Left;
}

template<typename T>
T* ToRawPtr(const TObjectPtr<T>& Ptr)
{
	return Ptr.Get();
}

template<typename T>
T* ToRawPtr(T* Ptr)
{
	return Ptr;
}

// The cast checks nothing at run time, so the caller must already know that Object is null or a T.
template<typename T>
TObjectPtr<T> MakeObjectPtrUnsafe(UObject* Object)
{
	return TObjectPtr<T>((T*)Object);
}

static_assert(sizeof(TObjectPtr<UObject>) == sizeof(UObject*), "TObjectPtr must have the layout of a plain pointer");
