/*
 * Creates one subsystem for each most derived concrete class of a base type, and shuts them down
 * in reverse. Initialize queues the classes and works through the queue; a subsystem's own
 * Initialize can call InitializeDependency to pull another class forward. Both routes end in
 * AddAndInitializeSubsystem, which returns an existing match before creating anything.
 */
#include "Subsystems/SubsystemCollection.h"

#include "Subsystems/Subsystem.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectIterator.h"

namespace
{
	bool HasConcreteSubclass(UClass* Class, const TArray<UClass*>& Candidates)
	{
		for (UClass* Other : Candidates)
		{
			if (Other != Class && Other->IsChildOf(Class))
			{
				return true;
			}
		}
		return false;
	}
}

FSubsystemCollectionBase::FSubsystemCollectionBase(UClass* InBaseType)
	: BaseType(InBaseType)
{
}

FSubsystemCollectionBase::~FSubsystemCollectionBase()
{
	Deinitialize();
}

void FSubsystemCollectionBase::Initialize(UObject* NewOuter)
{
	// A second call does nothing until Deinitialize clears Outer.
	if (Outer != nullptr || NewOuter == nullptr)
	{
		return;
	}
	Outer = NewOuter;

	TArray<UClass*> Concrete;
	for (TObjectIterator<UClass> It; It; ++It)
	{
		UClass* Class = *It;
		if (Class->IsChildOf(BaseType) && !Class->HasAnyClassFlags(CLASS_Abstract))
		{
			Concrete.Add(Class);
		}
	}
	// A class with a concrete subclass is left out: if B derives from A and both are concrete,
	// only B is queued, and a lookup for A finds B.
	for (UClass* Class : Concrete)
	{
		if (!HasConcreteSubclass(Class, Concrete))
		{
			PendingClasses.Add(Class);
		}
	}
	// The queue is read afresh each time, because initializing one subsystem can remove others
	// from it. A range loop would break here.
	while (PendingClasses.Num() > 0)
	{
		UClass* Class = PendingClasses[0];
		PendingClasses.RemoveAt(0);
		AddAndInitializeSubsystem(Class);
	}
}

USubsystem* FSubsystemCollectionBase::AddAndInitializeSubsystem(UClass* SubsystemClass)
{
	if (USubsystem* Existing = GetSubsystemInternal(SubsystemClass))
	{
		return Existing;
	}
	const USubsystem* Default = Cast<USubsystem>(SubsystemClass->GetDefaultObject());
	if (Default == nullptr || !Default->ShouldCreateSubsystem(Outer))
	{
		return nullptr;
	}
	USubsystem* Subsystem = NewObject<USubsystem>(Outer, SubsystemClass, SubsystemClass->GetFName());
	// Rooting keeps garbage collection from destroying the subsystem until Deinitialize unroots
	// it.
	Subsystem->AddToRoot();
	// Listed before Initialize runs, so subsystems that depend on each other find the existing
	// object, perhaps still initializing, and do not recurse.
	Subsystems.Add(Subsystem);
	Subsystem->Initialize(*this);
	return Subsystem;
}

USubsystem* FSubsystemCollectionBase::InitializeDependency(UClass* SubsystemClass)
{
	if (Outer == nullptr || SubsystemClass == nullptr || !SubsystemClass->IsChildOf(BaseType))
	{
		return nullptr;
	}
	if (USubsystem* Existing = GetSubsystemInternal(SubsystemClass))
	{
		return Existing;
	}
	// The pending class that serves the request: the class itself or its stand-in subclass.
	for (int32 Index = 0; Index < PendingClasses.Num(); ++Index)
	{
		if (PendingClasses[Index]->IsChildOf(SubsystemClass))
		{
			UClass* Class = PendingClasses[Index];
			PendingClasses.RemoveAt(Index);
			return AddAndInitializeSubsystem(Class);
		}
	}
	return nullptr;
}

USubsystem* FSubsystemCollectionBase::GetSubsystemInternal(UClass* SubsystemClass) const
{
	if (SubsystemClass == nullptr)
	{
		return nullptr;
	}
	for (USubsystem* Subsystem : Subsystems)
	{
		if (Subsystem->GetClass()->IsChildOf(SubsystemClass))
		{
			return Subsystem;
		}
	}
	return nullptr;
}

void FSubsystemCollectionBase::Deinitialize()
{
	PendingClasses.Empty();
	// In reverse order of creation: a subsystem may still use those it depended on.
	for (int32 Index = Subsystems.Num() - 1; Index >= 0; --Index)
	{
		USubsystem* Subsystem = Subsystems[Index];
		Subsystem->Deinitialize();
		Subsystem->RemoveFromRoot();
	}
	Subsystems.Empty();
	Outer = nullptr;
}
