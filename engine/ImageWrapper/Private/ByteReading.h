#pragma once

#include "CoreTypes.h"

// Fixed-width loads from untrusted bytes; callers check the range first with IsRangeInside.
namespace UE::ImageWrapper::Private
{
	// True when [Offset, Offset + Count) lies within a buffer of Size bytes; safe against overflow.
	inline bool IsRangeInside(int64 Offset, int64 Count, int64 Size)
	{
		return Offset >= 0 && Count >= 0 && Offset <= Size && Count <= Size - Offset;
	}

	inline uint16 LoadLE16(const uint8* P)
	{
		return uint16(P[0] | (P[1] << 8));
	}

	inline uint32 LoadLE32(const uint8* P)
	{
		return uint32(P[0]) | (uint32(P[1]) << 8) | (uint32(P[2]) << 16) | (uint32(P[3]) << 24);
	}

	inline uint16 LoadBE16(const uint8* P)
	{
		return uint16((P[0] << 8) | P[1]);
	}

	inline uint32 LoadBE32(const uint8* P)
	{
		return (uint32(P[0]) << 24) | (uint32(P[1]) << 16) | (uint32(P[2]) << 8) | uint32(P[3]);
	}

	inline constexpr uint32 FourCC(char A, char B, char C, char D)
	{
		return (uint32(uint8(A)) << 24) | (uint32(uint8(B)) << 16) | (uint32(uint8(C)) << 8) | uint32(uint8(D));
	}
}
