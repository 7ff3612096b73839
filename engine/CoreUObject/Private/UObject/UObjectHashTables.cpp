/*
 * Files objects by name in one shared map, dropping a name once its last object leaves; removal
 * swaps, so order within a name is not kept. Construction state is separate per thread.
 */
#include "UObjectHashTables.h"

FUObjectHashTables& FUObjectHashTables::Get()
{
	static FUObjectHashTables* Tables = new FUObjectHashTables();
	return *Tables;
}

void FUObjectHashTables::Add(UObjectBase* Object, FName Name)
{
	ByName.FindOrAdd(Name).Add(Object);
}

void FUObjectHashTables::Remove(UObjectBase* Object, FName Name)
{
	if (TArray<UObjectBase*>* Objects = ByName.Find(Name))
	{
		Objects->RemoveSingleSwap(Object, EAllowShrinking::No);
		if (Objects->Num() == 0)
		{
			ByName.Remove(Name);
		}
	}
}

FObjectInitializer*& GetTopObjectInitializer()
{
	static thread_local FObjectInitializer* Top = nullptr;
	return Top;
}
