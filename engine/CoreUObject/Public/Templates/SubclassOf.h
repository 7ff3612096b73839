/*
 * Carries a class pointer with a base type attached, testing the base on reading instead of on
 * storing. The conversions, the operators and GetDefaultObject go through Get, so they share its
 * null answer for an unsuitable class.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"

#include <type_traits>

class UClass;
class UObject;

// A free function, because UClass is only declared here and calling its members would need the
// full Class.h.
COREUOBJECT_API bool ClassIsChildOf(const UClass* TestClass, const UClass* ParentClass);
namespace UE::CoreUObject::Private
{
	COREUOBJECT_API UObject* GetClassDefaultObject(UClass* Class);
}

// A class that is T or derives from it. It holds the class as given and answers null for a class
// that is not a T.
template<class T>
class TSubclassOf
{
public:
	using ElementType = T;

	TSubclassOf() = default;
	TSubclassOf(TYPE_OF_NULLPTR) {}
	TSubclassOf(UClass* From)
		: Class(From)
	{
	}
	// Compiles only when U* converts to T*. From.Get() has already filtered, so a class that is
	// not a U arrives as null.
	template<class U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TSubclassOf(const TSubclassOf<U>& From)
		: Class(From.Get())
	{
	}

	TSubclassOf& operator=(UClass* From)
	{
		Class = From;
		return *this;
	}
	template<class U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TSubclassOf& operator=(const TSubclassOf<U>& From)
	{
		Class = From.Get();
		return *this;
	}

	UClass* Get() const
	{
		UClass* Result = Class.Get();
		return Result && ClassIsChildOf(Result, T::StaticClass()) ? Result : nullptr;
	}
	UClass* operator*() const { return Get(); }
	UClass* operator->() const { return Get(); }
	operator UClass*() const { return Get(); }
	explicit operator bool() const { return Get() != nullptr; }

	T* GetDefaultObject() const
	{
		UClass* Result = Get();
		return Result ? static_cast<T*>(UE::CoreUObject::Private::GetClassDefaultObject(Result)) : nullptr;
	}

	// Hashes the stored pointer directly, without the base test that Get makes.
	friend uint32 GetTypeHash(const TSubclassOf& Subclass) { return GetTypeHash(Subclass.Class); }

private:
	TObjectPtr<UClass> Class;
};

static_assert(sizeof(TSubclassOf<UObject>) == sizeof(UClass*), "TSubclassOf must have the layout of a plain pointer");
