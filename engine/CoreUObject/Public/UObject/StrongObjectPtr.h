/*
 * Holds an object through a heap-allocated FGCObject that reports it to the garbage collector. A
 * null pointer has no referencer at all; Reset creates one for the first object, reuses it for
 * later ones and destroys it on null.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/GCObject.h"

#include <memory>

class UObject;

// Keeps its object alive for as long as it points at it, from native code outside the object graph.
template<typename T>
class TStrongObjectPtr
{
public:
	TStrongObjectPtr() = default;
	explicit TStrongObjectPtr(T* InObject) { Reset(InObject); }
	// Each copy gets its own referencer, so resetting one pointer leaves the others holding the
	// object.
	TStrongObjectPtr(const TStrongObjectPtr& Other) { Reset(Other.Get()); }
	TStrongObjectPtr& operator=(const TStrongObjectPtr& Other)
	{
		Reset(Other.Get());
		return *this;
	}

	T* Get() const { return Referencer ? static_cast<T*>(Referencer->Object) : nullptr; }
	T* operator->() const { return Get(); }
	// Needs a non-null pointer; there is no check here.
	T& operator*() const { return *Get(); }
	explicit operator bool() const { return Get() != nullptr; }
	bool IsValid() const { return Get() != nullptr; }
	void Reset(T* NewObject = nullptr)
	{
		if (NewObject)
		{
			if (!Referencer)
			{
				Referencer = std::make_unique<FReferencer>();
			}
			Referencer->Object = (UObject*)NewObject;
		}
		else
		{
			Referencer.reset();
		}
	}

private:
	struct FReferencer : public FGCObject
	{
		UObject* Object = nullptr;
		void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Object); }
		FString GetReferencerName() const override { return TEXT("TStrongObjectPtr"); }
	};

	std::unique_ptr<FReferencer> Referencer;
};
