/*
 * Implements a growable array over one contiguous heap block, with Data, ArrayNum and ArrayMax as
 * its whole state. The first ArrayNum slots hold the elements and the rest are raw memory, so
 * adding uses placement new and removing runs destructors by hand. Single adds go through
 * EmplaceAtEnd and inserts through OpenGap; when capacity runs out, the elements are moved into a
 * larger block. That invalidates pointers, references and raw iterators into the array. The
 * allocator parameter supplies just the index type.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/ContainerAllocationPolicies.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>

template<typename InElementType, typename InAllocatorType = FDefaultAllocator>
class TArray
{
	template<typename OtherElementType, typename OtherAllocatorType>
	friend class TArray;

public:
	using ElementType = InElementType;
	using AllocatorType = InAllocatorType;
	using SizeType = typename InAllocatorType::SizeType;

	TArray() = default;

	TArray(const ElementType* Ptr, SizeType Count)
	{
		check(Count >= 0 && (Ptr != nullptr || Count == 0));
		CopyFrom(Ptr, Count);
	}

	TArray(std::initializer_list<ElementType> InitList)
	{
		CopyFrom(InitList.begin(), static_cast<SizeType>(InitList.size()));
	}

	TArray(const TArray& Other)
	{
		CopyFrom(Other.Data, Other.ArrayNum);
	}

	// Converts element by element, so both element and allocator types may differ. ArrayNum rises
	// with each element placed in the reserved buffer.
	template<typename OtherElementType, typename OtherAllocator>
	explicit TArray(const TArray<OtherElementType, OtherAllocator>& Other)
	{
		Reserve(static_cast<SizeType>(Other.Num()));
		for (const OtherElementType& Element : Other)
		{
			new (Data + ArrayNum++) ElementType(Element);
		}
	}

	// Takes over the buffer without touching the elements; the source is left empty with no
	// allocation, so its destructor frees nullptr.
	TArray(TArray&& Other) noexcept
		: Data(Other.Data), ArrayNum(Other.ArrayNum), ArrayMax(Other.ArrayMax)
	{
		Other.Data = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	~TArray()
	{
		DestructRange(0, ArrayNum);
		std::free(Data);
	}

	// ArrayNum must be 0 before CopyFrom: if that reallocates, it would otherwise relocate
	// elements that are already destroyed. Self-assignment is skipped because it would destroy its
	// own source.
	TArray& operator=(const TArray& Other)
	{
		if (this != &Other)
		{
			DestructRange(0, ArrayNum);
			ArrayNum = 0;
			CopyFrom(Other.Data, Other.ArrayNum);
		}
		return *this;
	}

	TArray& operator=(TArray&& Other) noexcept
	{
		if (this != &Other)
		{
			DestructRange(0, ArrayNum);
			std::free(Data);
			Data = Exchange(Other.Data, nullptr);
			ArrayNum = Exchange(Other.ArrayNum, 0);
			ArrayMax = Exchange(Other.ArrayMax, 0);
		}
		return *this;
	}

	TArray& operator=(std::initializer_list<ElementType> InitList)
	{
		DestructRange(0, ArrayNum);
		ArrayNum = 0;
		CopyFrom(InitList.begin(), static_cast<SizeType>(InitList.size()));
		return *this;
	}

	FORCEINLINE ElementType* GetData() { return Data; }
	FORCEINLINE const ElementType* GetData() const { return Data; }
	FORCEINLINE static constexpr uint32 GetTypeSize() { return sizeof(ElementType); }
	FORCEINLINE SIZE_T GetAllocatedSize() const { return static_cast<SIZE_T>(ArrayMax) * sizeof(ElementType); }
	FORCEINLINE SizeType GetSlack() const { return ArrayMax - ArrayNum; }
	FORCEINLINE SizeType Num() const { return ArrayNum; }
	FORCEINLINE SizeType Max() const { return ArrayMax; }
	FORCEINLINE bool IsEmpty() const { return ArrayNum == 0; }
	FORCEINLINE bool IsValidIndex(SizeType Index) const { return Index >= 0 && Index < ArrayNum; }

	FORCEINLINE void RangeCheck(SizeType Index) const
	{
		checkf(Index >= 0 && Index < ArrayNum, TEXT("Array index out of bounds: %lld into an array of size %lld"), static_cast<int64>(Index), static_cast<int64>(ArrayNum));
	}

	FORCEINLINE void CheckInvariants() const { check(ArrayNum >= 0 && ArrayMax >= ArrayNum); }

	FORCEINLINE ElementType& operator[](SizeType Index)
	{
		RangeCheck(Index);
		return Data[Index];
	}

	FORCEINLINE const ElementType& operator[](SizeType Index) const
	{
		RangeCheck(Index);
		return Data[Index];
	}

	// IndexFromTheEnd counts back from the last element: with 5 elements, 0 gives index 4 and 4
	// gives index 0. An empty array fails the range check.
	ElementType& Last(SizeType IndexFromTheEnd = 0)
	{
		RangeCheck(ArrayNum - IndexFromTheEnd - 1);
		return Data[ArrayNum - IndexFromTheEnd - 1];
	}

	const ElementType& Last(SizeType IndexFromTheEnd = 0) const
	{
		RangeCheck(ArrayNum - IndexFromTheEnd - 1);
		return Data[ArrayNum - IndexFromTheEnd - 1];
	}

	ElementType& Top() { return Last(); }
	const ElementType& Top() const { return Last(); }

	ElementType Pop(EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		// Index 0 is valid only in a non-empty array, so this rejects an empty one. The value is
		// then moved out before RemoveAt destroys its slot.
		RangeCheck(0);
		ElementType Result = MoveTempIfPossible(Data[ArrayNum - 1]);
		RemoveAt(ArrayNum - 1, 1, AllowShrinking);
		return Result;
	}

	ElementType Pop(bool bAllowShrinking) { return Pop(bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No); }

	void Push(ElementType&& Item) { Add(MoveTempIfPossible(Item)); }
	void Push(const ElementType& Item) { Add(Item); }

	template<typename... ArgsType>
	SizeType Emplace(ArgsType&&... Args)
	{
		EmplaceAtEnd(Forward<ArgsType>(Args)...);
		return ArrayNum - 1;
	}

	template<typename... ArgsType>
	ElementType& Emplace_GetRef(ArgsType&&... Args)
	{
		return *EmplaceAtEnd(Forward<ArgsType>(Args)...);
	}

	SizeType Add(ElementType&& Item) { return Emplace(MoveTempIfPossible(Item)); }
	SizeType Add(const ElementType& Item) { return Emplace(Item); }
	ElementType& Add_GetRef(ElementType&& Item) { return Emplace_GetRef(MoveTempIfPossible(Item)); }
	ElementType& Add_GetRef(const ElementType& Item) { return Emplace_GetRef(Item); }

	// Searches linearly with ==; when an equal element exists, its index is returned and Item is
	// not moved from.
	SizeType AddUnique(ElementType&& Item)
	{
		const SizeType Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(MoveTempIfPossible(Item));
	}

	SizeType AddUnique(const ElementType& Item)
	{
		const SizeType Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(Item);
	}

	// The new elements are left unconstructed; the caller constructs them in place.
	SizeType AddUninitialized(SizeType Count = 1)
	{
		check(Count >= 0);
		const SizeType OldNum = ArrayNum;
		// ArrayNum rises right after this, so the new slots must be constructed before anything
		// moves or destroys the elements.
		GrowTo(ArrayNum + Count);
		ArrayNum += Count;
		return OldNum;
	}

	// Zero bytes take the place of a constructor, so this suits types for which all-zero memory is
	// a valid value.
	SizeType AddZeroed(SizeType Count = 1)
	{
		const SizeType Index = AddUninitialized(Count);
		std::memset(static_cast<void*>(Data + Index), 0, static_cast<SIZE_T>(Count) * sizeof(ElementType));
		return Index;
	}

	// The index first: growing may move Data, and Data[AddZeroed()] would read the old pointer.
	ElementType& AddZeroed_GetRef()
	{
		const SizeType Index = AddZeroed();
		return Data[Index];
	}

	SizeType AddDefaulted(SizeType Count = 1)
	{
		const SizeType Index = AddUninitialized(Count);
		for (SizeType Offset = 0; Offset < Count; ++Offset)
		{
			// The parentheses value-initialise, so an int becomes 0 instead of keeping what was in
			// memory.
			new (Data + Index + Offset) ElementType();
		}
		return Index;
	}

	ElementType& AddDefaulted_GetRef()
	{
		const SizeType Index = AddDefaulted();
		return Data[Index];
	}

	SizeType Insert(ElementType&& Item, SizeType Index)
	{
		// Item may be an element of this array, which OpenGap may move, so its value is taken into
		// Temp first.
		ElementType Temp(MoveTempIfPossible(Item));
		OpenGap(Index, 1);
		new (Data + Index) ElementType(MoveTempIfPossible(Temp));
		return Index;
	}

	SizeType Insert(const ElementType& Item, SizeType Index)
	{
		ElementType Temp(Item);
		OpenGap(Index, 1);
		new (Data + Index) ElementType(MoveTempIfPossible(Temp));
		return Index;
	}

	SizeType Insert(const TArray& Items, SizeType Index)
	{
		return Insert(Items.Data, Items.ArrayNum, Index);
	}

	SizeType Insert(const ElementType* Ptr, SizeType Count, SizeType Index)
	{
		if (Count == 0)
		{
			checkf(Index >= 0 && Index <= ArrayNum, TEXT("Array insert position out of bounds"));
			return Index;
		}
		// The range may lie inside this array, as when an array is inserted into itself, so it is
		// copied before the gap opens.
		TArray Temp(Ptr, Count);
		OpenGap(Index, Count);
		for (SizeType Offset = 0; Offset < Count; ++Offset)
		{
			new (Data + Index + Offset) ElementType(MoveTempIfPossible(Temp.Data[Offset]));
		}
		return Index;
	}

	SizeType Insert(std::initializer_list<ElementType> InitList, SizeType Index)
	{
		return Insert(InitList.begin(), static_cast<SizeType>(InitList.size()), Index);
	}

	// The caller must construct these slots before further use, since they already count as
	// elements.
	void InsertUninitialized(SizeType Index, SizeType Count = 1) { OpenGap(Index, Count); }

	void InsertZeroed(SizeType Index, SizeType Count = 1)
	{
		OpenGap(Index, Count);
		std::memset(static_cast<void*>(Data + Index), 0, static_cast<SIZE_T>(Count) * sizeof(ElementType));
	}

	void InsertDefaulted(SizeType Index, SizeType Count = 1)
	{
		OpenGap(Index, Count);
		for (SizeType Offset = 0; Offset < Count; ++Offset)
		{
			new (Data + Index + Offset) ElementType();
		}
	}

	ElementType& InsertDefaulted_GetRef(SizeType Index)
	{
		InsertDefaulted(Index);
		return Data[Index];
	}

	// Move-assigns the tail down over the hole, then destroys the surplus slots at the end. From
	// [A,B,C,D,E], RemoveAt(1, 2) moves D and E to slots 1 and 2, destroys slots 3 and 4 and
	// leaves [A,D,E].
	void RemoveAt(SizeType Index, SizeType Count = 1, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		checkf(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum, TEXT("Array remove range out of bounds"));
		if (Count == 0)
		{
			return;
		}
		std::move(Data + Index + Count, Data + ArrayNum, Data + Index);
		DestructRange(ArrayNum - Count, ArrayNum);
		ArrayNum -= Count;
		if (AllowShrinking == EAllowShrinking::Yes)
		{
			ShrinkIfSparse();
		}
	}

	void RemoveAt(SizeType Index, SizeType Count, bool bAllowShrinking) { RemoveAt(Index, Count, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No); }
	void RemoveAt(SizeType Index, EAllowShrinking AllowShrinking) { RemoveAt(Index, 1, AllowShrinking); }

	// Fills the hole from the end of the array, so the order of the remaining elements changes.
	void RemoveAtSwap(SizeType Index, SizeType Count = 1, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		checkf(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum, TEXT("Array remove range out of bounds"));
		if (Count == 0)
		{
			return;
		}
		// No more is moved than lies behind the hole, so source and target do not overlap. For
		// [A,B,C,D,E] with Index 2 and Count 2, one element is behind it: E goes to slot 2, giving
		// [A,B,E].
		const SizeType NumToMove = std::min(Count, ArrayNum - Index - Count);
		std::move(Data + ArrayNum - NumToMove, Data + ArrayNum, Data + Index);
		DestructRange(ArrayNum - Count, ArrayNum);
		ArrayNum -= Count;
		if (AllowShrinking == EAllowShrinking::Yes)
		{
			ShrinkIfSparse();
		}
	}

	void RemoveAtSwap(SizeType Index, SizeType Count, bool bAllowShrinking) { RemoveAtSwap(Index, Count, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No); }
	void RemoveAtSwap(SizeType Index, EAllowShrinking AllowShrinking) { RemoveAtSwap(Index, 1, AllowShrinking); }

	template<typename PredicateType>
	SizeType RemoveAll(const PredicateType& Predicate)
	{
		// Compacts in one pass: Write is the next slot for a kept element, so order is preserved
		// and an element moves at most once. The leftover slots from Write on are destroyed.
		// Capacity stays as it was.
		SizeType Write = 0;
		for (SizeType Read = 0; Read < ArrayNum; ++Read)
		{
			if (!Predicate(Data[Read]))
			{
				if (Write != Read)
				{
					Data[Write] = MoveTempIfPossible(Data[Read]);
				}
				++Write;
			}
		}
		const SizeType Removed = ArrayNum - Write;
		DestructRange(Write, ArrayNum);
		ArrayNum = Write;
		return Removed;
	}

	template<typename PredicateType>
	SizeType RemoveAllSwap(const PredicateType& Predicate, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		SizeType Removed = 0;
		for (SizeType Index = 0; Index < ArrayNum;)
		{
			if (Predicate(Data[Index]))
			{
				// What now fills Index came from the end and is untested, so Index does not
				// advance. Shrinking waits until the loop is done, which keeps it to one
				// reallocation at most.
				RemoveAtSwap(Index, 1, EAllowShrinking::No);
				++Removed;
			}
			else
			{
				++Index;
			}
		}
		if (AllowShrinking == EAllowShrinking::Yes)
		{
			ShrinkIfSparse();
		}
		return Removed;
	}

	// The item is copied first: it may be an element of this array.
	SizeType Remove(const ElementType& Item)
	{
		const ElementType Copy(Item);
		return RemoveAll([&Copy](const ElementType& Element) { return Element == Copy; });
	}

	SizeType RemoveSwap(const ElementType& Item, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		const ElementType Copy(Item);
		return RemoveAllSwap([&Copy](const ElementType& Element) { return Element == Copy; }, AllowShrinking);
	}

	SizeType RemoveSingle(const ElementType& Item)
	{
		// Item is not used after Find, so unlike in Remove no copy is needed when it belongs to
		// this array.
		const SizeType Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}

	SizeType RemoveSingleSwap(const ElementType& Item, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		const SizeType Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAtSwap(Index, 1, AllowShrinking);
		return 1;
	}

	// Leaves capacity at exactly Slack, so the default frees the buffer. ArrayNum is cleared
	// before Reallocate, which then has nothing to move.
	void Empty(SizeType Slack = 0)
	{
		check(Slack >= 0);
		DestructRange(0, ArrayNum);
		ArrayNum = 0;
		if (ArrayMax != Slack)
		{
			Reallocate(Slack);
		}
	}

	// Unlike Empty, keeps a buffer that already has NewSize slots, so refilling it needs no
	// allocation.
	void Reset(SizeType NewSize = 0)
	{
		if (NewSize <= ArrayMax)
		{
			DestructRange(0, ArrayNum);
			ArrayNum = 0;
		}
		else
		{
			Empty(NewSize);
		}
	}

	// Allocates exactly Number slots, without slack, and does nothing if capacity suffices; Num is
	// unchanged.
	void Reserve(SizeType Number)
	{
		check(Number >= 0);
		if (Number > ArrayMax)
		{
			Reallocate(Number);
		}
	}

	void Shrink()
	{
		if (ArrayMax != ArrayNum)
		{
			Reallocate(ArrayNum);
		}
	}

	// Growing appends value-initialised elements; cutting goes through RemoveAt, so the dropped
	// ones are destroyed.
	void SetNum(SizeType NewNum, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddDefaulted(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, AllowShrinking);
		}
	}

	void SetNum(SizeType NewNum, bool bAllowShrinking) { SetNum(NewNum, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No); }

	void SetNumZeroed(SizeType NewNum, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddZeroed(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, AllowShrinking);
		}
	}

	void SetNumUninitialized(SizeType NewNum, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddUninitialized(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, AllowShrinking);
		}
	}

	// Lowers the count without running destructors or touching the buffer; the caller answers for
	// the elements cut off.
	void SetNumUnsafeInternal(SizeType NewNum)
	{
		check(NewNum >= 0 && NewNum <= ArrayNum);
		ArrayNum = NewNum;
	}

	void Init(const ElementType& Element, SizeType Number)
	{
		Empty(Number);
		for (SizeType Index = 0; Index < Number; ++Index)
		{
			new (Data + Index) ElementType(Element);
		}
		ArrayNum = Number;
	}

	template<typename OtherAllocator>
	void Append(const TArray<ElementType, OtherAllocator>& Source)
	{
		Append(Source.GetData(), static_cast<SizeType>(Source.Num()));
	}

	// Moves the elements out one by one, so the source may use another allocator. Empty then
	// destroys the moved-from objects and frees the source's buffer.
	template<typename OtherAllocator>
	void Append(TArray<ElementType, OtherAllocator>&& Source)
	{
		const SizeType Count = static_cast<SizeType>(Source.Num());
		Reserve(ArrayNum + Count);
		for (SizeType Index = 0; Index < Count; ++Index)
		{
			new (Data + ArrayNum + Index) ElementType(MoveTempIfPossible(Source.GetData()[Index]));
		}
		ArrayNum += Count;
		Source.Empty();
	}

	void Append(const ElementType* Ptr, SizeType Count)
	{
		check(Count >= 0 && (Ptr != nullptr || Count == 0));
		if (Count == 0)
		{
			return;
		}
		// Reserve may free the buffer Ptr points into, so a range from this array is copied first.
		// The copy has its own buffer, so the nested call takes the normal path.
		if (Ptr >= Data && Ptr < Data + ArrayMax)
		{
			const TArray Copy(Ptr, Count);
			Append(Copy.Data, Count);
			return;
		}
		Reserve(ArrayNum + Count);
		for (SizeType Index = 0; Index < Count; ++Index)
		{
			new (Data + ArrayNum + Index) ElementType(Ptr[Index]);
		}
		ArrayNum += Count;
	}

	void Append(std::initializer_list<ElementType> InitList)
	{
		Append(InitList.begin(), static_cast<SizeType>(InitList.size()));
	}

	TArray& operator+=(const TArray& Other)
	{
		Append(Other);
		return *this;
	}

	TArray& operator+=(TArray&& Other)
	{
		Append(MoveTemp(Other));
		return *this;
	}

	TArray& operator+=(std::initializer_list<ElementType> InitList)
	{
		Append(InitList);
		return *this;
	}

	// KeyType can be whatever ElementType compares to with ==, so a search need not build an
	// element. Returns the lowest matching index.
	template<typename KeyType>
	SizeType Find(const KeyType& Item) const
	{
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	bool Find(const ElementType& Item, SizeType& Index) const
	{
		Index = Find(Item);
		return Index != INDEX_NONE;
	}

	SizeType FindLast(const ElementType& Item) const
	{
		// Ends when Index drops below 0, which relies on SizeType being signed; an empty array
		// starts at -1 and skips the loop.
		for (SizeType Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	bool FindLast(const ElementType& Item, SizeType& Index) const
	{
		Index = FindLast(Item);
		return Index != INDEX_NONE;
	}

	// Looks only at the first Count elements, from Count - 1 down, so passing an earlier result as
	// Count continues the search before it.
	template<typename PredicateType>
	SizeType FindLastByPredicate(PredicateType Predicate, SizeType Count) const
	{
		check(Count >= 0 && Count <= ArrayNum);
		for (SizeType Index = Count - 1; Index >= 0; --Index)
		{
			if (Predicate(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template<typename PredicateType>
	SizeType FindLastByPredicate(PredicateType Predicate) const
	{
		return FindLastByPredicate(Predicate, ArrayNum);
	}

	template<typename KeyType>
	SizeType IndexOfByKey(const KeyType& Key) const
	{
		return Find(Key);
	}

	template<typename PredicateType>
	SizeType IndexOfByPredicate(PredicateType Predicate) const
	{
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (Predicate(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// The pointer goes into the buffer, so a later growth or removal can invalidate it.
	template<typename KeyType>
	ElementType* FindByKey(const KeyType& Key)
	{
		const SizeType Index = Find(Key);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template<typename KeyType>
	const ElementType* FindByKey(const KeyType& Key) const
	{
		const SizeType Index = Find(Key);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template<typename PredicateType>
	ElementType* FindByPredicate(PredicateType Predicate)
	{
		const SizeType Index = IndexOfByPredicate(Predicate);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template<typename PredicateType>
	const ElementType* FindByPredicate(PredicateType Predicate) const
	{
		const SizeType Index = IndexOfByPredicate(Predicate);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template<typename PredicateType>
	TArray FilterByPredicate(PredicateType Predicate) const
	{
		TArray Result;
		for (const ElementType& Element : *this)
		{
			if (Predicate(Element))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	template<typename KeyType>
	bool Contains(const KeyType& Item) const
	{
		return Find(Item) != INDEX_NONE;
	}

	template<typename PredicateType>
	bool ContainsByPredicate(PredicateType Predicate) const
	{
		return IndexOfByPredicate(Predicate) != INDEX_NONE;
	}

	// Arrays of pointers sort by the objects pointed to, as in the engine.
	void Sort() { Sort(TLess<>()); }

	// std::sort may reorder equal elements; StableSort keeps their order. The predicate must be a
	// strict ordering that returns false for equal elements.
	template<typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		std::sort(Data, Data + ArrayNum, TDereferenceWrapper<ElementType, PredicateType>{Predicate});
	}

	void StableSort() { StableSort(TLess<>()); }

	template<typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		std::stable_sort(Data, Data + ArrayNum, TDereferenceWrapper<ElementType, PredicateType>{Predicate});
	}

	// This member hides the global Swap, hence the :: in the call below.
	void Swap(SizeType A, SizeType B)
	{
		RangeCheck(A);
		RangeCheck(B);
		if (A != B)
		{
			::Swap(Data[A], Data[B]);
		}
	}

	void SwapMemory(SizeType A, SizeType B) { Swap(A, B); }

	bool operator==(const TArray& Other) const
	{
		if (ArrayNum != Other.ArrayNum)
		{
			return false;
		}
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (!(Data[Index] == Other.Data[Index]))
			{
				return false;
			}
		}
		return true;
	}

	bool operator!=(const TArray& Other) const { return !(*this == Other); }

	// Range-for uses these raw pointers, so the array must not grow or shrink during such a loop.
	FORCEINLINE ElementType* begin() { return Data; }
	FORCEINLINE const ElementType* begin() const { return Data; }
	FORCEINLINE ElementType* end() { return Data + ArrayNum; }
	FORCEINLINE const ElementType* end() const { return Data + ArrayNum; }

	// Holds an index instead of a pointer, so it survives a reallocation, and each dereference is
	// range-checked.
	class TIterator
	{
	public:
		TIterator(TArray& InArray, SizeType StartIndex = 0)
			: Array(InArray), Index(StartIndex)
		{
		}
		TIterator& operator++()
		{
			++Index;
			return *this;
		}
		TIterator& operator--()
		{
			--Index;
			return *this;
		}
		ElementType& operator*() const { return Array[Index]; }
		ElementType* operator->() const { return &Array[Index]; }
		explicit operator bool() const { return Array.IsValidIndex(Index); }
		SizeType GetIndex() const { return Index; }
		void Reset() { Index = 0; }
		// Steps back because the next element has moved into this slot, and the loop's ++ then
		// lands on it. Removing index 0 leaves Index at -1, so increment before the next
		// dereference.
		void RemoveCurrent()
		{
			Array.RemoveAt(Index);
			--Index;
		}
		void RemoveCurrentSwap()
		{
			Array.RemoveAtSwap(Index);
			// The element swapped in from the end still has to be visited.
			--Index;
		}

	private:
		TArray& Array;
		SizeType Index;
	};

	class TConstIterator
	{
	public:
		TConstIterator(const TArray& InArray, SizeType StartIndex = 0)
			: Array(InArray), Index(StartIndex)
		{
		}
		TConstIterator& operator++()
		{
			++Index;
			return *this;
		}
		TConstIterator& operator--()
		{
			--Index;
			return *this;
		}
		const ElementType& operator*() const { return Array[Index]; }
		const ElementType* operator->() const { return &Array[Index]; }
		explicit operator bool() const { return Array.IsValidIndex(Index); }
		SizeType GetIndex() const { return Index; }
		void Reset() { Index = 0; }

	private:
		const TArray& Array;
		SizeType Index;
	};

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

private:
	// Data is null exactly when ArrayMax is 0, and 0 <= ArrayNum <= ArrayMax holds between calls.
	ElementType* Data = nullptr;
	SizeType ArrayNum = 0;
	SizeType ArrayMax = 0;

	// Runs destructors only; the caller adjusts ArrayNum. For trivially destructible types the
	// loop is compiled away.
	void DestructRange(SizeType From, SizeType To)
	{
		if constexpr (!std::is_trivially_destructible_v<ElementType>)
		{
			for (SizeType Index = From; Index < To; ++Index)
			{
				Data[Index].~ElementType();
			}
		}
	}

	// Expects no live elements, so callers that had some destroy them and set ArrayNum to 0 first.
	// A buffer that fits is reused, but copying an empty source frees it.
	void CopyFrom(const ElementType* Source, SizeType Count)
	{
		if (Count > ArrayMax || (Count == 0 && ArrayMax > 0))
		{
			Reallocate(Count);
		}
		if constexpr (std::is_trivially_copyable_v<ElementType>)
		{
			if (Count > 0)
			{
				std::memcpy(static_cast<void*>(Data), Source, static_cast<SIZE_T>(Count) * sizeof(ElementType));
			}
		}
		else
		{
			for (SizeType Index = 0; Index < Count; ++Index)
			{
				new (Data + Index) ElementType(Source[Index]);
			}
		}
		ArrayNum = Count;
	}

	// Moves the elements into a buffer of exactly NewMax slots.
	void Reallocate(SizeType NewMax)
	{
		// With fewer slots than elements the move would write past the new block, so callers that
		// cut the array lower ArrayNum first.
		check(NewMax >= ArrayNum);
		ElementType* NewData = nullptr;
		if (NewMax > 0)
		{
			const SIZE_T Bytes = static_cast<SIZE_T>(NewMax) * sizeof(ElementType);
			checkf(static_cast<uint64>(NewMax) <= SIZE_MAX / sizeof(ElementType), TEXT("Array size overflow"));
			// malloc covers alignments up to that of max_align_t. Stricter types need
			// aligned_alloc, whose size should be a multiple of the alignment, hence Align. Memory
			// from both is released with std::free.
			NewData = static_cast<ElementType*>(alignof(ElementType) > alignof(std::max_align_t) ? std::aligned_alloc(alignof(ElementType), Align(Bytes, alignof(ElementType))) : std::malloc(Bytes));
			checkf(NewData != nullptr, TEXT("Out of memory allocating %llu bytes"), static_cast<uint64>(Bytes));
		}
		RelocateInto(NewData);
		std::free(Data);
		Data = NewData;
		ArrayMax = NewMax;
	}

	// Move-constructs each element in the new block and destroys the old one at once, leaving Data
	// as raw memory for the caller to free. ArrayNum is untouched. The early return also keeps
	// null pointers away from memcpy.
	void RelocateInto(ElementType* NewData)
	{
		if (ArrayNum == 0)
		{
			return;
		}
		if constexpr (std::is_trivially_copyable_v<ElementType>)
		{
			std::memcpy(static_cast<void*>(NewData), static_cast<const void*>(Data), static_cast<SIZE_T>(ArrayNum) * sizeof(ElementType));
		}
		else
		{
			for (SizeType Index = 0; Index < ArrayNum; ++Index)
			{
				new (NewData + Index) ElementType(MoveTempIfPossible(Data[Index]));
				Data[Index].~ElementType();
			}
		}
	}

	// Makes room for NewNum elements, sized by CalculateSlackGrow, and leaves ArrayNum to the
	// caller.
	void GrowTo(SizeType NewNum)
	{
		checkf(NewNum >= 0, TEXT("Array size overflow"));
		if (NewNum > ArrayMax)
		{
			Reallocate(CalculateSlackGrow(NewNum, ArrayMax));
		}
	}

	// A capacity of 128 shrinks to an exact fit once fewer than 32 elements remain; a capacity of
	// 64 or less is kept.
	void ShrinkIfSparse()
	{
		// Give memory back only when most of the buffer is idle, so that shrinking stays cheap.
		if (ArrayMax > 64 && ArrayNum < ArrayMax / 4)
		{
			Reallocate(ArrayNum);
		}
	}

	template<typename... ArgsType>
	ElementType* EmplaceAtEnd(ArgsType&&... Args)
	{
		if (ArrayNum == ArrayMax)
		{
			// The arguments may refer to an element of this array, so build the new element before
			// the old buffer goes away.
			const SizeType NewMax = CalculateSlackGrow(ArrayNum + 1, ArrayMax);
			checkf(ArrayNum + 1 > 0, TEXT("Array size overflow"));
			// Grown only holds the new block: its ArrayNum stays 0, so its destructor destroys no
			// elements, and after the two Exchange calls it has no buffer to free.
			TArray Grown;
			Grown.Reallocate(NewMax);
			new (Grown.Data + ArrayNum) ElementType(Forward<ArgsType>(Args)...);
			RelocateInto(Grown.Data);
			std::free(Data);
			Data = Exchange(Grown.Data, nullptr);
			ArrayMax = Exchange(Grown.ArrayMax, 0);
		}
		else
		{
			new (Data + ArrayNum) ElementType(Forward<ArgsType>(Args)...);
		}
		return Data + ArrayNum++;
	}

	// Leaves Count unconstructed slots at Index; the elements after them move up.
	void OpenGap(SizeType Index, SizeType Count)
	{
		checkf(Index >= 0 && Index <= ArrayNum && Count >= 0, TEXT("Array insert position out of bounds"));
		GrowTo(ArrayNum + Count);
		if constexpr (std::is_trivially_copyable_v<ElementType>)
		{
			std::memmove(static_cast<void*>(Data + Index + Count), static_cast<const void*>(Data + Index), static_cast<SIZE_T>(ArrayNum - Index) * sizeof(ElementType));
		}
		else
		{
			// Goes from the end down so that each target slot is free: opening 2 slots at index 1
			// of [A,B,C] moves C from 2 to 4, then B from 1 to 3.
			for (SizeType From = ArrayNum - 1; From >= Index; --From)
			{
				new (Data + From + Count) ElementType(MoveTempIfPossible(Data[From]));
				Data[From].~ElementType();
			}
		}
		ArrayNum += Count;
	}
};

// Folds the element hashes from first to last, so ElementType needs its own GetTypeHash. An empty
// array hashes to 0.
template<typename ElementType, typename AllocatorType>
uint32 GetTypeHash(const TArray<ElementType, AllocatorType>& Array)
{
	uint32 Hash = 0;
	for (const ElementType& Element : Array)
	{
		Hash = HashCombineFast(Hash, GetTypeHash(Element));
	}
	return Hash;
}

template<typename T>
using TArray64 = TArray<T, FDefaultAllocator64>;

// A const or reference type does not match the specialisation below, so TIsTArray gives false for
// a const TArray.
template<typename T>
struct TIsTArray : std::false_type
{
};

template<typename ElementType, typename AllocatorType>
struct TIsTArray<TArray<ElementType, AllocatorType>> : std::true_type
{
};
