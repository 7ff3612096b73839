#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

class USubsystem;

// The subsystems of one owner: one object of each concrete subclass of the base type, made when the
// owner starts and ended when it goes. The subsystems are kept in the root set while they live,
// since the collection itself is no object the collector can see.
class ENGINE_API FSubsystemCollectionBase
{
public:
	explicit FSubsystemCollectionBase(UClass* InBaseType);
	~FSubsystemCollectionBase();

	FSubsystemCollectionBase(const FSubsystemCollectionBase&) = delete;
	FSubsystemCollectionBase& operator=(const FSubsystemCollectionBase&) = delete;

	// Creates every subsystem whose class is concrete and has no concrete subclass: a game's
	// subclass stands in for the engine's class it derives from.
	void Initialize(UObject* NewOuter);
	void Deinitialize();

	// For a subsystem's Initialize: makes sure the subsystem of that class is initialized first.
	USubsystem* InitializeDependency(UClass* SubsystemClass);

	// The subsystem of that class or of a subclass of it; null when there is none.
	USubsystem* GetSubsystemInternal(UClass* SubsystemClass) const;

	template<typename TSubsystemClass>
	TSubsystemClass* GetSubsystem(UClass* SubsystemClass = TSubsystemClass::StaticClass()) const
	{
		return Cast<TSubsystemClass>(GetSubsystemInternal(SubsystemClass));
	}

private:
	USubsystem* AddAndInitializeSubsystem(UClass* SubsystemClass);

	UClass* BaseType;
	UObject* Outer = nullptr;
	TArray<UClass*> PendingClasses;
	TArray<USubsystem*> Subsystems;
};

template<typename TBaseType>
class FSubsystemCollection : public FSubsystemCollectionBase
{
public:
	FSubsystemCollection()
		: FSubsystemCollectionBase(TBaseType::StaticClass())
	{
	}
};
