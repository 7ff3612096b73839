#pragma once

#include "CoreMinimal.h"
#include "UObject/GarbageCollection.h"

// A native object that keeps UObjects alive: the collector asks every live FGCObject for its
// references before it marks.
class COREUOBJECT_API FGCObject
{
public:
	FGCObject();
	FGCObject(const FGCObject& Other);
	FGCObject& operator=(const FGCObject&) { return *this; }
	virtual ~FGCObject();

	virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
	virtual FString GetReferencerName() const = 0;
};
