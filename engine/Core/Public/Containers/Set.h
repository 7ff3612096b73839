/*
 * Stores elements in numbered slots and finds them through hash buckets, refusing repeated keys
 * unless KeyFuncs allows them. Hash holds the first slot number of each bucket's chain, and
 * HashNextId in each element holds the next, with INDEX_NONE at the end. A lookup hashes the key,
 * picks the bucket and walks its chain with Matches; additions end in AddNew, which links the new
 * slot or has Rehash rebuild the chains when more buckets are needed. Elements and Hash must
 * change together: between calls an occupied slot is in one chain and a freed slot in none.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/SparseArray.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <bit>
#include <initializer_list>
#include <type_traits>

// Wraps a slot number in its own type, so a plain integer does not convert to it by accident.
// IsValidId here tells only whether the id is set; TSet::IsValidId asks whether the slot is
// occupied.
class FSetElementId
{
public:
	FSetElementId() = default;

	bool IsValidId() const { return Index != INDEX_NONE; }
	int32 AsInteger() const { return Index; }
	static FSetElementId FromInteger(int32 Integer) { return FSetElementId(Integer); }

	bool operator==(const FSetElementId& Other) const { return Index == Other.Index; }
	bool operator!=(const FSetElementId& Other) const { return Index != Other.Index; }

private:
	int32 Index = INDEX_NONE;

	explicit FSetElementId(int32 InIndex)
		: Index(InIndex)
	{
	}
};

// The set reaches keys only through these functions. Keys that match must hash alike, since only
// one bucket's chain is searched.
template<typename InElementType, bool bInAllowDuplicateKeys = false>
struct DefaultKeyFuncs
{
	using KeyType = InElementType;
	using KeyInitType = const InElementType&;
	using ElementInitType = const InElementType&;
	static constexpr bool bAllowDuplicateKeys = bInAllowDuplicateKeys;

	static KeyInitType GetSetKey(ElementInitType Element) { return Element; }
	static bool Matches(KeyInitType A, KeyInitType B) { return A == B; }
	template<typename ComparableKey>
	static bool Matches(KeyInitType A, const ComparableKey& B) { return A == B; }
	static uint32 GetKeyHash(KeyInitType Key) { return GetTypeHash(Key); }
	template<typename ComparableKey>
	static uint32 GetKeyHash(const ComparableKey& Key) { return GetTypeHash(Key); }
};

// Elements live in a sparse array, so they iterate in slot order; a hash index of chained slot
// numbers finds them by key.
template<typename InElementType, typename KeyFuncs = DefaultKeyFuncs<InElementType>, typename Allocator = FDefaultSetAllocator>
class TSet
{
	template<typename, typename, typename>
	friend class TSet;

public:
	using ElementType = InElementType;

private:
	struct FElement
	{
		ElementType Value;
		// Slot number of the next element in the same bucket. Being an index rather than a
		// pointer, it stays usable when the element storage moves.
		int32 HashNextId = INDEX_NONE;

		template<typename ArgType>
		explicit FElement(ArgType&& InValue)
			: Value(Forward<ArgType>(InValue))
		{
		}
	};

public:
	using KeyInitType = typename KeyFuncs::KeyInitType;
	using SizeType = int32;

	TSet() = default;
	TSet(const TSet&) = default;
	TSet& operator=(const TSet&) = default;

	TSet(TSet&& Other) noexcept
		: Elements(MoveTemp(Other.Elements)), Hash(MoveTemp(Other.Hash))
	{
	}

	TSet& operator=(TSet&& Other) noexcept
	{
		Elements = MoveTemp(Other.Elements);
		Hash = MoveTemp(Other.Hash);
		return *this;
	}

	TSet(std::initializer_list<ElementType> InitList)
	{
		Reserve(static_cast<int32>(InitList.size()));
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}

	template<typename ArrayAllocator>
	explicit TSet(const TArray<ElementType, ArrayAllocator>& Array)
	{
		Append(Array);
	}

	int32 Num() const { return Elements.Num(); }
	bool IsEmpty() const { return Elements.Num() == 0; }
	int32 GetMaxIndex() const { return Elements.GetMaxIndex(); }
	SIZE_T GetAllocatedSize() const { return static_cast<SIZE_T>(Elements.GetMaxIndex()) * sizeof(FElement) + Hash.GetAllocatedSize(); }

	void Empty(int32 ExpectedNumElements = 0)
	{
		Elements.Empty(ExpectedNumElements);
		Hash.Empty();
	}

	void Reset()
	{
		Elements.Reset();
		// The buckets keep their number but must be cleared, as their heads still name slots that
		// were just freed.
		for (int32& Bucket : Hash)
		{
			Bucket = INDEX_NONE;
		}
	}

	void Reserve(int32 Number)
	{
		Elements.Reserve(Number);
		// Buckets only grow here. Reserving 100 asks for 128, so growing to 128 elements then
		// needs no rehash.
		if (DesiredBuckets(Number) > Hash.Num())
		{
			Rehash(DesiredBuckets(Number));
		}
	}

	void Shrink() { Elements.Shrink(); }
	void Compact() {}
	void CompactStable() {}

	// An id names a slot, not an element: once a freed slot is reused, an old id is valid again
	// and reaches the new element.
	bool IsValidId(FSetElementId Id) const { return Elements.IsAllocated(Id.AsInteger()); }

	// The reference is mutable, but changing the part GetSetKey reads leaves the element in the
	// chain of its old hash, where a lookup by the new key can miss it.
	ElementType& operator[](FSetElementId Id) { return Elements[Id.AsInteger()].Value; }
	const ElementType& operator[](FSetElementId Id) const { return Elements[Id.AsInteger()].Value; }
	ElementType& Get(FSetElementId Id) { return Elements[Id.AsInteger()].Value; }
	const ElementType& Get(FSetElementId Id) const { return Elements[Id.AsInteger()].Value; }

	// An element whose key is already present replaces the old one in its slot.
	template<typename ArgType>
	FSetElementId Emplace(ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr)
	{
		// The element is built first because its key is read from it. The hash is computed once
		// and serves both the search and AddNew.
		ElementType Element(Forward<ArgType>(Arg));
		const uint32 KeyHash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Element));
		if constexpr (!KeyFuncs::bAllowDuplicateKeys)
		{
			const int32 Existing = FindIndexByHash(KeyHash, KeyFuncs::GetSetKey(Element));
			if (Existing != INDEX_NONE)
			{
				// Matching keys share a hash, so the slot is already in the right chain and no
				// link changes.
				Elements[Existing].Value = MoveTemp(Element);
				if (bIsAlreadyInSetPtr)
				{
					*bIsAlreadyInSetPtr = true;
				}
				return FSetElementId::FromInteger(Existing);
			}
		}
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = false;
		}
		return FSetElementId::FromInteger(AddNew(MoveTemp(Element), KeyHash));
	}

	FSetElementId Add(const ElementType& Element, bool* bIsAlreadyInSetPtr = nullptr) { return Emplace(Element, bIsAlreadyInSetPtr); }
	FSetElementId Add(ElementType&& Element, bool* bIsAlreadyInSetPtr = nullptr) { return Emplace(MoveTemp(Element), bIsAlreadyInSetPtr); }

	template<typename ArrayAllocator>
	void Append(const TArray<ElementType, ArrayAllocator>& Array)
	{
		Reserve(Num() + Array.Num());
		for (const ElementType& Element : Array)
		{
			Add(Element);
		}
	}

	template<typename OtherKeyFuncs, typename OtherAllocator>
	void Append(const TSet<ElementType, OtherKeyFuncs, OtherAllocator>& Other)
	{
		Reserve(Num() + Other.Num());
		for (const ElementType& Element : Other)
		{
			Add(Element);
		}
	}

	void Append(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}

	FSetElementId FindId(KeyInitType Key) const
	{
		return FSetElementId::FromInteger(FindIndexByHash(KeyFuncs::GetKeyHash(Key), Key));
	}

	// KeyHash must equal what KeyFuncs::GetKeyHash gives for the stored key. Key may be of another
	// type, which spares the caller building a KeyType.
	template<typename ComparableKey>
	FSetElementId FindIdByHash(uint32 KeyHash, const ComparableKey& Key) const
	{
		return FSetElementId::FromInteger(FindIndexByHash(KeyHash, Key));
	}

	ElementType* Find(KeyInitType Key)
	{
		const int32 Index = FindIndexByHash(KeyFuncs::GetKeyHash(Key), Key);
		return Index != INDEX_NONE ? &Elements[Index].Value : nullptr;
	}

	const ElementType* Find(KeyInitType Key) const
	{
		const int32 Index = FindIndexByHash(KeyFuncs::GetKeyHash(Key), Key);
		return Index != INDEX_NONE ? &Elements[Index].Value : nullptr;
	}

	template<typename ComparableKey>
	ElementType* FindByHash(uint32 KeyHash, const ComparableKey& Key)
	{
		const int32 Index = FindIndexByHash(KeyHash, Key);
		return Index != INDEX_NONE ? &Elements[Index].Value : nullptr;
	}

	const ElementType& FindChecked(KeyInitType Key) const
	{
		const ElementType* Found = Find(Key);
		check(Found != nullptr);
		return *Found;
	}

	ElementType& FindChecked(KeyInitType Key)
	{
		ElementType* Found = Find(Key);
		check(Found != nullptr);
		return *Found;
	}

	bool Contains(KeyInitType Key) const { return FindIndexByHash(KeyFuncs::GetKeyHash(Key), Key) != INDEX_NONE; }

	template<typename ComparableKey>
	bool ContainsByHash(uint32 KeyHash, const ComparableKey& Key) const
	{
		return FindIndexByHash(KeyHash, Key) != INDEX_NONE;
	}

	int32 Remove(KeyInitType Key)
	{
		int32 NumRemoved = 0;
		if (Hash.Num() == 0)
		{
			return 0;
		}
		const uint32 KeyHash = KeyFuncs::GetKeyHash(Key);
		// Link points at whichever int32 names the current slot, the bucket head or the previous
		// element's HashNextId, so unlinking is one write in both cases. In a chain 5, 2, 7,
		// removing 2 writes 7 into the HashNextId of 5.
		for (int32* Link = &Bucket(KeyHash); *Link != INDEX_NONE;)
		{
			FElement& Element = Elements[*Link];
			if (KeyFuncs::Matches(KeyFuncs::GetSetKey(Element.Value), Key))
			{
				const int32 Index = *Link;
				*Link = Element.HashNextId;
				// Follows the unlink because the removed element holds the HashNextId just read.
				// Link itself stays put, so with duplicate keys the loop next examines the
				// successor.
				Elements.RemoveAt(Index);
				++NumRemoved;
				if constexpr (!KeyFuncs::bAllowDuplicateKeys)
				{
					break;
				}
			}
			else
			{
				Link = &Element.HashNextId;
			}
		}
		return NumRemoved;
	}

	void Remove(FSetElementId Id)
	{
		const int32 Index = Id.AsInteger();
		checkf(Elements.IsAllocated(Index), TEXT("Set element id %d is not valid"), Index);
		Unlink(Index);
		Elements.RemoveAt(Index);
	}

	TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		Result.Reserve(Num());
		for (const ElementType& Element : *this)
		{
			Result.Add(Element);
		}
		return Result;
	}

	TSet Intersect(const TSet& Other) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (Other.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	TSet Union(const TSet& Other) const
	{
		// With unique keys, elements of Other replace matching ones in the copy, so on a clash
		// Other's version is kept.
		TSet Result(*this);
		Result.Append(Other);
		return Result;
	}

	TSet Difference(const TSet& Other) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (!Other.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	bool Includes(const TSet& Other) const
	{
		for (const ElementType& Element : Other)
		{
			if (!Contains(KeyFuncs::GetSetKey(Element)))
			{
				return false;
			}
		}
		return true;
	}

	// Sorting moves the elements into new slots 0..Num-1 in sorted order.
	template<typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		TArray<ElementType> Sorted;
		Sorted.Reserve(Num());
		for (ElementType& Element : *this)
		{
			// From here until Empty the chains describe moved-from elements, so the predicate must
			// not query this set.
			Sorted.Add(MoveTempIfPossible(Element));
		}
		Sorted.Sort(Predicate);
		Empty(Sorted.Num());
		for (ElementType& Element : Sorted)
		{
			// AddNew makes no duplicate check, and none is needed for elements that already lived
			// together in the set. The hash argument still reads a full Element:
			// MoveTempIfPossible only casts, and the move happens inside AddNew.
			AddNew(MoveTempIfPossible(Element), KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Element)));
		}
	}

	template<typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		TArray<ElementType> Sorted;
		Sorted.Reserve(Num());
		for (ElementType& Element : *this)
		{
			Sorted.Add(MoveTempIfPossible(Element));
		}
		Sorted.StableSort(Predicate);
		Empty(Sorted.Num());
		for (ElementType& Element : Sorted)
		{
			AddNew(MoveTempIfPossible(Element), KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Element)));
		}
	}

	template<bool bConst>
	class TBaseIterator
	{
	public:
		using SetType = std::conditional_t<bConst, const TSet, TSet>;
		using ItElementType = std::conditional_t<bConst, const ElementType, ElementType>;
		using SlotIterator = std::conditional_t<bConst, typename TSparseArray<FElement>::TConstIterator, typename TSparseArray<FElement>::TIterator>;

		TBaseIterator(SetType& InSet, int32 StartIndex)
			: Set(&InSet), It(InSet.Elements, StartIndex)
		{
		}

		TBaseIterator& operator++()
		{
			++It;
			return *this;
		}

		ItElementType& operator*() const { return It->Value; }
		ItElementType* operator->() const { return &It->Value; }
		explicit operator bool() const { return static_cast<bool>(It); }
		bool operator!() const { return !It; }
		bool operator==(const TBaseIterator& Other) const { return It == Other.It; }
		bool operator!=(const TBaseIterator& Other) const { return It != Other.It; }
		FSetElementId GetId() const { return FSetElementId::FromInteger(It.GetIndex()); }

	protected:
		SetType* Set;
		SlotIterator It;
	};

	class TIterator : public TBaseIterator<false>
	{
	public:
		using TBaseIterator<false>::TBaseIterator;
		explicit TIterator(TSet& InSet)
			: TBaseIterator<false>(InSet, 0)
		{
		}
		// Removing through the set also takes the slot out of its hash chain, which the slot
		// iterator knows nothing about. This is why the iterator keeps a pointer to the set.
		void RemoveCurrent() { this->Set->Remove(this->GetId()); }
	};

	class TConstIterator : public TBaseIterator<true>
	{
	public:
		using TBaseIterator<true>::TBaseIterator;
		explicit TConstIterator(const TSet& InSet)
			: TBaseIterator<true>(InSet, 0)
		{
		}
	};

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	TIterator begin() { return TIterator(*this, 0); }
	TIterator end() { return TIterator(*this, Elements.GetMaxIndex()); }
	TConstIterator begin() const { return TConstIterator(*this, 0); }
	TConstIterator end() const { return TConstIterator(*this, Elements.GetMaxIndex()); }

	// With unique keys, equal counts plus Includes in one direction prove the same keys. Elements
	// are matched by key only.
	friend bool LegacyCompareEqual(const TSet& A, const TSet& B) { return A.Num() == B.Num() && A.Includes(B); }

private:
	TSparseArray<FElement> Elements;
	TArray<int32> Hash;

	static int32 DesiredBuckets(int32 NumElements)
	{
		int32 Buckets = 8;
		// Rounds up to a power of two: 8 stays 8, 9 gives 16, 100 gives 128. Stopping at 1 << 30
		// keeps the shift inside int32.
		while (Buckets < NumElements && Buckets < (1 << 30))
		{
			Buckets <<= 1;
		}
		return Buckets;
	}

	// Fibonacci hashing: the top bits of the product spread pointer-like and sequential hashes
	// evenly over the power-of-two bucket count.
	int32 BucketIndex(uint32 KeyHash) const { return static_cast<int32>((KeyHash * 0x9E3779B1u) >> (std::countl_zero(static_cast<uint32>(Hash.Num())) + 1)); }
	// With 8 buckets BucketIndex shifts by 28 + 1 = 29, leaving three bits. Hash 1 gives
	// 0x9E3779B1 >> 29 = 4, and hash 2 wraps to 0x3C6EF362, giving bucket 1. Hash must not be
	// empty: zero buckets would mean a shift by 33, which is undefined for a uint32.
	int32& Bucket(uint32 KeyHash) { return Hash[BucketIndex(KeyHash)]; }
	const int32& Bucket(uint32 KeyHash) const { return Hash[BucketIndex(KeyHash)]; }

	template<typename ComparableKey>
	int32 FindIndexByHash(uint32 KeyHash, const ComparableKey& Key) const
	{
		if (Hash.Num() == 0)
		{
			return INDEX_NONE;
		}
		for (int32 Index = Bucket(KeyHash); Index != INDEX_NONE; Index = Elements[Index].HashNextId)
		{
			if (KeyFuncs::Matches(KeyFuncs::GetSetKey(Elements[Index].Value), Key))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	int32 AddNew(ElementType&& Element, uint32 KeyHash)
	{
		const int32 Index = Elements.AllocateIndex();
		new (Elements.GetSlotPointer(Index)) FElement(MoveTemp(Element));
		// Num() already counts the new element. With 8 buckets the ninth element asks for 16, and
		// Rehash links it together with the rest; linking it again here could make its HashNextId
		// point to itself.
		if (DesiredBuckets(Elements.Num()) > Hash.Num())
		{
			Rehash(DesiredBuckets(Elements.Num()));
		}
		else
		{
			int32& Head = Bucket(KeyHash);
			Elements[Index].HashNextId = Head;
			Head = Index;
		}
		return Index;
	}

	void Unlink(int32 Index)
	{
		const uint32 KeyHash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Elements[Index].Value));
		// The key must hash as it did when the slot was linked, otherwise the walk can go down
		// another chain and never meet Index.
		for (int32* Link = &Bucket(KeyHash); *Link != INDEX_NONE; Link = &Elements[*Link].HashNextId)
		{
			if (*Link == Index)
			{
				*Link = Elements[Index].HashNextId;
				return;
			}
		}
	}

	void Rehash(int32 NumBuckets)
	{
		Hash.Reset();
		Hash.Init(INDEX_NONE, NumBuckets);
		// Elements stay in their slots, so ids remain good; only the heads and the HashNextId
		// values are written anew.
		for (auto It = Elements.begin(); It; ++It)
		{
			int32& Head = Bucket(KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(It->Value)));
			It->HashNextId = Head;
			Head = It.GetIndex();
		}
	}
};

template<typename ElementType, typename KeyFuncs, typename Allocator>
struct TContainerTraits<TSet<ElementType, KeyFuncs, Allocator>>
{
	static constexpr bool MoveWillEmptyContainer = true;
};
