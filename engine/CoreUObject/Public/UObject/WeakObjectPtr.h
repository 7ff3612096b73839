#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include <functional>
#include <type_traits>

class UObject;

// A reference that does not keep its object alive: the object's slot in the global object array
// and the slot's serial number at the time, so it reads null once the object is gone or the slot
// holds another object.
struct COREUOBJECT_API FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(TYPE_OF_NULLPTR) {}
	FWeakObjectPtr(const UObject* Object) { *this = Object; }
	template<typename T>
	FWeakObjectPtr(TObjectPtr<T> Object)
	{
		*this = (const UObject*)Object.Get();
	}

	void operator=(const UObject* Object);
	template<typename T>
	void operator=(TObjectPtr<T> Object)
	{
		*this = (const UObject*)Object.Get();
	}

	// Null when the object is gone; garbage objects read null unless asked for.
	UObject* Get(bool bEvenIfGarbage) const;
	UObject* Get() const { return Get(false); }
	UObject* GetEvenIfUnreachable() const;
	bool IsValid(bool bEvenIfGarbage = false, bool bThreadsafeTest = false) const { return Get(bEvenIfGarbage) != nullptr; }
	// Once pointed at an object that is no longer there.
	bool IsStale(bool bIncludingGarbage = true, bool bThreadsafeTest = false) const;
	bool IsExplicitlyNull() const { return ObjectIndex == INDEX_NONE; }
	void Reset()
	{
		ObjectIndex = INDEX_NONE;
		ObjectSerialNumber = 0;
	}

	bool HasSameIndexAndSerialNumber(const FWeakObjectPtr& Other) const { return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber; }
	bool operator==(const FWeakObjectPtr& Other) const;
	bool operator!=(const FWeakObjectPtr& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FWeakObjectPtr& Ptr) { return HashCombineFast(GetTypeHash(Ptr.ObjectIndex), GetTypeHash(Ptr.ObjectSerialNumber)); }

private:
	int32 ObjectIndex = INDEX_NONE;
	int32 ObjectSerialNumber = 0;
};

template<class T, class TWeakObjectPtrBase = FWeakObjectPtr>
struct TWeakObjectPtr
{
	using ElementType = T;

	TWeakObjectPtr() = default;
	TWeakObjectPtr(TYPE_OF_NULLPTR) {}
	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr(U* Object)
		: WeakPtr((const UObject*)Object)
	{
	}
	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr(const TObjectPtr<U>& Object)
		: WeakPtr((const UObject*)Object.Get())
	{
	}
	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr(const TWeakObjectPtr<U>& Other)
		: WeakPtr(Other.GetWeakPtr())
	{
	}

	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr& operator=(U* Object)
	{
		WeakPtr = (const UObject*)Object;
		return *this;
	}
	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr& operator=(const TObjectPtr<U>& Object)
	{
		WeakPtr = (const UObject*)Object.Get();
		return *this;
	}

	T* Get(bool bEvenIfGarbage) const { return (T*)WeakPtr.Get(bEvenIfGarbage); }
	T* Get() const { return (T*)WeakPtr.Get(); }
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }
	explicit operator bool() const { return Get() != nullptr; }
	bool IsValid(bool bEvenIfGarbage = false, bool bThreadsafeTest = false) const { return WeakPtr.IsValid(bEvenIfGarbage); }
	bool IsStale(bool bIncludingGarbage = true, bool bThreadsafeTest = false) const { return WeakPtr.IsStale(bIncludingGarbage); }
	bool IsExplicitlyNull() const { return WeakPtr.IsExplicitlyNull(); }
	void Reset() { WeakPtr.Reset(); }
	const FWeakObjectPtr& GetWeakPtr() const { return WeakPtr; }
	bool HasSameIndexAndSerialNumber(const TWeakObjectPtr& Other) const { return WeakPtr.HasSameIndexAndSerialNumber(Other.WeakPtr); }

	bool operator==(const TWeakObjectPtr& Other) const { return WeakPtr == Other.WeakPtr; }
	bool operator!=(const TWeakObjectPtr& Other) const { return WeakPtr != Other.WeakPtr; }
	template<typename U>
	bool operator==(const U* Other) const { return Get() == Other; }
	template<typename U>
	bool operator!=(const U* Other) const { return Get() != Other; }
	bool operator==(TYPE_OF_NULLPTR) const { return Get() == nullptr; }
	bool operator!=(TYPE_OF_NULLPTR) const { return Get() != nullptr; }

	friend uint32 GetTypeHash(const TWeakObjectPtr& Ptr) { return GetTypeHash(Ptr.WeakPtr); }

private:
	TWeakObjectPtrBase WeakPtr;
};

template<typename T>
TWeakObjectPtr<T> MakeWeakObjectPtr(T* Object)
{
	return TWeakObjectPtr<T>(Object);
}

// The liveness test that native delegates bound to an object ask before they run (found by
// argument-dependent lookup): true while the object exists and is not garbage.
inline std::function<bool()> MakeDelegateWeakCheck(const UObject* Object)
{
	return [Weak = FWeakObjectPtr(Object)]() { return Weak.IsValid(); };
}
