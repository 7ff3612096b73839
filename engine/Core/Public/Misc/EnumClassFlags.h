/*
 * Gives scoped enums bitwise operators through a macro that each enum opts into, and offers free
 * templates that test, add and remove flags without needing that macro. Both work by casting to
 * the underlying integer type, doing the operation there and casting back. A result may therefore
 * be a combination that no enumerator names.
 */
#pragma once

#include <type_traits>

/* Expand this at namespace scope, beside the enum, so that argument-dependent lookup finds the
   operators. The ! operator is true when no bit is set, and ~ also flips bits that no enumerator
   names, so its result is best used as a mask with &. */
#define ENUM_CLASS_FLAGS(Enum)                                                                                                                          \
	inline constexpr Enum& operator|=(Enum& Lhs, Enum Rhs) { return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs | (std::underlying_type_t<Enum>)Rhs); } \
	inline constexpr Enum& operator&=(Enum& Lhs, Enum Rhs) { return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs & (std::underlying_type_t<Enum>)Rhs); } \
	inline constexpr Enum& operator^=(Enum& Lhs, Enum Rhs) { return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs ^ (std::underlying_type_t<Enum>)Rhs); } \
	inline constexpr Enum operator|(Enum Lhs, Enum Rhs) { return (Enum)((std::underlying_type_t<Enum>)Lhs | (std::underlying_type_t<Enum>)Rhs); }            \
	inline constexpr Enum operator&(Enum Lhs, Enum Rhs) { return (Enum)((std::underlying_type_t<Enum>)Lhs & (std::underlying_type_t<Enum>)Rhs); }            \
	inline constexpr Enum operator^(Enum Lhs, Enum Rhs) { return (Enum)((std::underlying_type_t<Enum>)Lhs ^ (std::underlying_type_t<Enum>)Rhs); }            \
	inline constexpr bool operator!(Enum E) { return !(std::underlying_type_t<Enum>)E; }                                                                   \
	inline constexpr Enum operator~(Enum E) { return (Enum) ~(std::underlying_type_t<Enum>)E; }

/* For an enum nested in a class: these friend declarations let the operators name it even when it
   is private. They have no bodies, so ENUM_CLASS_FLAGS must still be expanded outside the class. */
#define FRIEND_ENUM_CLASS_FLAGS(Enum)                              \
	friend constexpr Enum& operator|=(Enum& Lhs, Enum Rhs);        \
	friend constexpr Enum& operator&=(Enum& Lhs, Enum Rhs);        \
	friend constexpr Enum& operator^=(Enum& Lhs, Enum Rhs);        \
	friend constexpr Enum operator|(Enum Lhs, Enum Rhs);           \
	friend constexpr Enum operator&(Enum Lhs, Enum Rhs);           \
	friend constexpr Enum operator^(Enum Lhs, Enum Rhs);           \
	friend constexpr bool operator!(Enum E);                       \
	friend constexpr Enum operator~(Enum E);

template<typename Enum>
constexpr bool EnumHasAllFlags(Enum Flags, Enum Contains)
{
	using Underlying = std::underlying_type_t<Enum>;
	/* Comparing with Contains demands every bit: 5 & 3 is 1, not 3, so the answer is false. An
	   empty Contains is always true. */
	return ((Underlying)Flags & (Underlying)Contains) == (Underlying)Contains;
}

template<typename Enum>
constexpr bool EnumHasAnyFlags(Enum Flags, Enum Contains)
{
	using Underlying = std::underlying_type_t<Enum>;
	/* One shared bit is enough: 5 & 3 is 1, so the answer is true. An empty Contains is always
	   false. */
	return ((Underlying)Flags & (Underlying)Contains) != 0;
}

template<typename Enum>
constexpr void EnumAddFlags(Enum& Flags, Enum FlagsToAdd)
{
	using Underlying = std::underlying_type_t<Enum>;
	Flags = (Enum)((Underlying)Flags | (Underlying)FlagsToAdd);
}

template<typename Enum>
constexpr void EnumRemoveFlags(Enum& Flags, Enum FlagsToRemove)
{
	using Underlying = std::underlying_type_t<Enum>;
	/* Flags that were not set stay unset: removing 2 from 7 gives 5, and removing 2 again still
	   gives 5. */
	Flags = (Enum)((Underlying)Flags & ~(Underlying)FlagsToRemove);
}
