/*
 * Refers to objects by path, so a reference can be held before its object is in memory or after it
 * is gone. FSoftObjectPtr pairs the path, which is the identity used for equality and hashing,
 * with a weak pointer that only serves lookup. The two templates each wrap one FSoftObjectPtr and
 * add a class check when the reference is read, not when it is stored. Validity tests go through
 * Get, while null tests look at the path alone.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/WeakObjectPtr.h"

class UClass;

namespace UE::CoreUObject::Private
{
	// TSoftObjectPtr::Get passes its lookup result straight in, so this has to accept a null
	// Object.
	COREUOBJECT_API bool ObjectIsA(const UObject* Object, const UClass* Class);
	// The object when it is a class derived from BaseClass.
	COREUOBJECT_API UClass* AsClassDerivedFrom(UObject* Object, const UClass* BaseClass);
}

// A soft reference: the path, plus a weak pointer to the object once it has been found.
struct COREUOBJECT_API FSoftObjectPtr
{
	FSoftObjectPtr() = default;
	FSoftObjectPtr(TYPE_OF_NULLPTR) {}
	explicit FSoftObjectPtr(const FSoftObjectPath& Path)
		: ObjectPath(Path)
	{
	}
	explicit FSoftObjectPtr(const UObject* Object) { *this = Object; }

	FSoftObjectPtr& operator=(const UObject* Object);
	FSoftObjectPtr& operator=(const FSoftObjectPath& Path);
	FSoftObjectPtr& operator=(TYPE_OF_NULLPTR)
	{
		Reset();
		return *this;
	}

	UObject* Get() const;
	// Does no more than Get, so the result can still be null for a path that is not null.
	UObject* LoadSynchronous() const { return Get(); }
	const FSoftObjectPath& ToSoftObjectPath() const { return ObjectPath; }
	const FSoftObjectPath& GetUniqueID() const { return ObjectPath; }
	FString ToString() const { return ObjectPath.ToString(); }
	bool IsNull() const { return ObjectPath.IsNull(); }
	bool IsValid() const { return Get() != nullptr; }
	// Has a path whose object is not in memory.
	bool IsPending() const { return !IsNull() && !IsValid(); }
	// Asks only the weak pointer and does not look up the path, unlike IsValid and IsPending.
	bool IsStale() const { return WeakPtr.IsStale(); }
	void Reset()
	{
		// Both halves are cleared together; otherwise IsStale would go on answering for the old
		// object.
		ObjectPath.Reset();
		WeakPtr.Reset();
	}

	bool operator==(const FSoftObjectPtr& Other) const { return ObjectPath == Other.ObjectPath; }
	bool operator!=(const FSoftObjectPtr& Other) const { return !(*this == Other); }
	// The path's hash covers package and asset but not the subobject part: "/Game/Map.Map:A" and
	// "/Game/Map.Map:B" are unequal yet share a hash.
	friend uint32 GetTypeHash(const FSoftObjectPtr& Ptr) { return GetTypeHash(Ptr.ObjectPath); }

private:
	FSoftObjectPath ObjectPath;
	// Mutable so that a const lookup can update it. Comparison leaves it out, so two references
	// with the same path are equal whether or not either has been resolved.
	mutable FWeakObjectPtr WeakPtr;
};

template<class T = UObject>
struct TSoftObjectPtr
{
	using ElementType = T;

	TSoftObjectPtr() = default;
	TSoftObjectPtr(TYPE_OF_NULLPTR) {}
	TSoftObjectPtr(const FSoftObjectPath& Path)
		: SoftObjectPtr(Path)
	{
	}
	// Accepts a U* only where it converts implicitly to T*, so an unrelated class fails to
	// compile. A path carries no such check and is tested in Get.
	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TSoftObjectPtr(U* Object)
		: SoftObjectPtr((const UObject*)Object)
	{
	}
	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TSoftObjectPtr(const TObjectPtr<U>& Object)
		: SoftObjectPtr((const UObject*)Object.Get())
	{
	}

	template<typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TSoftObjectPtr& operator=(U* Object)
	{
		SoftObjectPtr = (const UObject*)Object;
		return *this;
	}
	TSoftObjectPtr& operator=(const FSoftObjectPath& Path)
	{
		SoftObjectPtr = Path;
		return *this;
	}
	TSoftObjectPtr& operator=(TYPE_OF_NULLPTR)
	{
		SoftObjectPtr.Reset();
		return *this;
	}

	// The object when it is in memory and of the right class.
	T* Get() const
	{
		UObject* Object = SoftObjectPtr.Get();
		return UE::CoreUObject::Private::ObjectIsA(Object, T::StaticClass()) ? (T*)Object : nullptr;
	}
	// Null when nothing of class T is found, so test first. Each use repeats the lookup and the
	// class check; keep the result of Get for several accesses.
	T* operator->() const { return Get(); }
	T* LoadSynchronous() const { return Get(); }
	bool IsValid() const { return Get() != nullptr; }
	bool IsNull() const { return SoftObjectPtr.IsNull(); }
	// Also true when the path finds an object that is not a T, because IsValid uses the typed Get.
	bool IsPending() const { return !IsNull() && !IsValid(); }
	bool IsStale() const { return SoftObjectPtr.IsStale(); }
	void Reset() { SoftObjectPtr.Reset(); }
	explicit operator bool() const { return IsValid(); }

	const FSoftObjectPath& ToSoftObjectPath() const { return SoftObjectPtr.ToSoftObjectPath(); }
	const FSoftObjectPath& GetUniqueID() const { return SoftObjectPtr.GetUniqueID(); }
	FString ToString() const { return SoftObjectPtr.ToString(); }
	FString GetAssetName() const { return ToSoftObjectPath().GetAssetName(); }
	FString GetLongPackageName() const { return ToSoftObjectPath().GetLongPackageName(); }

	bool operator==(const TSoftObjectPtr& Other) const { return SoftObjectPtr == Other.SoftObjectPtr; }
	bool operator!=(const TSoftObjectPtr& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const TSoftObjectPtr& Ptr) { return GetTypeHash(Ptr.SoftObjectPtr); }

private:
	FSoftObjectPtr SoftObjectPtr;
};

template<class T = UObject>
struct TSoftClassPtr
{
	TSoftClassPtr() = default;
	TSoftClassPtr(TYPE_OF_NULLPTR) {}
	TSoftClassPtr(const FSoftObjectPath& Path)
		: SoftObjectPtr(Path)
	{
	}
	TSoftClassPtr(const UClass* Class)
		: SoftObjectPtr((const UObject*)Class)
	{
	}

	// Any class is accepted here; one that does not derive from T is kept by path, but Get will
	// not return it.
	TSoftClassPtr& operator=(const UClass* Class)
	{
		SoftObjectPtr = (const UObject*)Class;
		return *this;
	}

	// The class when it is in memory and derives from T.
	UClass* Get() const;
	UClass* LoadSynchronous() const { return Get(); }
	bool IsValid() const { return Get() != nullptr; }
	bool IsNull() const { return SoftObjectPtr.IsNull(); }
	bool IsPending() const { return !IsNull() && !IsValid(); }
	void Reset() { SoftObjectPtr.Reset(); }
	explicit operator bool() const { return IsValid(); }
	const FSoftObjectPath& ToSoftObjectPath() const { return SoftObjectPtr.ToSoftObjectPath(); }
	FString ToString() const { return SoftObjectPtr.ToString(); }

	bool operator==(const TSoftClassPtr& Other) const { return SoftObjectPtr == Other.SoftObjectPtr; }
	bool operator!=(const TSoftClassPtr& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const TSoftClassPtr& Ptr) { return GetTypeHash(Ptr.SoftObjectPtr); }

private:
	FSoftObjectPtr SoftObjectPtr;
};

template<class T>
UClass* TSoftClassPtr<T>::Get() const
{
	return UE::CoreUObject::Private::AsClassDerivedFrom(SoftObjectPtr.Get(), T::StaticClass());
}

// The parameter readers pass a local's address on as void*, so a member added to TSoftObjectPtr
// would go unnoticed there. This stops the build if the size changes.
static_assert(sizeof(TSoftObjectPtr<UObject>) == sizeof(FSoftObjectPtr), "TSoftObjectPtr must have the layout of FSoftObjectPtr");
