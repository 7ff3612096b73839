#pragma once

#include "CoreMinimal.h"

class UObjectBase;
class UObject;

// Objects by name, for finding an object by its outer and name without walking every object.
class FUObjectHashTables
{
public:
	static FUObjectHashTables& Get();

	void Add(UObjectBase* Object, FName Name);
	void Remove(UObjectBase* Object, FName Name);
	// The objects of that name, in any outer.
	const TArray<UObjectBase*>* Find(FName Name) const { return ByName.Find(Name); }

private:
	TMap<FName, TArray<UObjectBase*>> ByName;
};

// The top of the per-thread stack of constructions in progress.
class FObjectInitializer;
FObjectInitializer*& GetTopObjectInitializer();
