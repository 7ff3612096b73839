/*
 * Finds objects by scanning the global object array from slot 0 upward, testing one slot after
 * another. The iterator's constructor first builds pending types and then settles on the first
 * match; each ++ resumes after the slot last visited.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

// Walks every live object of class T (derived classes included) that is not being destroyed;
// class default objects are skipped unless asked for.
template<class T>
class TObjectIterator
{
public:
	explicit TObjectIterator(EObjectFlags AdditionalExclusionFlags = RF_ClassDefaultObject, bool bIncludeDerivedClasses = true)
		: ExclusionFlags(AdditionalExclusionFlags), bIncludeDerived(bIncludeDerivedClasses)
	{
		ProcessNewlyLoadedUObjects();
		Advance();
	}

	explicit operator bool() const { return Current != nullptr; }
	bool operator!() const { return Current == nullptr; }
	TObjectIterator& operator++()
	{
		Advance();
		return *this;
	}
	T* operator*() const { return Current; }
	T* operator->() const { return Current; }

private:
	void Advance()
	{
		Current = nullptr;
		// Read again on each step, so objects added at the end of the array while a loop runs are
		// reached too.
		const int32 Num = GUObjectArray.GetObjectArrayNum();
		while (++Index < Num)
		{
			const FUObjectItem* Item = GUObjectArray.IndexToObjectItem(Index);
			UObject* Object = Item ? static_cast<UObject*>(Item->Object) : nullptr;
			if (!Object || Item->IsUnreachable() || Object->HasAnyFlags(ExclusionFlags | RF_BeginDestroyed))
			{
				continue;
			}
			if (bIncludeDerived ? Object->IsA(T::StaticClass()) : Object->GetClass() == T::StaticClass())
			{
				// Index stays on this slot, so the next call goes on with the one after it.
				Current = static_cast<T*>(Object);
				return;
			}
		}
	}

	EObjectFlags ExclusionFlags;
	bool bIncludeDerived;
	int32 Index = -1;
	T* Current = nullptr;
};

template<class T>
struct TObjectRange
{
	explicit TObjectRange(EObjectFlags AdditionalExclusionFlags = RF_ClassDefaultObject, bool bIncludeDerivedClasses = true)
		: Begin(AdditionalExclusionFlags, bIncludeDerivedClasses)
	{
	}

	struct FEnd
	{
	};
	struct FIterator
	{
		TObjectIterator<T> It;
		T* operator*() const { return *It; }
		FIterator& operator++()
		{
			++It;
			return *this;
		}
		bool operator!=(const FEnd&) const { return static_cast<bool>(It); }
	};
	// Copies the stored iterator, so a second loop over the same range starts again from the match
	// found when the range was built.
	FIterator begin() const { return FIterator{Begin}; }
	FEnd end() const { return FEnd(); }

	TObjectIterator<T> Begin;
};
