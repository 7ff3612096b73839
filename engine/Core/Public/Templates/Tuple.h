/*
 * Holds a fixed list of values of mixed types and lets callers index, compare and unpack them into
 * function arguments. The general form wraps a std::tuple, while partial specialization gives two
 * elements named Key and Value members, so TPair is simply a TTuple of two. The free get functions
 * forward to the member Get, and together with the std specializations they open both forms to
 * structured bindings.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

template<typename... Types>
struct TTuple
{
	std::tuple<Types...> Elements;

	TTuple() = default;

	// The argument count must match the element count. Zero is excluded so that an empty tuple has
	// just the default constructor.
	template<typename... ArgTypes, typename = std::enable_if_t<sizeof...(ArgTypes) == sizeof...(Types) && (sizeof...(Types) > 0)>>
	explicit TTuple(ArgTypes&&... Args)
		: Elements(Forward<ArgTypes>(Args)...)
	{
	}

	template<SIZE_T Index>
	decltype(auto) Get() & { return std::get<Index>(Elements); }
	template<SIZE_T Index>
	decltype(auto) Get() const& { return std::get<Index>(Elements); }
	template<SIZE_T Index>
	decltype(auto) Get() && { return std::get<Index>(MoveTemp(Elements)); }

	// Puts Args in front of the elements: on (2, 3, 4), ApplyAfter(F, 1) calls F(1, 2, 3, 4),
	// where ApplyBefore calls F(2, 3, 4, 1). Elements arrive as const references, and a reference
	// returned by Func stays a reference.
	template<typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyAfter(FuncType&& Func, ArgTypes&&... Args) const
	{
		return std::apply([&](const Types&... Values) -> decltype(auto) { return Func(Forward<ArgTypes>(Args)..., Values...); }, Elements);
	}

	template<typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyBefore(FuncType&& Func, ArgTypes&&... Args) const
	{
		return std::apply([&](const Types&... Values) -> decltype(auto) { return Func(Values..., Forward<ArgTypes>(Args)...); }, Elements);
	}

	bool operator==(const TTuple& Other) const { return Elements == Other.Elements; }
	bool operator!=(const TTuple& Other) const { return Elements != Other.Elements; }
	bool operator<(const TTuple& Other) const { return Elements < Other.Elements; }
};

// Two-element tuples are the engine's key/value pairs.
template<typename KeyType, typename ValueType>
struct TTuple<KeyType, ValueType>
{
	KeyType Key;
	ValueType Value;

	TTuple() = default;

	template<typename KeyArg, typename ValueArg>
	TTuple(KeyArg&& InKey, ValueArg&& InValue)
		: Key(Forward<KeyArg>(InKey)), Value(Forward<ValueArg>(InValue))
	{
	}

	template<SIZE_T Index>
	auto& Get() &
	{
		static_assert(Index < 2);
		if constexpr (Index == 0)
		{
			return Key;
		}
		else
		{
			return Value;
		}
	}

	template<SIZE_T Index>
	const auto& Get() const&
	{
		static_assert(Index < 2);
		if constexpr (Index == 0)
		{
			return Key;
		}
		else
		{
			return Value;
		}
	}

	template<SIZE_T Index>
	auto&& Get() &&
	{
		static_assert(Index < 2);
		if constexpr (Index == 0)
		{
			return MoveTemp(Key);
		}
		else
		{
			return MoveTemp(Value);
		}
	}

	template<typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyAfter(FuncType&& Func, ArgTypes&&... Args) const
	{
		return Func(Forward<ArgTypes>(Args)..., Key, Value);
	}

	bool operator==(const TTuple& Other) const { return Key == Other.Key && Value == Other.Value; }
	bool operator!=(const TTuple& Other) const { return !(*this == Other); }
	// Value decides only when neither key is less than the other, so {1, 5} < {1, 7} is true and
	// {2, 0} < {1, 9} is false.
	bool operator<(const TTuple& Other) const { return Key < Other.Key || (!(Other.Key < Key) && Value < Other.Value); }
};

template<typename KeyType, typename ValueType>
using TPair = TTuple<KeyType, ValueType>;

// Element types are decayed, so an int variable is copied in and a string literal is stored as a
// pointer.
template<typename... Types>
TTuple<std::decay_t<Types>...> MakeTuple(Types&&... Args)
{
	return TTuple<std::decay_t<Types>...>(Forward<Types>(Args)...);
}

// The tuple holds references, so the tied variables must outlive it.
template<typename... Types>
TTuple<Types&...> Tie(Types&... Args)
{
	return TTuple<Types&...>(Args...);
}

template<typename KeyType, typename ValueType>
uint32 GetTypeHash(const TTuple<KeyType, ValueType>& Pair)
{
	return HashCombine(GetTypeHash(Pair.Key), GetTypeHash(Pair.Value));
}

// Left undefined so that asking for the arity of anything but a plain TTuple fails to compile.
template<typename T>
struct TTupleArity;

template<typename... Types>
struct TTupleArity<TTuple<Types...>> : std::integral_constant<SIZE_T, sizeof...(Types)>
{
};

// Without this, a structured binding would see a three-element tuple as one member, Elements.
template<typename... Types>
struct std::tuple_size<TTuple<Types...>> : std::integral_constant<std::size_t, sizeof...(Types)>
{
};

template<std::size_t Index, typename... Types>
struct std::tuple_element<Index, TTuple<Types...>>
{
	using type = std::tuple_element_t<Index, std::tuple<Types...>>;
};

template<std::size_t Index, typename... Types>
decltype(auto) get(TTuple<Types...>& Tuple)
{
	return Tuple.template Get<Index>();
}

template<std::size_t Index, typename... Types>
decltype(auto) get(const TTuple<Types...>& Tuple)
{
	return Tuple.template Get<Index>();
}

template<std::size_t Index, typename... Types>
decltype(auto) get(TTuple<Types...>&& Tuple)
{
	// A named rvalue reference is an lvalue, so MoveTemp is needed to reach the && overload of
	// Get.
	return MoveTemp(Tuple).template Get<Index>();
}
