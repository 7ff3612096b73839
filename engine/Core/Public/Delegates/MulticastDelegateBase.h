/*
 * Keeps a list of shared binding instances and calls them in turn. New bindings pass through one
 * Add, which appends the instance and answers its handle; removal by handle or by object only
 * empties slots. Empty slots and bindings whose object has died are erased when no broadcast is
 * running, so callbacks may add or remove bindings without upsetting the loop. A null slot is
 * therefore a normal state that readers must test for.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Delegates/DelegateSignatureImpl.h"
#include "Delegates/IDelegateInstance.h"

// A list of bindings, all called by Broadcast. As in the engine, Broadcast calls the bindings
// from the most recently added to the first; a binding removed during a broadcast is not called
// afterwards, and one added during a broadcast is first called by the next broadcast.
template<typename... ParamTypes, typename UserPolicy>
class TMulticastDelegate<void(ParamTypes...), UserPolicy>
{
public:
	using FDelegate = TDelegate<void(ParamTypes...), UserPolicy>;

	TMulticastDelegate() = default;
	TMulticastDelegate(const TMulticastDelegate& Other)
		: InvocationList(Other.InvocationList)
	{
		// The copy shares the instances, so a handle obtained from Other also removes the binding
		// here. Its own depth starts at zero, so it can compact even while Other broadcasts.
		CompactNow();
	}
	TMulticastDelegate& operator=(const TMulticastDelegate& Other)
	{
		if (this != &Other)
		{
			// Replacing the list would pull it from under the loop in Broadcast.
			checkf(BroadcastDepth == 0, TEXT("Assigning to a multicast delegate while it broadcasts"));
			InvocationList = Other.InvocationList;
			CompactNow();
		}
		return *this;
	}

	FDelegateHandle Add(const FDelegate& InNewDelegate)
	{
		if (!InNewDelegate.Instance)
		{
			return FDelegateHandle();
		}
		InvocationList.Add(InNewDelegate.Instance);
		return InNewDelegate.GetHandle();
	}

	FDelegateHandle Add(FDelegate&& InNewDelegate) { return Add(static_cast<const FDelegate&>(InNewDelegate)); }

	// Compares handles, not targets: a copy of a delegate already in the list is not added again
	// and gets the existing handle.
	FDelegateHandle AddUnique(const FDelegate& InNewDelegate)
	{
		for (const auto& Instance : InvocationList)
		{
			if (Instance && Instance->GetHandle() == InNewDelegate.GetHandle())
			{
				return Instance->GetHandle();
			}
		}
		return Add(InNewDelegate);
	}

	template<typename FunctorType, typename... VarTypes>
	FDelegateHandle AddLambda(FunctorType&& Functor, VarTypes&&... Vars)
	{
		return Add(FDelegate::CreateLambda(Forward<FunctorType>(Functor), Forward<VarTypes>(Vars)...));
	}

	// Function takes the broadcast parameters first, then the bound values. The decay lets an
	// int32 variable, deduced as int32&, match a plain int32 parameter.
	template<typename... VarTypes>
	FDelegateHandle AddStatic(void (*Function)(ParamTypes..., std::decay_t<VarTypes>...), VarTypes&&... Vars)
	{
		return Add(FDelegate::CreateStatic(Function, Forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename MethodType, typename... VarTypes>
	FDelegateHandle AddRaw(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		return Add(FDelegate::CreateRaw(InUserObject, InFunc, Forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes>
	FDelegateHandle AddSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, MethodType InFunc, VarTypes&&... Vars)
	{
		return Add(FDelegate::CreateSP(InUserObjectRef, InFunc, Forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename MethodType, typename... VarTypes>
	FDelegateHandle AddSP(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		return Add(FDelegate::CreateSP(InUserObject, InFunc, Forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, ESPMode Mode, typename FunctorType, typename... VarTypes>
	FDelegateHandle AddSPLambda(const TSharedRef<UserClass, Mode>& InUserObjectRef, FunctorType&& Functor, VarTypes&&... Vars)
	{
		return Add(FDelegate::CreateSPLambda(InUserObjectRef, Forward<FunctorType>(Functor), Forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename MethodType, typename... VarTypes>
	FDelegateHandle AddUObject(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		return Add(FDelegate::CreateUObject(InUserObject, InFunc, Forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename FunctorType, typename... VarTypes>
	FDelegateHandle AddWeakLambda(UserClass* InUserObject, FunctorType&& Functor, VarTypes&&... Vars)
	{
		return Add(FDelegate::CreateWeakLambda(InUserObject, Forward<FunctorType>(Functor), Forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename MethodType, typename... VarTypes>
	FDelegateHandle AddThreadSafeSP(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		return AddSP(InUserObject, InFunc, Forward<VarTypes>(Vars)...);
	}

	// Removes the first match only: when the same delegate was added twice, both entries share one
	// handle and the second stays.
	bool Remove(FDelegateHandle Handle)
	{
		if (!Handle.IsValid())
		{
			return false;
		}
		for (auto& Instance : InvocationList)
		{
			if (Instance && Instance->GetHandle() == Handle)
			{
				Instance.reset();
				// Compaction can shift the array this loop walks, so the loop must end here.
				CompactIfIdle();
				return true;
			}
		}
		return false;
	}

	int32 RemoveAll(const void* InUserObject)
	{
		int32 NumRemoved = 0;
		for (auto& Instance : InvocationList)
		{
			if (Instance && Instance->HasSameObject(InUserObject))
			{
				Instance.reset();
				++NumRemoved;
			}
		}
		CompactIfIdle();
		return NumRemoved;
	}

	// Empties the slots but keeps the list's length, so the index of a running broadcast stays in
	// range.
	void Clear()
	{
		for (auto& Instance : InvocationList)
		{
			Instance.reset();
		}
		CompactIfIdle();
	}

	bool IsBound() const
	{
		for (const auto& Instance : InvocationList)
		{
			if (Instance && Instance->IsSafeToExecute())
			{
				return true;
			}
		}
		return false;
	}

	bool IsBoundToObject(const void* InUserObject) const
	{
		for (const auto& Instance : InvocationList)
		{
			if (Instance && Instance->HasSameObject(InUserObject))
			{
				return true;
			}
		}
		return false;
	}

	// Counting down from the last index leaves out bindings appended meanwhile. With A, B and C
	// listed, C runs first at index 2; if it removes A, slot 0 is null when reached and is
	// skipped, and the list shrinks to B and C at the end.
	void Broadcast(ParamTypes... Params) const
	{
		++BroadcastDepth;
		bool bNeedsCompaction = false;
		for (int32 Index = InvocationList.Num() - 1; Index >= 0; --Index)
		{
			// Take a reference: the call may remove this very binding.
			const std::shared_ptr<const FInstance> Instance = InvocationList[Index];
			if (!Instance)
			{
				bNeedsCompaction = true;
				continue;
			}
			if (!Instance->IsSafeToExecute())
			{
				bNeedsCompaction = true;
				continue;
			}
			// Passed as lvalues, not forwarded, since the next binding needs the same values.
			Instance->Execute(Params...);
		}
		--BroadcastDepth;
		if (bNeedsCompaction)
		{
			CompactIfIdle();
		}
	}

private:
	using FInstance = UE::Delegates::Private::TDelegateInstance<void, ParamTypes...>;

	mutable TArray<std::shared_ptr<const FInstance>> InvocationList;
	// Counts nested broadcasts, since a binding may broadcast again; the list is compacted only at
	// zero. Neither field is locked, so use from several threads needs locking outside.
	mutable int32 BroadcastDepth = 0;

	void CompactIfIdle() const
	{
		if (BroadcastDepth == 0)
		{
			CompactNow();
		}
	}

	void CompactNow() const
	{
		InvocationList.RemoveAll([](const std::shared_ptr<const FInstance>& Instance) { return !Instance || Instance->IsCompactable(); });
	}
};
