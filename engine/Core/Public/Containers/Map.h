/*
 * Maps keys to values by storing each pair as one element of a TSet whose default key functions
 * look only at the pair's Key. Additions funnel through Emplace, which builds a pair and lets the
 * set replace or insert it; lookups ask the set for the pair and hand back its Value. Sorting,
 * removal and iteration are forwarded too, so slot ids, order and reuse are the set's. A stored
 * key must not be changed, because the set finds its pair again through the key's hash.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Set.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Tuple.h"
#include "Templates/UnrealTemplate.h"

#include <initializer_list>

// Takes identity from Key alone, so two pairs with the same key and different values count as the
// same element. That is what makes a second Add replace the first.
template<typename KeyType, typename ValueType, bool bInAllowDuplicateKeys = false>
struct TDefaultMapKeyFuncs
{
	using KeyInitType = const KeyType&;
	using ElementInitType = const TPair<KeyType, ValueType>&;
	static constexpr bool bAllowDuplicateKeys = bInAllowDuplicateKeys;

	static KeyInitType GetSetKey(ElementInitType Element) { return Element.Key; }
	static bool Matches(KeyInitType A, KeyInitType B) { return A == B; }
	template<typename ComparableKey>
	static bool Matches(KeyInitType A, const ComparableKey& B) { return A == B; }
	static uint32 GetKeyHash(KeyInitType Key) { return GetTypeHash(Key); }
	template<typename ComparableKey>
	static uint32 GetKeyHash(const ComparableKey& Key) { return GetTypeHash(Key); }
};

template<typename KeyType, typename ValueType>
struct TDefaultMapHashableKeyFuncs : TDefaultMapKeyFuncs<KeyType, ValueType, false>
{
};

// A set of key/value pairs: iteration follows the set's slot order (insertion order, with the
// slots of removed pairs reused by later additions, newest freed slot first).
template<typename InKeyType, typename InValueType, typename SetAllocator = FDefaultSetAllocator, typename KeyFuncs = TDefaultMapHashableKeyFuncs<InKeyType, InValueType>>
class TMap
{
public:
	using KeyType = InKeyType;
	using ValueType = InValueType;
	using ElementType = TPair<KeyType, ValueType>;
	using KeyConstPointerType = const KeyType&;
	using KeyInitType = typename KeyFuncs::KeyInitType;
	using ElementSetType = TSet<ElementType, KeyFuncs, SetAllocator>;

	TMap() = default;
	TMap(const TMap&) = default;
	TMap(TMap&&) = default;
	TMap& operator=(const TMap&) = default;
	TMap& operator=(TMap&&) = default;

	// With unique keys, a repeated key keeps one pair holding the last value: {1, A}, {1, B} ends
	// as {1, B}.
	TMap(std::initializer_list<ElementType> InitList)
	{
		Reserve(static_cast<int32>(InitList.size()));
		for (const ElementType& Element : InitList)
		{
			Add(Element.Key, Element.Value);
		}
	}

	int32 Num() const { return Pairs.Num(); }
	bool IsEmpty() const { return Pairs.IsEmpty(); }
	SIZE_T GetAllocatedSize() const { return Pairs.GetAllocatedSize(); }

	void Empty(int32 ExpectedNumElements = 0) { Pairs.Empty(ExpectedNumElements); }
	void Reset() { Pairs.Reset(); }
	void Reserve(int32 Number) { Pairs.Reserve(Number); }
	void Shrink() { Pairs.Shrink(); }
	void Compact() { Pairs.Compact(); }
	void CompactStable() { Pairs.CompactStable(); }

	// Adding a key that is present replaces its value (and key) in the pair's existing slot.
	template<typename KeyArg, typename ValueArg>
	ValueType& Emplace(KeyArg&& InKey, ValueArg&& InValue)
	{
		// The pair is built before the lookup, so rvalue arguments are consumed even when the key
		// exists. Indexing by the returned id reaches the stored pair without a second search.
		const FSetElementId Id = Pairs.Emplace(ElementType(Forward<KeyArg>(InKey), Forward<ValueArg>(InValue)));
		return Pairs[Id].Value;
	}

	// With unique keys, adding a present key this way resets its value to ValueType(); FindOrAdd
	// leaves it alone.
	template<typename KeyArg>
	ValueType& Emplace(KeyArg&& InKey)
	{
		const FSetElementId Id = Pairs.Emplace(ElementType(Forward<KeyArg>(InKey), ValueType()));
		return Pairs[Id].Value;
	}

	ValueType& Add(const KeyType& InKey, const ValueType& InValue) { return Emplace(InKey, InValue); }
	ValueType& Add(const KeyType& InKey, ValueType&& InValue) { return Emplace(InKey, MoveTemp(InValue)); }
	ValueType& Add(KeyType&& InKey, const ValueType& InValue) { return Emplace(MoveTemp(InKey), InValue); }
	ValueType& Add(KeyType&& InKey, ValueType&& InValue) { return Emplace(MoveTemp(InKey), MoveTemp(InValue)); }
	ValueType& Add(const KeyType& InKey) { return Emplace(InKey); }
	ValueType& Add(KeyType&& InKey) { return Emplace(MoveTemp(InKey)); }
	ValueType& Add(const ElementType& Pair) { return Emplace(Pair.Key, Pair.Value); }
	ValueType& Add(ElementType&& Pair) { return Emplace(MoveTemp(Pair.Key), MoveTemp(Pair.Value)); }

	// A miss hashes the key twice, once in Find and once in Emplace. Calling Emplace directly
	// would overwrite an existing value.
	ValueType& FindOrAdd(const KeyType& Key)
	{
		if (ValueType* Found = Find(Key))
		{
			return *Found;
		}
		return Emplace(Key);
	}

	ValueType& FindOrAdd(KeyType&& Key)
	{
		// Find takes the key by const reference, so the key is still intact when a miss moves it
		// into the new pair.
		if (ValueType* Found = Find(Key))
		{
			return *Found;
		}
		return Emplace(MoveTemp(Key));
	}

	template<typename ValueArg>
	ValueType& FindOrAdd(const KeyType& Key, ValueArg&& Value)
	{
		// Value is forwarded only on a miss; a hit ignores it.
		if (ValueType* Found = Find(Key))
		{
			return *Found;
		}
		return Emplace(Key, Forward<ValueArg>(Value));
	}

	// Null means the key is absent; a stored value that is itself null or zero still gives a
	// non-null result.
	ValueType* Find(KeyConstPointerType Key)
	{
		ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}

	const ValueType* Find(KeyConstPointerType Key) const
	{
		const ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}

	// Returns a copy, or a value-initialized ValueType on a miss, so for numbers a stored zero and
	// an absent key look the same to the caller.
	ValueType FindRef(KeyConstPointerType Key) const
	{
		const ElementType* Pair = Pairs.Find(Key);
		return Pair ? Pair->Value : ValueType();
	}

	// For keys known to be present: a miss trips the check instead of adding a pair, and
	// operator[] behaves the same way.
	ValueType& FindChecked(KeyConstPointerType Key)
	{
		ElementType* Pair = Pairs.Find(Key);
		check(Pair != nullptr);
		return Pair->Value;
	}

	const ValueType& FindChecked(KeyConstPointerType Key) const
	{
		const ElementType* Pair = Pairs.Find(Key);
		check(Pair != nullptr);
		return Pair->Value;
	}

	// Values are not hashed, so this walks the pairs in slot order and returns the first match.
	const KeyType* FindKey(const ValueType& Value) const
	{
		for (const ElementType& Pair : Pairs)
		{
			if (Pair.Value == Value)
			{
				return &Pair.Key;
			}
		}
		return nullptr;
	}

	ValueType& operator[](KeyConstPointerType Key) { return FindChecked(Key); }
	const ValueType& operator[](KeyConstPointerType Key) const { return FindChecked(Key); }

	bool Contains(KeyConstPointerType Key) const { return Pairs.Contains(Key); }

	int32 Remove(KeyConstPointerType Key) { return Pairs.Remove(Key); }

	bool RemoveAndCopyValue(KeyConstPointerType Key, ValueType& OutRemovedValue)
	{
		const FSetElementId Id = Pairs.FindId(Key);
		if (!Id.IsValidId())
		{
			return false;
		}
		// Only the value is moved out. The key must stay intact because Remove(Id) hashes it again
		// to find the chain that links to this slot.
		OutRemovedValue = MoveTemp(Pairs[Id].Value);
		Pairs.Remove(Id);
		return true;
	}

	ValueType FindAndRemoveChecked(KeyConstPointerType Key)
	{
		const FSetElementId Id = Pairs.FindId(Key);
		check(Id.IsValidId());
		ValueType Result = MoveTemp(Pairs[Id].Value);
		Pairs.Remove(Id);
		return Result;
	}

	template<typename ArrayAllocator>
	int32 GetKeys(TArray<KeyType, ArrayAllocator>& OutKeys) const
	{
		OutKeys.Reset();
		OutKeys.Reserve(Num());
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}

	int32 GetKeys(TSet<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}

	TArray<KeyType> GetKeys() const
	{
		TArray<KeyType> Keys;
		GetKeys(Keys);
		return Keys;
	}

	// Both arrays come out in slot order, so position i of one belongs to position i of the other.
	template<typename ArrayAllocator>
	void GenerateKeyArray(TArray<KeyType, ArrayAllocator>& OutArray) const
	{
		OutArray.Empty(Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Key);
		}
	}

	template<typename ArrayAllocator>
	void GenerateValueArray(TArray<ValueType, ArrayAllocator>& OutArray) const
	{
		OutArray.Empty(Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Value);
		}
	}

	template<typename OtherSetAllocator>
	void Append(const TMap<KeyType, ValueType, OtherSetAllocator, KeyFuncs>& Other)
	{
		// Reserves as if no keys were shared. With 3 and 4 pairs room is made for 7, though one
		// shared key leaves 6.
		Reserve(Num() + Other.Num());
		for (const ElementType& Pair : Other)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	template<typename OtherSetAllocator>
	void Append(TMap<KeyType, ValueType, OtherSetAllocator, KeyFuncs>&& Other)
	{
		Reserve(Num() + Other.Num());
		for (ElementType& Pair : Other)
		{
			Add(MoveTemp(Pair.Key), MoveTemp(Pair.Value));
		}
		// The loop leaves moved-from keys in Other, whose hashes may no longer match their
		// buckets. Reset discards them and clears the buckets without hashing a key.
		Other.Reset();
	}

	template<typename PredicateType>
	void KeySort(const PredicateType& Predicate)
	{
		// The set's Sort renumbers the slots, so ids and pointers taken earlier may no longer
		// refer to the same pairs.
		Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); });
	}

	template<typename PredicateType>
	void KeyStableSort(const PredicateType& Predicate)
	{
		Pairs.StableSort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); });
	}

	template<typename PredicateType>
	void ValueSort(const PredicateType& Predicate)
	{
		Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Value, B.Value); });
	}

	template<typename PredicateType>
	void ValueStableSort(const PredicateType& Predicate)
	{
		Pairs.StableSort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Value, B.Value); });
	}

	template<typename PredicateType>
	TMap FilterByPredicate(PredicateType Predicate) const
	{
		// Kept pairs are added in slot order, and gaps left by removals in this map are not
		// carried over.
		TMap Result;
		for (const ElementType& Pair : Pairs)
		{
			if (Predicate(Pair))
			{
				Result.Add(Pair.Key, Pair.Value);
			}
		}
		return Result;
	}

	bool OrderIndependentCompareEqual(const TMap& Other) const
	{
		if (Num() != Other.Num())
		{
			return false;
		}
		// With unique keys and equal counts, finding each pair of this map in Other is enough;
		// Other has no room for an extra key.
		for (const ElementType& Pair : Pairs)
		{
			const ValueType* OtherValue = Other.Find(Pair.Key);
			if (!OtherValue || !(*OtherValue == Pair.Value))
			{
				return false;
			}
		}
		return true;
	}

	// Wraps the set iterator so that Key() and Value() can be read directly. begin() and end()
	// return the set's own iterators instead, so a range-for yields whole pairs.
	template<bool bConst>
	class TBaseIterator
	{
	public:
		using SetIteratorType = std::conditional_t<bConst, typename ElementSetType::TConstIterator, typename ElementSetType::TIterator>;
		using ItElementType = std::conditional_t<bConst, const ElementType, ElementType>;
		using ItValueType = std::conditional_t<bConst, const ValueType, ValueType>;

		explicit TBaseIterator(const SetIteratorType& InIt)
			: It(InIt)
		{
		}

		TBaseIterator& operator++()
		{
			++It;
			return *this;
		}

		explicit operator bool() const { return static_cast<bool>(It); }
		bool operator!() const { return !It; }
		bool operator==(const TBaseIterator& Other) const { return It == Other.It; }
		bool operator!=(const TBaseIterator& Other) const { return It != Other.It; }

		ItElementType& operator*() const { return *It; }
		ItElementType* operator->() const { return &*It; }
		// Const even for the mutable iterator, since editing a stored key could leave its pair in
		// the wrong bucket.
		const KeyType& Key() const { return It->Key; }
		ItValueType& Value() const { return It->Value; }
		FSetElementId GetId() const { return It.GetId(); }

	protected:
		SetIteratorType It;
	};

	class TIterator : public TBaseIterator<false>
	{
	public:
		explicit TIterator(TMap& InMap)
			: TBaseIterator<false>(InMap.Pairs.CreateIterator())
		{
		}
		explicit TIterator(const typename ElementSetType::TIterator& InIt)
			: TBaseIterator<false>(InIt)
		{
		}
		void RemoveCurrent() { this->It.RemoveCurrent(); }
	};

	class TConstIterator : public TBaseIterator<true>
	{
	public:
		explicit TConstIterator(const TMap& InMap)
			: TBaseIterator<true>(InMap.Pairs.CreateConstIterator())
		{
		}
		explicit TConstIterator(const typename ElementSetType::TConstIterator& InIt)
			: TBaseIterator<true>(InIt)
		{
		}
	};

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	auto begin() { return Pairs.begin(); }
	auto end() { return Pairs.end(); }
	auto begin() const { return Pairs.begin(); }
	auto end() const { return Pairs.end(); }

private:
	ElementSetType Pairs;
};

template<typename KeyType, typename ValueType, typename SetAllocator, typename KeyFuncs>
struct TContainerTraits<TMap<KeyType, ValueType, SetAllocator, KeyFuncs>>
{
	static constexpr bool MoveWillEmptyContainer = true;
};
