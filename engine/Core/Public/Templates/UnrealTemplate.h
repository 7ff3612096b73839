/*
 * Supplies the small building blocks for moving, forwarding, comparing and temporarily changing
 * values. The casts only change how an expression is treated, and the actual move happens in the
 * constructor or assignment that receives the result. The guard and the noncopyable helpers
 * instead tie behaviour to an object's lifetime or copying rules.
 */
#pragma once

#include "CoreTypes.h"

#include <cstring>
#include <type_traits>
#include <utility>

template<typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTemp(T&& Obj) noexcept
{
	// Moving from a const object would usually fall back to a silent copy, so it is refused at
	// compile time.
	static_assert(!std::is_const_v<std::remove_reference_t<T>>, "MoveTemp called on a const object");
	static_assert(std::is_lvalue_reference_v<T>, "MoveTemp called on an rvalue");
	return static_cast<std::remove_reference_t<T>&&>(Obj);
}

template<typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTempIfPossible(T&& Obj) noexcept
{
	return static_cast<std::remove_reference_t<T>&&>(Obj);
}

template<typename T>
FORCEINLINE constexpr std::decay_t<T> CopyTemp(T&& Val)
{
	return std::decay_t<T>(static_cast<T&&>(Val));
}

// T carries the caller's value category: for an lvalue int it is int&, and int& && collapses to
// int&, while a plain int gives int&&.
template<typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>& Obj) noexcept
{
	return static_cast<T&&>(Obj);
}

template<typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>&& Obj) noexcept
{
	return static_cast<T&&>(Obj);
}

template<typename T>
FORCEINLINE constexpr void Swap(T& A, T& B) noexcept(std::is_nothrow_move_constructible_v<T>)
{
	T Temp = static_cast<T&&>(A);
	A = static_cast<T&&>(B);
	B = static_cast<T&&>(Temp);
}

// The default for ArgType lets callers pass {} as the new value, from which no type can be
// deduced.
template<typename T, typename ArgType = T>
FORCEINLINE constexpr T Exchange(T& Value, ArgType&& NewValue)
{
	T OldValue = static_cast<T&&>(Value);
	Value = static_cast<ArgType&&>(NewValue);
	return OldValue;
}

template<typename T>
FORCEINLINE constexpr const T& AsConst(T& Ref) noexcept
{
	return Ref;
}

// Rounds up to a multiple of Alignment, which must be a non-zero power of two for the mask to
// work: 13 with 8 gives 20 & ~7 = 16, and 16 stays 16.
template<typename T>
FORCEINLINE constexpr T Align(T Val, uint64 Alignment)
{
	return static_cast<T>((static_cast<uint64>(Val) + Alignment - 1) & ~(Alignment - 1));
}

template<typename ToType, typename FromType>
FORCEINLINE ToType BitCast(const FromType& From) noexcept
{
	static_assert(sizeof(ToType) == sizeof(FromType));
	ToType Result;
	// Copying bytes avoids reading an object through an unrelated type. Both types must be
	// trivially copyable.
	std::memcpy(&Result, &From, sizeof(ToType));
	return Result;
}

// Sorting and searching of pointer arrays compare the objects pointed to, as the engine does.
template<typename T, typename PredicateType>
struct TDereferenceWrapper
{
	const PredicateType& Predicate;
	bool operator()(const T& A, const T& B) const { return Predicate(A, B); }
};

template<typename T, typename PredicateType>
struct TDereferenceWrapper<T*, PredicateType>
{
	// Held by reference, so the predicate must outlive the wrapper. Array elements must not be
	// null, since both are dereferenced.
	const PredicateType& Predicate;
	bool operator()(T* A, T* B) const { return Predicate(*A, *B); }
};

template<typename T = void>
struct TLess
{
	constexpr bool operator()(const T& A, const T& B) const { return A < B; }
};

template<>
struct TLess<void>
{
	template<typename T, typename U>
	constexpr bool operator()(T&& A, U&& B) const { return static_cast<T&&>(A) < static_cast<U&&>(B); }
};

template<typename T = void>
struct TGreater
{
	// Written with operator< so that T needs no operator>.
	constexpr bool operator()(const T& A, const T& B) const { return B < A; }
};

template<>
struct TGreater<void>
{
	template<typename T, typename U>
	constexpr bool operator()(T&& A, U&& B) const { return static_cast<U&&>(B) < static_cast<T&&>(A); }
};

// Raw storage with the size and alignment of T. No constructor or destructor of T runs, so the
// user must create the object before using the typed pointer and destroy it afterwards.
template<typename T>
struct TTypeCompatibleBytes
{
	alignas(T) uint8 Pad[sizeof(T)];

	T* GetTypedPtr() { return reinterpret_cast<T*>(Pad); }
	const T* GetTypedPtr() const { return reinterpret_cast<const T*>(Pad); }
};

template<typename T>
struct TGuardValue
{
	TGuardValue(T& InRef, const T& NewValue)
		: Ref(InRef), OldValue(InRef)
	{
		Ref = NewValue;
	}
	// Runs on early returns and exceptions too: a value of 3 guarded with 5 is 3 again after the
	// scope. The referenced variable must outlive the guard.
	~TGuardValue() { Ref = OldValue; }
	TGuardValue(const TGuardValue&) = delete;
	TGuardValue& operator=(const TGuardValue&) = delete;

private:
	T& Ref;
	T OldValue;
};

class FNoncopyable
{
protected:
	FNoncopyable() = default;
	~FNoncopyable() = default;

private:
	FNoncopyable(const FNoncopyable&) = delete;
	FNoncopyable& operator=(const FNoncopyable&) = delete;
};

// Declaring these constructors suppresses the implicit default one, so a class that needs it must
// declare it.
#define UE_NONCOPYABLE(TypeName)                 \
	TypeName(TypeName&&) = delete;               \
	TypeName(const TypeName&) = delete;          \
	TypeName& operator=(const TypeName&) = delete; \
	TypeName& operator=(TypeName&&) = delete;

#define STRUCT_OFFSET(Struct, Member) offsetof(Struct, Member)
