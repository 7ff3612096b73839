/*
 * Holds the base behaviour that objects inherit: destruction steps, world lookup, default
 * subobjects, archetypes, renaming and function lookup. Destruction goes through the Conditional
 * methods, which use object flags to run each stage once. Subobject creation is passed to the
 * initializer on top of the construction stack, so it works just while this object is being built.
 * Lookups by name rely on StaticFindObjectFast.
 */
#include "UObject/Object.h"

#include "UObject/Class.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"
#include "UObjectHashTables.h"

DEFINE_LOG_CATEGORY(LogUObjectGlobals);

UObject::UObject()
{
}

UObject::UObject(const FObjectInitializer& ObjectInitializer)
{
}

UObject::UObject(EStaticConstructor, EObjectFlags InFlags)
	: UObjectBaseUtility(InFlags)
{
}

UObject::~UObject()
{
}

void UObject::PostInitProperties()
{
}

void UObject::BeginDestroy()
{
	// Subclasses must call this last; what follows is the engine's own clean-up.
	SetFlags(RF_BeginDestroyed);
}

void UObject::FinishDestroy()
{
	SetFlags(RF_FinishDestroyed);
}

bool UObject::ConditionalBeginDestroy()
{
	if (HasAnyFlags(RF_BeginDestroyed))
	{
		return false;
	}
	BeginDestroy();
	// Set here as well as in BeginDestroy, so the guard above holds even when an override does not
	// set it.
	SetFlags(RF_BeginDestroyed);
	return true;
}

bool UObject::ConditionalFinishDestroy()
{
	if (HasAnyFlags(RF_FinishDestroyed))
	{
		return false;
	}
	FinishDestroy();
	SetFlags(RF_FinishDestroyed);
	return true;
}

void UObject::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
}

// Climbs the chain of outers until one of them overrides this and returns a world, or the chain
// ends. Class default objects and objects whose outer is being destroyed get null.
UWorld* UObject::GetWorld() const
{
	if (UObject* Outer = GetOuter())
	{
		if (!HasAnyFlags(RF_ClassDefaultObject) && !Outer->HasAnyFlags(RF_BeginDestroyed) && !Outer->IsUnreachable())
		{
			return Outer->GetWorld();
		}
	}
	return nullptr;
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient)
{
	FObjectInitializer* Initializer = GetTopObjectInitializer();
	// While a constructor is creating another object, that object's initializer is on top; this
	// one becomes current again once the other is finished.
	if (!Initializer || Initializer->GetObj() != this)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("CreateDefaultSubobject %s can only be called inside the constructor of %s"), *SubobjectFName.ToString(), *GetName());
		return nullptr;
	}
	return Initializer->CreateDefaultSubobject(this, SubobjectFName, ReturnType, ClassToCreateByDefault, bIsRequired, bIsTransient);
}

UObject* UObject::GetDefaultSubobjectByName(FName ToFind) const
{
	UObject* Found = StaticFindObjectFast(UObject::StaticClass(), const_cast<UObject*>(this), ToFind);
	return Found && Found->HasAnyFlags(RF_DefaultSubObject) ? Found : nullptr;
}

void UObject::GetDefaultSubobjects(TArray<UObject*>& OutDefaultSubobjects) const
{
	// Earlier contents of the array are dropped. Just direct children are listed, not subobjects
	// of subobjects.
	OutDefaultSubobjects.Reset();
	ForEachObjectWithOuter(this, [&OutDefaultSubobjects](UObject* Object) {
		if (Object->HasAnyFlags(RF_DefaultSubObject))
		{
			OutDefaultSubobjects.Add(Object);
		}
	}, false);
}

UObject* UObject::GetArchetype() const
{
	// A default object is based on the default object of the super class, and the root class has
	// none. Other objects are based on the default object of their own class.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		UClass* SuperClass = GetClass()->GetSuperClass();
		return SuperClass ? SuperClass->GetDefaultObject() : nullptr;
	}
	return GetClass()->GetDefaultObject();
}

bool UObject::Rename(const TCHAR* InName, UObject* NewOuter, uint32 Flags)
{
	// A null NewOuter keeps the present outer, and a null InName asks for a freshly generated
	// name.
	UObject* Outer = NewOuter ? NewOuter : GetOuter();
	FName NewName = InName ? FName(InName) : MakeUniqueObjectName(Outer, GetClass());
	if (NewName.IsNone())
	{
		return false;
	}
	UObject* Existing = StaticFindObjectFast(nullptr, Outer, NewName);
	// Finding this object itself is no clash, so renaming to the current name succeeds.
	if (Existing && Existing != this)
	{
		return false;
	}
	// A test run stops here, after the checks and before name or outer changes.
	if (Flags & REN_Test)
	{
		return true;
	}
	SetNamePrivate(NewName);
	SetOuterPrivate(Outer);
	return true;
}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass() ? GetClass()->FindFunctionByName(InName) : nullptr;
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Result = FindFunction(InName);
	checkf(Result, TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetFullName());
	return Result;
}
