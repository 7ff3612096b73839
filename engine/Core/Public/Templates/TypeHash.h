/*
 * Reduces numbers, enums and pointers to 32-bit hashes and mixes two hashes into one. Wider values
 * are folded so that their upper half counts too, and values that compare equal within a type hash
 * equal.
 */
#pragma once

#include "CoreTypes.h"

#include <cstring>
#include <type_traits>

FORCEINLINE constexpr uint32 HashCombine(uint32 A, uint32 C)
{
	uint32 B = 0x9e3779b9;
	A += B;
	A -= B; A -= C; A ^= (C >> 13);
	B -= C; B -= A; B ^= (A << 8);
	C -= A; C -= B; C ^= (B >> 13);
	A -= B; A -= C; A ^= (C >> 12);
	B -= C; B -= A; B ^= (A << 16);
	C -= A; C -= B; C ^= (B >> 5);
	A -= B; A -= C; A ^= (C >> 3);
	B -= C; B -= A; B ^= (A << 10);
	C -= A; C -= B; C ^= (B >> 15);
	return C;
}

// A is shifted and B is not, so swapping the arguments generally changes the result.
FORCEINLINE constexpr uint32 HashCombineFast(uint32 A, uint32 B)
{
	return A ^ (B + 0x9e3779b9 + (A << 6) + (A >> 2));
}

FORCEINLINE uint32 PointerHash(const void* Key)
{
	// Dropping four bits makes 0x1000 and 0x1008 both give 0x100. The uint64 cast below keeps the
	// shift by 32 valid where pointers have 32 bits.
	const UPTRINT PtrInt = reinterpret_cast<UPTRINT>(Key) >> 4;
	return static_cast<uint32>(PtrInt) ^ static_cast<uint32>(static_cast<uint64>(PtrInt) >> 32);
}

template<typename T>
FORCEINLINE constexpr std::enable_if_t<std::is_integral_v<T> && (sizeof(T) <= 4), uint32> GetTypeHash(T Value)
{
	return static_cast<uint32>(Value);
}

template<typename T>
FORCEINLINE constexpr std::enable_if_t<std::is_integral_v<T> && (sizeof(T) == 8), uint32> GetTypeHash(T Value)
{
	// 0x200000005 gives 5 + 2 * 23 = 51.
	return static_cast<uint32>(Value) + (static_cast<uint32>(static_cast<uint64>(Value) >> 32) * 23);
}

template<typename T>
FORCEINLINE constexpr std::enable_if_t<std::is_enum_v<T>, uint32> GetTypeHash(T Value)
{
	return GetTypeHash(static_cast<std::underlying_type_t<T>>(Value));
}

FORCEINLINE uint32 GetTypeHash(float Value)
{
	// +0 and -0 compare equal, so they must hash equal.
	if (Value == 0.0f)
	{
		return 0;
	}
	uint32 Bits;
	std::memcpy(&Bits, &Value, sizeof(Bits));
	return Bits;
}

FORCEINLINE uint32 GetTypeHash(double Value)
{
	if (Value == 0.0)
	{
		return 0;
	}
	uint64 Bits;
	std::memcpy(&Bits, &Value, sizeof(Bits));
	return GetTypeHash(Bits);
}

FORCEINLINE uint32 GetTypeHash(const void* Value)
{
	return PointerHash(Value);
}

FORCEINLINE uint32 GetTypeHash(void* Value)
{
	return PointerHash(Value);
}

// Hashes the address, not the object, so equal C strings at different addresses usually differ.
template<typename T>
FORCEINLINE std::enable_if_t<!std::is_void_v<T>, uint32> GetTypeHash(T* Value)
{
	return PointerHash(Value);
}

FORCEINLINE uint32 GetTypeHash(TYPE_OF_NULLPTR)
{
	return 0;
}
