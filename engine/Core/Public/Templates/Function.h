/*
 * Wraps callables of differing types behind one type that depends on the signature alone.
 * TFunction delegates storage and copying to std::function, TUniqueFunction keeps a heap-allocated
 * holder behind a small virtual interface, and TFunctionRef keeps just an address and a function
 * that knows how to call it. The two owning kinds can be empty and check for that on each call;
 * the reference kind is bound from construction on.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"

#include <functional>
#include <memory>
#include <type_traits>

template<typename FuncType>
class TFunction;
template<typename FuncType>
class TUniqueFunction;
template<typename FuncType>
class TFunctionRef;

// A copyable owning callable.
template<typename Ret, typename... ParamTypes>
class TFunction<Ret(ParamTypes...)>
{
public:
	TFunction() = default;
	TFunction(TYPE_OF_NULLPTR) {}

	// The constraint leaves TFunction itself to the copy and move constructors, which this
	// template would otherwise beat for a non-const source. It also rejects callables that do not
	// fit the signature, so overloads can be told apart.
	template<typename FunctorType, typename = std::enable_if_t<!std::is_same_v<std::decay_t<FunctorType>, TFunction> && std::is_invocable_r_v<Ret, std::decay_t<FunctorType>&, ParamTypes...>>>
	TFunction(FunctorType&& Functor)
		: Callable(Forward<FunctorType>(Functor))
	{
	}

	TFunction(const TFunction&) = default;
	TFunction(TFunction&&) noexcept = default;
	TFunction& operator=(const TFunction&) = default;
	TFunction& operator=(TFunction&&) noexcept = default;

	TFunction& operator=(TYPE_OF_NULLPTR)
	{
		Callable = nullptr;
		return *this;
	}

	Ret operator()(ParamTypes... Params) const
	{
		// The check reports an empty function before std::function would throw for it.
		checkf(static_cast<bool>(Callable), TEXT("Attempting to call an unbound TFunction"));
		return Callable(Forward<ParamTypes>(Params)...);
	}

	explicit operator bool() const { return static_cast<bool>(Callable); }
	bool IsSet() const { return static_cast<bool>(Callable); }
	void Reset() { Callable = nullptr; }
	void CheckCallable() const { checkf(static_cast<bool>(Callable), TEXT("Attempting to call an unbound TFunction")); }

	friend bool operator==(const TFunction& Func, TYPE_OF_NULLPTR) { return !Func; }
	friend bool operator!=(const TFunction& Func, TYPE_OF_NULLPTR) { return static_cast<bool>(Func); }

private:
	std::function<Ret(ParamTypes...)> Callable;
};

// A move-only owning callable; it may hold callables that cannot be copied.
template<typename Ret, typename... ParamTypes>
class TUniqueFunction<Ret(ParamTypes...)>
{
	// Hides the functor's type, so the owner can call and destroy it through one pointer type.
	struct ICallable
	{
		virtual ~ICallable() = default;
		virtual Ret Call(ParamTypes... Params) = 0;
	};

	template<typename FunctorType>
	struct TCallable final : ICallable
	{
		FunctorType Functor;
		template<typename ArgType>
		explicit TCallable(ArgType&& InFunctor)
			: Functor(Forward<ArgType>(InFunctor))
		{
		}
		// std::invoke also accepts member pointers, taking the object from the first parameter.
		Ret Call(ParamTypes... Params) override { return std::invoke(Functor, Forward<ParamTypes>(Params)...); }
	};

public:
	TUniqueFunction() = default;
	TUniqueFunction(TYPE_OF_NULLPTR) {}

	template<typename FunctorType, typename = std::enable_if_t<!std::is_same_v<std::decay_t<FunctorType>, TUniqueFunction> && std::is_invocable_r_v<Ret, std::decay_t<FunctorType>&, ParamTypes...>>>
	TUniqueFunction(FunctorType&& Functor)
	{
		// A null function or member pointer leaves the wrapper unset; storing it would make IsSet
		// return true for something that cannot be called.
		if constexpr (std::is_pointer_v<std::decay_t<FunctorType>> || std::is_member_pointer_v<std::decay_t<FunctorType>>)
		{
			if (!Functor)
			{
				return;
			}
		}
		// An empty TFunction of the same signature stays empty here too, so the unset state
		// survives the conversion.
		if constexpr (std::is_same_v<std::decay_t<FunctorType>, TFunction<Ret(ParamTypes...)>>)
		{
			if (!Functor)
			{
				return;
			}
		}
		// The decayed type is stored, so an lvalue functor is copied and an rvalue is moved into
		// the holder.
		Callable = std::make_unique<TCallable<std::decay_t<FunctorType>>>(Forward<FunctorType>(Functor));
	}

	TUniqueFunction(TUniqueFunction&&) noexcept = default;
	TUniqueFunction& operator=(TUniqueFunction&&) noexcept = default;
	TUniqueFunction(const TUniqueFunction&) = delete;
	TUniqueFunction& operator=(const TUniqueFunction&) = delete;

	TUniqueFunction& operator=(TYPE_OF_NULLPTR)
	{
		Callable.reset();
		return *this;
	}

	Ret operator()(ParamTypes... Params) const
	{
		checkf(Callable != nullptr, TEXT("Attempting to call an unbound TUniqueFunction"));
		return Callable->Call(Forward<ParamTypes>(Params)...);
	}

	explicit operator bool() const { return Callable != nullptr; }
	bool IsSet() const { return Callable != nullptr; }
	void Reset() { Callable.reset(); }

private:
	std::unique_ptr<ICallable> Callable;
};

// A non-owning reference to a callable; it must not outlive the callable it was made from.
template<typename Ret, typename... ParamTypes>
class TFunctionRef<Ret(ParamTypes...)>
{
public:
	// Accepts temporaries as well, which suits a parameter used during the call; a stored
	// reference to a temporary would dangle after the full expression.
	template<typename FunctorType, typename = std::enable_if_t<!std::is_same_v<std::decay_t<FunctorType>, TFunctionRef> && std::is_invocable_r_v<Ret, FunctorType&, ParamTypes...>>>
	TFunctionRef(FunctorType&& Functor)
		: Object(const_cast<void*>(static_cast<const void*>(std::addressof(Functor)))),
		  Thunk([](void* Obj, ParamTypes... Params) -> Ret
			  {
				  // Restores the type erased in Object. The lambda captures nothing, which lets it
				  // convert to the plain function pointer in Thunk.
				  return std::invoke(*static_cast<std::remove_reference_t<FunctorType>*>(Obj), Forward<ParamTypes>(Params)...);
			  })
	{
	}

	TFunctionRef(const TFunctionRef&) = default;
	TFunctionRef& operator=(const TFunctionRef&) = delete;

	Ret operator()(ParamTypes... Params) const { return Thunk(Object, Forward<ParamTypes>(Params)...); }

private:
	void* Object;
	Ret (*Thunk)(void*, ParamTypes...);
};

template<typename T>
struct TIsTFunction : std::false_type
{
};

// Matches TFunction itself; a const-qualified or reference type falls to the false case above.
template<typename T>
struct TIsTFunction<TFunction<T>> : std::true_type
{
};
