#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

class UObject;

COREUOBJECT_API DECLARE_LOG_CATEGORY_EXTERN(LogDelegates, Log, All);

namespace UE::CoreUObject::Private
{
	// Whether the object's class has a function of that name.
	COREUOBJECT_API bool ObjectHasFunction(const UObject* Object, FName FunctionName);
	// Runs the named function on the object through reflection; false when it has no such function.
	COREUOBJECT_API bool ProcessEventByName(UObject* Object, FName FunctionName, void* Parameters);
}

// A binding of a dynamic delegate: an object, held weakly, and the name of a function on it.
template<typename TWeakPtr = FWeakObjectPtr>
class TScriptDelegate
{
public:
	TScriptDelegate() = default;

	void BindUFunction(UObject* InObject, const FName& InFunctionName)
	{
		Object = InObject;
		FunctionName = InFunctionName;
	}
	void Unbind()
	{
		Object.Reset();
		FunctionName = NAME_None;
	}
	void Clear() { Unbind(); }

	// The object still exists and has the function.
	bool IsBound() const
	{
		UObject* Target = Object.Get();
		return Target && !FunctionName.IsNone() && UE::CoreUObject::Private::ObjectHasFunction(Target, FunctionName);
	}
	bool IsBoundToObject(const void* InUserObject) const { return InUserObject && InUserObject == Object.Get(); }
	bool IsBoundToObjectEvenIfUnreachable(const void* InUserObject) const { return InUserObject && InUserObject == Object.GetEvenIfUnreachable(); }
	// Names no function, or its object is gone.
	bool IsCompactable() const { return FunctionName.IsNone() || !Object.Get(true); }

	UObject* GetUObject() const { return Object.Get(); }
	UObject* GetUObjectEvenIfUnreachable() const { return Object.GetEvenIfUnreachable(); }
	FName GetFunctionName() const { return FunctionName; }

	// Calls the function with a parameter record; an unbound delegate does nothing.
	template<class UObjectTemplate>
	void ProcessDelegate(void* Parameters) const
	{
		UObject* Target = Object.Get();
		if (!Target || FunctionName.IsNone() || !UE::CoreUObject::Private::ProcessEventByName(Target, FunctionName, Parameters))
		{
			UE_LOG(LogDelegates, Warning, TEXT("A dynamic delegate bound to %s was called without a target"), *FunctionName.ToString());
		}
	}

	FString ToString() const;

	bool operator==(const TScriptDelegate& Other) const { return Object == Other.Object && FunctionName == Other.FunctionName; }
	bool operator!=(const TScriptDelegate& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const TScriptDelegate& Delegate) { return HashCombineFast(GetTypeHash(Delegate.Object), GetTypeHash(Delegate.FunctionName)); }

protected:
	TWeakPtr Object;
	FName FunctionName;
};

// The invocation list of a dynamic multicast delegate. Entries whose object is gone stay in the
// list (they count for IsBound) until the next addition or removal drops them, and are skipped
// when broadcasting.
template<typename TWeakPtr = FWeakObjectPtr>
class TMulticastScriptDelegate
{
public:
	using FDelegate = TScriptDelegate<TWeakPtr>;

	TMulticastScriptDelegate() = default;

	// Holds at least one entry, whatever its state.
	bool IsBound() const { return InvocationList.Num() > 0; }
	bool Contains(const FDelegate& InDelegate) const { return InvocationList.Contains(InDelegate); }
	bool Contains(const UObject* InObject, FName InFunctionName) const
	{
		for (const FDelegate& Entry : InvocationList)
		{
			if (Entry.GetFunctionName() == InFunctionName && Entry.IsBoundToObjectEvenIfUnreachable(InObject))
			{
				return true;
			}
		}
		return false;
	}

	// Appends without a duplicate test.
	void Add(const FDelegate& InDelegate)
	{
		CompactInvocationList();
		InvocationList.Add(InDelegate);
	}
	void AddUnique(const FDelegate& InDelegate)
	{
		CompactInvocationList();
		if (!InvocationList.Contains(InDelegate))
		{
			InvocationList.Add(InDelegate);
		}
	}
	void Remove(const FDelegate& InDelegate)
	{
		InvocationList.Remove(InDelegate);
		CompactInvocationList();
	}
	void Remove(const UObject* InObject, FName InFunctionName)
	{
		InvocationList.RemoveAll([InObject, InFunctionName](const FDelegate& Entry) { return Entry.GetFunctionName() == InFunctionName && Entry.IsBoundToObjectEvenIfUnreachable(InObject); });
		CompactInvocationList();
	}
	// Drops every binding of the object, and every stale one.
	void RemoveAll(const void* Object)
	{
		InvocationList.RemoveAll([Object](const FDelegate& Entry) { return Entry.IsBoundToObjectEvenIfUnreachable(Object); });
		CompactInvocationList();
	}
	void Clear() { InvocationList.Empty(); }

	TArray<UObject*> GetAllObjects() const
	{
		TArray<UObject*> Objects;
		for (const FDelegate& Entry : InvocationList)
		{
			if (UObject* Target = Entry.GetUObject())
			{
				Objects.Add(Target);
			}
		}
		return Objects;
	}
	const TArray<FDelegate>& GetInvocationList() const { return InvocationList; }

	// Calls every bound function that still exists, in the order of binding. The list is copied
	// first, so bindings made or removed by the calls take effect afterwards.
	template<class UObjectTemplate>
	void ProcessMulticastDelegate(void* Parameters) const
	{
		const TArray<FDelegate> Copy = InvocationList;
		for (const FDelegate& Entry : Copy)
		{
			UObject* Target = Entry.GetUObject();
			if (Target && !Entry.GetFunctionName().IsNone())
			{
				UE::CoreUObject::Private::ProcessEventByName(Target, Entry.GetFunctionName(), Parameters);
			}
		}
	}

	FString ToString() const;

	bool operator==(const TMulticastScriptDelegate& Other) const { return InvocationList == Other.InvocationList; }

protected:
	void CompactInvocationList() const
	{
		InvocationList.RemoveAll([](const FDelegate& Entry) { return Entry.IsCompactable(); });
	}

	mutable TArray<FDelegate> InvocationList;
};

using FScriptDelegate = TScriptDelegate<FWeakObjectPtr>;
using FMulticastScriptDelegate = TMulticastScriptDelegate<FWeakObjectPtr>;

template<typename TWeakPtr>
FString TScriptDelegate<TWeakPtr>::ToString() const
{
	UObject* Target = Object.Get();
	return Target ? FunctionName.ToString() : FString(TEXT("<unbound>"));
}

template<typename TWeakPtr>
FString TMulticastScriptDelegate<TWeakPtr>::ToString() const
{
	TArray<FString> Parts;
	for (const FDelegate& Entry : InvocationList)
	{
		Parts.Add(Entry.ToString());
	}
	return FString(TEXT("[")) + FString::Join(Parts, TEXT(", ")) + TEXT("]");
}
