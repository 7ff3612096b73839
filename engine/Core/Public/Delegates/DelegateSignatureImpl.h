/*
 * Implements single-cast delegates, which store a call now and run it later. The Bind functions
 * turn a functor, function or method and its payload into one std::function by way of WithPayload,
 * and the private Bind stores that in a new TDelegateInstance with an object address and a
 * liveness test. The Create functions do the same on a fresh delegate and return it. Execution
 * first asks the liveness test through IsBound, then calls the stored function. Copies of a
 * delegate share one instance, and rebinding replaces the pointer to it instead of changing it.
 */
#pragma once

#include "CoreTypes.h"
#include "Delegates/IDelegateInstance.h"
#include "Misc/AssertionMacros.h"
#include "Templates/SharedPointer.h"
#include "Templates/Tuple.h"
#include "Templates/UnrealTemplate.h"

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

// Empty type that fills the second template parameter when a declaration names only a signature.
struct FDefaultDelegateUserPolicy
{
};

// The default policy is given here, so the specialization below for function types must not repeat
// it. That specialization holds the code.
template<typename DelegateSignature, typename UserPolicy = FDefaultDelegateUserPolicy>
class TDelegate;

// Declared ahead of its definition so that TDelegate can name it as a friend. The definition must
// not repeat the default argument.
template<typename DelegateSignature, typename UserPolicy = FDefaultDelegateUserPolicy>
class TMulticastDelegate;

namespace UE::Delegates::Private
{
	// One binding: the call, the object it belongs to, the liveness test and the handle. The
	// handle is generated on construction, so binding the same function twice gives two different
	// handles.
	template<typename RetValType, typename... ParamTypes>
	class TDelegateInstance : public IDelegateInstance
	{
	public:
		using FCallable = std::function<RetValType(ParamTypes...)>;

		TDelegateInstance(FCallable&& InCallable, const void* InObject, std::function<bool()>&& InIsAlive)
			: Callable(MoveTemp(InCallable)), Object(InObject), IsAlive(MoveTemp(InIsAlive)), Handle(FDelegateHandle::GenerateNewHandle)
		{
		}

		FDelegateHandle GetHandle() const override { return Handle; }
		const void* GetObjectForTimerManager() const override { return Object; }
		// Bindings without an object match nothing, not even a null argument. The comparison is by
		// address alone.
		bool HasSameObject(const void* UserObject) const override { return Object != nullptr && Object == UserObject; }
		// An empty test means there is no object to watch, as with lambdas, static functions and
		// raw pointers, and the binding then counts as runnable.
		bool IsSafeToExecute() const override { return !IsAlive || IsAlive(); }

		// Forward moves parameters declared by value and passes lvalue references on as
		// references.
		RetValType Execute(ParamTypes... Params) const { return Callable(Forward<ParamTypes>(Params)...); }

	private:
		FCallable Callable;
		// Used for comparison and lookup only. It is not dereferenced here, so it may outlast the
		// object.
		const void* Object;
		std::function<bool()> IsAlive;
		FDelegateHandle Handle;
	};

}

// A single-cast delegate. Bindings are immutable and shared between copies; a payload given at
// binding time is passed after the call's own arguments.
template<typename InRetValType, typename... ParamTypes, typename UserPolicy>
class TDelegate<InRetValType(ParamTypes...), UserPolicy>
{
	using FInstance = UE::Delegates::Private::TDelegateInstance<InRetValType, ParamTypes...>;

	// Gives the multicast class access to Instance and the private binding helpers.
	template<typename, typename>
	friend class TMulticastDelegate;

public:
	using RetValType = InRetValType;
	using TFuncType = InRetValType(ParamTypes...);

	// Leaves Instance null, which is the unbound state.
	TDelegate() = default;
	// Lets nullptr stand for an unbound delegate in assignments and default arguments.
	TDelegate(TYPE_OF_NULLPTR) {}

	// The Create functions mirror the Bind function of the same name, so its preconditions apply
	// to them as well.
	template<typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateLambda(FunctorType&& Functor, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.BindLambda(Forward<FunctorType>(Functor), Forward<VarTypes>(Vars)...);
		return Result;
	}

	template<typename... VarTypes>
	[[nodiscard]] static TDelegate CreateStatic(RetValType (*Function)(ParamTypes..., std::decay_t<VarTypes>...), VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.BindStatic(Function, Forward<VarTypes>(Vars)...);
		return Result;
	}

	template<typename UserClass, typename MethodType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateRaw(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.BindRaw(InUserObject, InFunc, Forward<VarTypes>(Vars)...);
		return Result;
	}

	template<typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, MethodType InFunc, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.BindSP(InUserObjectRef, InFunc, Forward<VarTypes>(Vars)...);
		return Result;
	}

	// The object must already be owned by a shared reference, since BindSP calls AsShared on it.
	template<typename UserClass, typename MethodType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSP(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.BindSP(InUserObject, InFunc, Forward<VarTypes>(Vars)...);
		return Result;
	}

	template<typename UserClass, ESPMode Mode, typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSPLambda(const TSharedRef<UserClass, Mode>& InUserObjectRef, FunctorType&& Functor, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.BindSPLambda(InUserObjectRef, Forward<FunctorType>(Functor), Forward<VarTypes>(Vars)...);
		return Result;
	}

	template<typename FunctorType, typename... VarTypes>
	void BindLambda(FunctorType&& Functor, VarTypes&&... Vars)
	{
		Bind(WithPayload(Forward<FunctorType>(Functor), Forward<VarTypes>(Vars)...), nullptr, nullptr);
	}

	// The payload must decay to exactly the function's trailing parameter types. For a
	// TDelegate<void(int)>, a function taking (int, float) accepts the payload 1.0f but not 1.0,
	// because a double would call for a different function pointer type.
	template<typename... VarTypes>
	void BindStatic(RetValType (*Function)(ParamTypes..., std::decay_t<VarTypes>...), VarTypes&&... Vars)
	{
		checkf(Function != nullptr, TEXT("Binding a null function"));
		Bind(WithPayload(Function, Forward<VarTypes>(Vars)...), nullptr, nullptr);
	}

	// The object must outlive the binding: nothing checks that it is still there.
	template<typename UserClass, typename MethodType, typename... VarTypes>
	void BindRaw(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		// Checked when binding, where the faulty caller is still on the stack, rather than at a
		// later call.
		checkf(InUserObject != nullptr && InFunc != nullptr, TEXT("Binding a null object or method"));
		Bind(WithPayload([InUserObject, InFunc](ParamTypes... Params, std::decay_t<VarTypes>&... Payload) -> RetValType
				 { return (InUserObject->*InFunc)(Forward<ParamTypes>(Params)..., Payload...); },
				 Forward<VarTypes>(Vars)...),
			InUserObject, nullptr);
	}

	// The binding holds the object weakly and is skipped once the object has died.
	template<typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes>
	void BindSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, MethodType InFunc, VarTypes&&... Vars)
	{
		// Capturing a shared reference instead would keep the object alive for as long as any copy
		// of the delegate exists.
		const TWeakPtr<UserClass, Mode> Weak(InUserObjectRef);
		Bind(WithPayload([Weak, InFunc](ParamTypes... Params, std::decay_t<VarTypes>&... Payload) -> RetValType
				 {
					 // The pinned pointer keeps the object alive until the method returns, even if
					 // the last other owner lets go during the call.
					 const TSharedPtr<UserClass, Mode> Pinned = Weak.Pin();
					 checkf(Pinned.IsValid(), TEXT("Executing a delegate whose object has died"));
					 return (Pinned.Get()->*InFunc)(Forward<ParamTypes>(Params)..., Payload...);
				 },
				 Forward<VarTypes>(Vars)...),
			&InUserObjectRef.Get(), [Weak]() { return Weak.IsValid(); });
	}

	// The pointer must not be null, because a shared reference can't be empty.
	template<typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes>
	void BindSP(const TSharedPtr<UserClass, Mode>& InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		BindSP(InUserObject.ToSharedRef(), InFunc, Forward<VarTypes>(Vars)...);
	}

	// AsShared may return a reference to a base class, so it is cast back to UserClass before the
	// method is bound.
	template<typename UserClass, typename MethodType, typename... VarTypes>
	void BindSP(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		BindSP(StaticCastSharedRef<UserClass>(InUserObject->AsShared()), InFunc, Forward<VarTypes>(Vars)...);
	}

	// Makes the same binding as BindSP. The reference counting mode is the one carried by the
	// object's shared reference.
	template<typename UserClass, typename MethodType, typename... VarTypes>
	void BindThreadSafeSP(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		BindSP(InUserObject, InFunc, Forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes>
	void BindThreadSafeSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, MethodType InFunc, VarTypes&&... Vars)
	{
		BindSP(InUserObjectRef, InFunc, Forward<VarTypes>(Vars)...);
	}

	// The functor is stored as given and does not receive the object. The object serves for
	// matching and for the liveness test that IsBound runs.
	template<typename UserClass, ESPMode Mode, typename FunctorType, typename... VarTypes>
	void BindSPLambda(const TSharedRef<UserClass, Mode>& InUserObjectRef, FunctorType&& Functor, VarTypes&&... Vars)
	{
		const TWeakPtr<UserClass, Mode> Weak(InUserObjectRef);
		Bind(WithPayload(Forward<FunctorType>(Functor), Forward<VarTypes>(Vars)...), &InUserObjectRef.Get(), [Weak]() { return Weak.IsValid(); });
	}

	template<typename UserClass, ESPMode Mode, typename FunctorType, typename... VarTypes>
	void BindSPLambda(const TSharedPtr<UserClass, Mode>& InUserObject, FunctorType&& Functor, VarTypes&&... Vars)
	{
		BindSPLambda(InUserObject.ToSharedRef(), Forward<FunctorType>(Functor), Forward<VarTypes>(Vars)...);
	}

	// Bindings to engine objects lapse when the object is destroyed. The object system supplies
	// the liveness test: MakeDelegateWeakCheck(Object), found by argument-dependent lookup, returns
	// a callable that answers whether that object still lives.
	template<typename UserClass, typename MethodType, typename... VarTypes>
	void BindUObject(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		checkf(InUserObject != nullptr && InFunc != nullptr, TEXT("Binding a null object or method"));
		// The lambda below captures its own copy of this test. MoveTemp in the same call only
		// makes a reference, and the move itself happens inside Bind, so the copy is complete by
		// then whatever the order of the arguments.
		std::function<bool()> IsAlive = MakeDelegateWeakCheck(InUserObject);
		Bind(WithPayload([InUserObject, IsAlive, InFunc](ParamTypes... Params, std::decay_t<VarTypes>&... Payload) -> RetValType
				 {
					 checkf(IsAlive(), TEXT("Executing a delegate whose object has been destroyed"));
					 return (InUserObject->*InFunc)(Forward<ParamTypes>(Params)..., Payload...);
				 },
				 Forward<VarTypes>(Vars)...),
			InUserObject, MoveTemp(IsAlive));
	}

	// Ties a free functor to an engine object's lifetime: once the object is destroyed, IsBound
	// turns false and ExecuteIfBound skips the call.
	template<typename UserClass, typename FunctorType, typename... VarTypes>
	void BindWeakLambda(UserClass* InUserObject, FunctorType&& Functor, VarTypes&&... Vars)
	{
		checkf(InUserObject != nullptr, TEXT("Binding a null object"));
		Bind(WithPayload(Forward<FunctorType>(Functor), Forward<VarTypes>(Vars)...), InUserObject, MakeDelegateWeakCheck(InUserObject));
	}

	template<typename UserClass, typename MethodType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateUObject(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.BindUObject(InUserObject, InFunc, Forward<VarTypes>(Vars)...);
		return Result;
	}

	template<typename UserClass, typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateWeakLambda(UserClass* InUserObject, FunctorType&& Functor, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.BindWeakLambda(InUserObject, Forward<FunctorType>(Functor), Forward<VarTypes>(Vars)...);
		return Result;
	}

	// True while bound to something that can still run.
	bool IsBound() const { return Instance != nullptr && Instance->IsSafeToExecute(); }
	// Ignores liveness, so a binding whose object has died can still be found by its address.
	bool IsBoundToObject(const void* InUserObject) const { return Instance != nullptr && Instance->HasSameObject(InUserObject); }
	const void* GetObjectForTimerManager() const { return Instance ? Instance->GetObjectForTimerManager() : nullptr; }
	// Drops only this delegate's share. Copies made earlier stay bound.
	void Unbind() { Instance.reset(); }
	void Clear() { Unbind(); }
	FDelegateHandle GetHandle() const { return Instance ? Instance->GetHandle() : FDelegateHandle(); }

	RetValType Execute(ParamTypes... Params) const
	{
		// An unbound delegate has no result to return, so being bound is a precondition here. Use
		// ExecuteIfBound where a missing binding is normal.
		checkf(IsBound(), TEXT("Executing an unbound delegate"));
		// Hold the binding: the call may rebind or unbind this delegate.
		const std::shared_ptr<const FInstance> Local = Instance;
		return Local->Execute(Forward<ParamTypes>(Params)...);
	}

	// R repeats the return type as a template parameter so that enable_if can remove this overload
	// when the delegate returns a value; the bool result could not carry that value.
	template<typename R = RetValType, typename = std::enable_if_t<std::is_void_v<R>>>
	bool ExecuteIfBound(ParamTypes... Params) const
	{
		if (!IsBound())
		{
			return false;
		}
		// Held for the same reason as in Execute.
		const std::shared_ptr<const FInstance> Local = Instance;
		Local->Execute(Forward<ParamTypes>(Params)...);
		return true;
	}

	explicit operator bool() const { return IsBound(); }

	// Compares handles, not targets. Copies of one binding are equal, while two separate bindings
	// of the same function are not.
	bool operator==(const TDelegate& Other) const { return GetHandle() == Other.GetHandle(); }
	bool operator!=(const TDelegate& Other) const { return !(*this == Other); }

private:
	// Null when unbound. Pointing to const keeps a binding fixed once it is shared between copies.
	std::shared_ptr<const FInstance> Instance;

	// Packs functor and payload into one callable with the delegate's own signature. Both must be
	// copyable, as std::function demands it.
	template<typename FunctorType, typename... VarTypes>
	static typename FInstance::FCallable WithPayload(FunctorType&& Functor, VarTypes&&... Vars)
	{
		if constexpr (sizeof...(VarTypes) == 0)
		{
			return typename FInstance::FCallable(Forward<FunctorType>(Functor));
		}
		else
		{
			// make_tuple stores decayed copies, so the payload does not depend on the caller's
			// variables. The lambda is mutable because Func receives the stored values as
			// non-const references: changes made in one call are seen by the next, also through
			// copies of the delegate.
			return [Func = std::decay_t<FunctorType>(Forward<FunctorType>(Functor)), Payload = std::make_tuple(Forward<VarTypes>(Vars)...)](ParamTypes... Params) mutable -> RetValType
			{
				// Call arguments come first: with the payload 5, Execute(2) runs Func(2, 5). The
				// payload is not forwarded, since moving from it would leave nothing for the next
				// call.
				return std::apply([&](auto&... Values) -> RetValType { return Func(Forward<ParamTypes>(Params)..., Values...); }, Payload);
			};
		}
	}

	// Every binding ends here. A new instance replaces the old one, so copies that share the old
	// binding are unaffected.
	void Bind(typename FInstance::FCallable&& Callable, const void* Object, std::function<bool()>&& IsAlive)
	{
		Instance = std::make_shared<const FInstance>(MoveTemp(Callable), Object, MoveTemp(IsAlive));
	}
};
