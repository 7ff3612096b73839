/*
 * Passes a run of elements around as a pointer and a count, whether they sit in a TArray, a C
 * array, an initializer list or another view. The converting constructors and MakeArrayView read
 * the source's pointer and count once, so a later resize of the source is not seen by the view.
 * Slice, Left and RightChop build new views onto the same elements.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/AssertionMacros.h"

#include <initializer_list>
#include <type_traits>

// A non-owning view of contiguous elements; it must not outlive them.
template<typename InElementType, typename InSizeType = int32>
class TArrayView
{
public:
	using ElementType = InElementType;
	using SizeType = InSizeType;

	constexpr TArrayView() = default;
	constexpr TArrayView(ElementType* InData, SizeType InCount)
		: DataPtr(InData), ArrayNum(InCount)
	{
	}

	// Comparing pointers to arrays lets a conversion add const but refuses Derived to Base, where
	// stepping by the base size would land inside the wrong element. The count is cast unchecked,
	// so it must fit SizeType.
	template<typename OtherElementType, typename Allocator, typename = std::enable_if_t<std::is_convertible_v<OtherElementType (*)[], ElementType (*)[]>>>
	TArrayView(TArray<OtherElementType, Allocator>& Other)
		: DataPtr(Other.GetData()), ArrayNum(static_cast<SizeType>(Other.Num()))
	{
	}

	template<typename OtherElementType, typename Allocator, typename = std::enable_if_t<std::is_convertible_v<const OtherElementType (*)[], ElementType (*)[]>>>
	TArrayView(const TArray<OtherElementType, Allocator>& Other)
		: DataPtr(Other.GetData()), ArrayNum(static_cast<SizeType>(Other.Num()))
	{
	}

	template<typename OtherElementType, typename = std::enable_if_t<std::is_convertible_v<OtherElementType (*)[], ElementType (*)[]>>>
	TArrayView(const TArrayView<OtherElementType, SizeType>& Other)
		: DataPtr(Other.GetData()), ArrayNum(Other.Num())
	{
	}

	// N counts the whole array, so a view of the literal "abc" has four elements, terminator
	// included.
	template<typename OtherElementType, SIZE_T N, typename = std::enable_if_t<std::is_convertible_v<OtherElementType (*)[], ElementType (*)[]>>>
	constexpr TArrayView(OtherElementType (&Other)[N])
		: DataPtr(Other), ArrayNum(static_cast<SizeType>(N))
	{
	}

	// The list's backing array normally dies at the end of the full expression, so this suits a
	// call argument rather than a view that is kept.
	template<typename U = ElementType, typename = std::enable_if_t<std::is_const_v<U>>>
	constexpr TArrayView(std::initializer_list<std::remove_const_t<U>> List)
		: DataPtr(List.begin()), ArrayNum(static_cast<SizeType>(List.size()))
	{
	}

	constexpr ElementType* GetData() const { return DataPtr; }
	constexpr SizeType Num() const { return ArrayNum; }
	constexpr bool IsEmpty() const { return ArrayNum == 0; }
	constexpr bool IsValidIndex(SizeType Index) const { return Index >= 0 && Index < ArrayNum; }
	static constexpr SIZE_T GetTypeSize() { return sizeof(ElementType); }

	ElementType& operator[](SizeType Index) const
	{
		checkf(IsValidIndex(Index), TEXT("Array view index out of bounds: %lld into %lld"), static_cast<int64>(Index), static_cast<int64>(ArrayNum));
		return DataPtr[Index];
	}

	// With five elements, Last(1) reads index 3. On an empty view the default argument gives index
	// -1 and the check in operator[] fails.
	ElementType& Last(SizeType IndexFromTheEnd = 0) const { return (*this)[ArrayNum - IndexFromTheEnd - 1]; }

	TArrayView Slice(SizeType Index, SizeType InNum) const
	{
		// Index may equal ArrayNum when InNum is 0, which gives an empty view at the end;
		// RightChop relies on this when it skips everything.
		checkf(Index >= 0 && InNum >= 0 && Index + InNum <= ArrayNum, TEXT("Array view slice out of bounds"));
		return TArrayView(DataPtr + Index, InNum);
	}
	TArrayView Left(SizeType Count) const { return Slice(0, Count < 0 ? 0 : Count > ArrayNum ? ArrayNum : Count); }
	TArrayView RightChop(SizeType Count) const
	{
		// On five elements a Count of 2 gives Slice(2, 3), 9 gives Slice(5, 0) and -1 gives the
		// whole view.
		const SizeType Skip = Count < 0 ? 0 : Count > ArrayNum ? ArrayNum : Count;
		return Slice(Skip, ArrayNum - Skip);
	}

	template<typename KeyType>
	SizeType Find(const KeyType& Item) const
	{
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (DataPtr[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template<typename KeyType>
	bool Contains(const KeyType& Item) const { return Find(Item) != INDEX_NONE; }

	constexpr ElementType* begin() const { return DataPtr; }
	constexpr ElementType* end() const { return DataPtr + ArrayNum; }

private:
	ElementType* DataPtr = nullptr;
	SizeType ArrayNum = 0;
};

template<typename ElementType>
using TConstArrayView = TArrayView<const ElementType>;
template<typename ElementType>
using TArrayView64 = TArrayView<ElementType, int64>;
template<typename ElementType>
using TConstArrayView64 = TArrayView<const ElementType, int64>;

template<typename ElementType>
TArrayView<ElementType> MakeArrayView(ElementType* Pointer, int32 Size)
{
	return TArrayView<ElementType>(Pointer, Size);
}

template<typename ElementType, typename Allocator>
TArrayView<ElementType> MakeArrayView(TArray<ElementType, Allocator>& Other)
{
	return TArrayView<ElementType>(Other);
}

template<typename ElementType, typename Allocator>
TArrayView<const ElementType> MakeArrayView(const TArray<ElementType, Allocator>& Other)
{
	return TArrayView<const ElementType>(Other);
}

template<typename ElementType, SIZE_T N>
TArrayView<ElementType> MakeArrayView(ElementType (&Array)[N])
{
	return TArrayView<ElementType>(Array);
}
