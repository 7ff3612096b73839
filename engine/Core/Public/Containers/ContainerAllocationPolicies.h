#pragma once

#include "CoreTypes.h"

#include <type_traits>

// Allocator policies are accepted so that engine-style declarations compile; every container
// keeps one heap buffer, and the policy chooses only the index type.
class FDefaultAllocator
{
public:
	using SizeType = int32;
};

class FDefaultAllocator64
{
public:
	using SizeType = int64;
};

template<uint32 NumInlineElements, typename SecondaryAllocator = FDefaultAllocator>
class TInlineAllocator
{
public:
	using SizeType = int32;
};

template<uint32 NumInlineElements>
class TFixedAllocator
{
public:
	using SizeType = int32;
};

template<int32 IndexSize>
class TSizedDefaultAllocator
{
public:
	using SizeType = std::conditional_t<IndexSize == 64, int64, int32>;
};

class FDefaultSetAllocator
{
public:
	using SizeType = int32;
};

class FDefaultSparseArrayAllocator
{
public:
	using SizeType = int32;
};

class FDefaultBitArrayAllocator
{
public:
	using SizeType = int32;
};

template<typename T>
struct TContainerTraits
{
	static constexpr bool MoveWillEmptyContainer = true;
};

// Buffer growth of the engine's default policy: about 3/8 extra plus a constant.
template<typename SizeType>
inline SizeType CalculateSlackGrow(SizeType NewMax, SizeType CurrentMax)
{
	if (CurrentMax == 0 && NewMax <= 4)
	{
		return 4;
	}
	const int64 Grown = static_cast<int64>(NewMax) + 3 * static_cast<int64>(NewMax) / 8 + 16;
	const int64 Limit = std::is_same_v<SizeType, int32> ? 0x7fffffff : 0x7fffffffffffffff;
	return static_cast<SizeType>(Grown > Limit ? Limit : Grown);
}
