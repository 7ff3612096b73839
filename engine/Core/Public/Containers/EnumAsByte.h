/*
 * Keeps an enumerator as a uint8 and turns it back into the enumeration for reads and implicit
 * conversion, so the one-byte size does not depend on the enumeration's underlying type.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

// A plain enumeration stored in one byte, as reflected members and parameters hold them.
template<class InEnumType>
class TEnumAsByte
{
public:
	typedef InEnumType EnumType;

	// A plain local declaration leaves Value indeterminate; empty braces or parentheses zero it.
	TEnumAsByte() = default;
	TEnumAsByte(const TEnumAsByte&) = default;
	TEnumAsByte& operator=(const TEnumAsByte&) = default;

	FORCEINLINE TEnumAsByte(EnumType InValue)
		: Value(static_cast<uint8>(InValue))
	{
	}
	// Keeps the low eight bits: 256 becomes 0 and -1 becomes 255.
	explicit FORCEINLINE TEnumAsByte(int32 InValue)
		: Value(static_cast<uint8>(InValue))
	{
	}
	explicit FORCEINLINE TEnumAsByte(uint8 InValue)
		: Value(InValue)
	{
	}

	bool operator==(EnumType InValue) const { return static_cast<EnumType>(Value) == InValue; }
	bool operator==(TEnumAsByte InValue) const { return Value == InValue.Value; }
	bool operator!=(EnumType InValue) const { return !(*this == InValue); }
	bool operator!=(TEnumAsByte InValue) const { return Value != InValue.Value; }

	operator EnumType() const { return static_cast<EnumType>(Value); }
	EnumType GetValue() const { return static_cast<EnumType>(Value); }
	uint8 GetIntValue() const { return Value; }

	// Hashing the same byte that operator== compares gives equal wrappers equal hashes.
	friend uint32 GetTypeHash(const TEnumAsByte& Enum) { return GetTypeHash(Enum.Value); }

private:
	uint8 Value;
};

static_assert(sizeof(TEnumAsByte<ESearchCase::Type>) == 1, "TEnumAsByte holds one byte");
