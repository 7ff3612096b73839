/*
 * Keeps elements in one raw block of slots and hands out indices that stay valid until the element
 * is removed, even when growth moves the block. A bit array marks the slots in use and a free list
 * names the emptied ones below NumSlots; allocation, removal, iteration and copying rely on the
 * two agreeing. Adding takes a slot and then constructs in it, while removing destroys the element
 * and then gives the slot back. Pointers and references to elements last only until the next
 * growth, so long-lived code should hold indices.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"

#include <cstdlib>
#include <new>
#include <type_traits>

// Elements keep their slot for life; a removed element's slot goes onto a free list and the most
// recently freed slot is the first to be reused. Iteration runs over the slots in index order.
template<typename InElementType, typename Allocator = FDefaultSparseArrayAllocator>
class TSparseArray
{
public:
	using ElementType = InElementType;

	TSparseArray() = default;

	TSparseArray(const TSparseArray& Other) { CopyFrom(Other); }

	TSparseArray(TSparseArray&& Other) noexcept { TakeFrom(Other); }

	~TSparseArray() { Release(); }

	TSparseArray& operator=(const TSparseArray& Other)
	{
		if (this != &Other)
		{
			// The self-assignment test matters here: Release would destroy the very elements that
			// are about to be copied.
			Release();
			CopyFrom(Other);
		}
		return *this;
	}

	TSparseArray& operator=(TSparseArray&& Other) noexcept
	{
		if (this != &Other)
		{
			Release();
			TakeFrom(Other);
		}
		return *this;
	}

	// With 10 slots used and 3 of them on the free list this gives 7. It depends on FreeSlots
	// holding no duplicates and no index at or above NumSlots.
	int32 Num() const { return NumSlots - FreeSlots.Num(); }
	bool IsEmpty() const { return Num() == 0; }

	// One past the highest slot ever used since the last Empty or Reset.
	int32 GetMaxIndex() const { return NumSlots; }

	// One word of Flags covers 32 slots, so index 37 is bit 5 of word 1. The range tests come
	// first so that a negative or too large index never reaches Flags.
	bool IsAllocated(int32 Index) const { return Index >= 0 && Index < NumSlots && (Flags[Index >> 5] & (1u << (Index & 31))) != 0; }
	bool IsValidIndex(int32 Index) const { return IsAllocated(Index); }

	ElementType& operator[](int32 Index)
	{
		checkf(IsAllocated(Index), TEXT("Sparse array index %d is not allocated"), Index);
		return *Slot(Index);
	}

	const ElementType& operator[](int32 Index) const
	{
		checkf(IsAllocated(Index), TEXT("Sparse array index %d is not allocated"), Index);
		return *Slot(Index);
	}

	// Takes a slot and returns its index; the caller constructs the element at GetSlotPointer.
	int32 AllocateIndex()
	{
		int32 Index;
		if (FreeSlots.Num() > 0)
		{
			Index = FreeSlots.Pop(EAllowShrinking::No);
		}
		else
		{
			if (NumSlots == Capacity)
			{
				Grow(CalculateSlackGrow(NumSlots + 1, Capacity));
			}
			Index = NumSlots++;
			// Slot 32 is the first to need a second word. The test is needed because Shrink can
			// leave a partly used word behind, which the next new slots share.
			if ((Index >> 5) >= Flags.Num())
			{
				Flags.Add(0);
			}
		}
		// The bit is set before any element exists, so the caller must construct one before
		// anything that grows, copies or destroys the array.
		Flags[Index >> 5] |= 1u << (Index & 31);
		return Index;
	}

	void* GetSlotPointer(int32 Index) { return Storage + Index; }

	template<typename... ArgsType>
	int32 Emplace(ArgsType&&... Args)
	{
		// Build the element first: the arguments may refer to an element that growing would move.
		ElementType Temp(Forward<ArgsType>(Args)...);
		const int32 Index = AllocateIndex();
		new (GetSlotPointer(Index)) ElementType(MoveTemp(Temp));
		return Index;
	}

	int32 Add(const ElementType& Element) { return Emplace(Element); }
	int32 Add(ElementType&& Element) { return Emplace(MoveTemp(Element)); }

	void RemoveAt(int32 Index)
	{
		checkf(IsAllocated(Index), TEXT("Sparse array index %d is not allocated"), Index);
		// The element is destroyed before its slot reaches the free list, where the next
		// allocation could pick it up.
		Slot(Index)->~ElementType();
		RemoveAtUninitialized(Index);
	}

	// Gives the slot back without destroying its element (which the caller has already moved away).
	void RemoveAtUninitialized(int32 Index)
	{
		// The slot must be allocated: freeing it twice would list it twice and later give one slot
		// to two elements.
		Flags[Index >> 5] &= ~(1u << (Index & 31));
		FreeSlots.Add(Index);
	}

	void Empty(int32 ExpectedNumElements = 0)
	{
		Release();
		if (ExpectedNumElements > 0)
		{
			Grow(ExpectedNumElements);
		}
	}

	void Reset()
	{
		// Unlike Empty, this keeps Storage and Capacity, so refilling starts at index 0 without a
		// new allocation until the old capacity is used up.
		DestructAll();
		NumSlots = 0;
		FreeSlots.Reset();
		Flags.Reset();
	}

	void Reserve(int32 ExpectedNumElements)
	{
		if (ExpectedNumElements > Capacity)
		{
			Grow(ExpectedNumElements);
		}
	}

	// Drops the free slots at the end, so that later additions there start afresh.
	void Shrink()
	{
		while (NumSlots > 0 && !IsAllocated(NumSlots - 1))
		{
			--NumSlots;
			// The index must leave the free list too, or AllocateIndex could return a slot at or
			// past NumSlots. With slots 1, 3 and 4 free out of 5, NumSlots drops to 3 and only
			// slot 1 stays listed. Capacity is unchanged.
			FreeSlots.Remove(NumSlots);
		}
		// Rounds up to whole words: 32 slots need one, 33 need two.
		Flags.SetNum((NumSlots + 31) >> 5);
	}

	template<bool bConst>
	class TBaseIterator
	{
	public:
		using ArrayType = std::conditional_t<bConst, const TSparseArray, TSparseArray>;
		using ItElementType = std::conditional_t<bConst, const ElementType, ElementType>;

		TBaseIterator(ArrayType& InArray, int32 StartIndex)
			: Array(&InArray), Index(StartIndex)
		{
			SkipFree();
		}

		TBaseIterator& operator++()
		{
			++Index;
			SkipFree();
			return *this;
		}

		ItElementType& operator*() const { return (*Array)[Index]; }
		ItElementType* operator->() const { return &(*Array)[Index]; }
		// Reads NumSlots afresh, so a loop testing this also reaches slots appended meanwhile,
		// whereas end() fixes its index when it is called.
		explicit operator bool() const { return Index < Array->NumSlots; }
		bool operator!() const { return !static_cast<bool>(*this); }
		bool operator==(const TBaseIterator& Other) const { return Index == Other.Index && Array == Other.Array; }
		bool operator!=(const TBaseIterator& Other) const { return !(*this == Other); }
		int32 GetIndex() const { return Index; }

	protected:
		ArrayType* Array;
		int32 Index;

		void SkipFree()
		{
			while (Index < Array->NumSlots && !Array->IsAllocated(Index))
			{
				++Index;
			}
		}
	};

	class TIterator : public TBaseIterator<false>
	{
	public:
		using TBaseIterator<false>::TBaseIterator;
		explicit TIterator(TSparseArray& InArray)
			: TBaseIterator<false>(InArray, 0)
		{
		}
		// The iterator stays on the freed slot; advance it before dereferencing again.
		void RemoveCurrent() { this->Array->RemoveAt(this->Index); }
	};

	class TConstIterator : public TBaseIterator<true>
	{
	public:
		using TBaseIterator<true>::TBaseIterator;
		explicit TConstIterator(const TSparseArray& InArray)
			: TBaseIterator<true>(InArray, 0)
		{
		}
	};

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	TIterator begin() { return TIterator(*this, 0); }
	TIterator end() { return TIterator(*this, NumSlots); }
	TConstIterator begin() const { return TConstIterator(*this, 0); }
	TConstIterator end() const { return TConstIterator(*this, NumSlots); }

private:
	using FSlot = TTypeCompatibleBytes<ElementType>;

	FSlot* Storage = nullptr;
	int32 NumSlots = 0;
	int32 Capacity = 0;
	TArray<uint32> Flags;
	TArray<int32> FreeSlots;

	ElementType* Slot(int32 Index) { return Storage[Index].GetTypedPtr(); }
	const ElementType* Slot(int32 Index) const { return Storage[Index].GetTypedPtr(); }

	void Grow(int32 NewCapacity)
	{
		// malloc aligns no further than max_align_t, hence the second allocator. Its size must be
		// a multiple of the alignment, which holds because sizeof(FSlot) is.
		FSlot* NewStorage = static_cast<FSlot*>(alignof(FSlot) > alignof(std::max_align_t)
				? std::aligned_alloc(alignof(FSlot), static_cast<SIZE_T>(NewCapacity) * sizeof(FSlot))
				: std::malloc(static_cast<SIZE_T>(NewCapacity) * sizeof(FSlot)));
		checkf(NewStorage != nullptr, TEXT("Out of memory growing a sparse array to %d slots"), NewCapacity);
		for (int32 Index = 0; Index < NumSlots; ++Index)
		{
			if (IsAllocated(Index))
			{
				// Elements move to the same index in the new block, which is what keeps indices
				// stable; holes are left unconstructed.
				new (NewStorage + Index) ElementType(MoveTempIfPossible(*Slot(Index)));
				Slot(Index)->~ElementType();
			}
		}
		std::free(Storage);
		Storage = NewStorage;
		Capacity = NewCapacity;
	}

	void DestructAll()
	{
		if constexpr (!std::is_trivially_destructible_v<ElementType>)
		{
			for (int32 Index = 0; Index < NumSlots; ++Index)
			{
				if (IsAllocated(Index))
				{
					Slot(Index)->~ElementType();
				}
			}
		}
	}

	void Release()
	{
		// Must run first, since it needs Storage, NumSlots and Flags to find the live elements.
		DestructAll();
		std::free(Storage);
		Storage = nullptr;
		NumSlots = 0;
		Capacity = 0;
		Flags.Empty();
		FreeSlots.Empty();
	}

	void CopyFrom(const TSparseArray& Other)
	{
		if (Other.NumSlots > 0)
		{
			// The target must already be empty, so Grow has nothing to move. Holes are copied as
			// holes, giving the copy the same indices and the same reuse order.
			Grow(Other.NumSlots);
		}
		for (int32 Index = 0; Index < Other.NumSlots; ++Index)
		{
			if (Other.IsAllocated(Index))
			{
				new (Storage + Index) ElementType(*Other.Slot(Index));
			}
		}
		NumSlots = Other.NumSlots;
		Flags = Other.Flags;
		FreeSlots = Other.FreeSlots;
	}

	void TakeFrom(TSparseArray& Other)
	{
		// The source is left with null storage and zero counts, so its destructor frees nothing.
		// Any storage the target still held would leak, which is why assignment calls Release
		// first.
		Storage = Exchange(Other.Storage, nullptr);
		NumSlots = Exchange(Other.NumSlots, 0);
		Capacity = Exchange(Other.Capacity, 0);
		Flags = MoveTemp(Other.Flags);
		FreeSlots = MoveTemp(Other.FreeSlots);
	}
};
