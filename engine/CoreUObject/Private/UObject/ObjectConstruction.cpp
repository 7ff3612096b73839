/*
 * Creates objects: allocates memory, runs the class constructor, then fills in properties.
 * StaticConstructObject_Internal checks the request, settles the name and memory, and calls the
 * constructor with an FObjectInitializer. Initializers form a stack through their Previous
 * pointers, so that a constructor can create further objects while its own initializer waits
 * underneath. Property set-up happens in the initializer's destructor, after the constructor has
 * returned. Duplicates and default subobjects go through the same path with different parameters.
 */
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "UObjectHashTables.h"

#include <cstdlib>
#include <cstring>

namespace
{
	constexpr SIZE_T MinObjectAlignment = 16;

	// A class that asks for 8 gets 16; one that asks for 32 gets 32.
	SIZE_T ObjectAlignment(const UClass* Class)
	{
		return FMath::Max<SIZE_T>(MinObjectAlignment, static_cast<SIZE_T>(Class->GetMinAlignment()));
	}

	// Properties declared by content classes (above the native ones) need constructing; the
	// native constructor knows nothing of them.
	template<typename FunctionType>
	void ForEachNonNativeProperty(UClass* Class, FunctionType&& Function)
	{
		// Walks from the class upwards and stops at the first native one, so a purely native class
		// yields nothing.
		for (UClass* Owner = Class; Owner && !Owner->HasAnyClassFlags(CLASS_Native); Owner = Owner->GetSuperClass())
		{
			for (FField* Field = Owner->ChildProperties; Field; Field = Field->Next)
			{
				Function(static_cast<FProperty*>(Field));
			}
		}
	}
}

void* StaticAllocateObjectMemory(UClass* Class)
{
	const SIZE_T Alignment = ObjectAlignment(Class);
	// The size is rounded up to a multiple of the alignment, as aligned_alloc requires: 40 bytes
	// at alignment 16 become 48. A size of zero counts as 1 and becomes 16.
	const SIZE_T Size = Align(static_cast<SIZE_T>(FMath::Max(Class->GetPropertiesSize(), 1)), Alignment);
	void* Memory = std::aligned_alloc(Alignment, Size);
	check(Memory);
	std::memset(Memory, 0, Size);
	return Memory;
}

void StaticFreeObjectMemory(void* Memory)
{
	// Releases the block without running a destructor; the caller must have done that.
	std::free(Memory);
}

FObjectInitializer::FObjectInitializer()
{
}

// Picks the object to take values from: the template if given, the super class's default object
// when building a default object, otherwise the class's own default object. The last two may be
// null, and then no values are copied.
FObjectInitializer::FObjectInitializer(UObject* InObj, const FStaticConstructObjectParameters& Params)
	: Obj(InObj), Class(const_cast<UClass*>(Params.Class)), Outer(Params.Outer), Name(Params.Name), Flags(Params.SetFlags | RF_NeedInitialization), InternalFlags(Params.InternalSetFlags), bCopyTransientsFromClassDefaults(Params.bCopyTransientsFromClassDefaults)
{
	if (Params.Template)
	{
		ObjectArchetype = Params.Template;
		bCopyFromTemplate = true;
	}
	else if (Flags & RF_ClassDefaultObject)
	{
		UClass* SuperClass = Class->GetSuperClass();
		ObjectArchetype = SuperClass ? SuperClass->GetDefaultObject(false) : nullptr;
	}
	else
	{
		ObjectArchetype = Class->GetDefaultObject(false);
	}
	FObjectInitializer*& Top = GetTopObjectInitializer();
	Previous = Top;
	Top = this;
	bPushed = true;
}

FObjectInitializer::~FObjectInitializer()
{
	if (bPushed)
	{
		// Runs before the pop, so this initializer is still the current one while
		// PostInitProperties executes.
		PostConstructInit();
		GetTopObjectInitializer() = Previous;
	}
}

UClass* FObjectInitializer::GetClass() const
{
	return Obj ? Obj->GetClass() : Class;
}

FObjectInitializer& FObjectInitializer::Get()
{
	FObjectInitializer* Top = GetTopObjectInitializer();
	checkf(Top, TEXT("FObjectInitializer::Get() can only be used inside of UObject-derived class constructor."));
	return *Top;
}

void FObjectInitializer::AssertIfInConstructor(UObject* Outer, const TCHAR* ErrorMessage)
{
	FObjectInitializer* Top = GetTopObjectInitializer();
	// Reports the error when Outer is the object under construction right now; a null Outer never
	// matches.
	if (Top && Top->Obj == Outer && Outer)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("%s"), ErrorMessage);
	}
}

void FObjectInitializer::InitNonNativeProperties() const
{
	ForEachNonNativeProperty(Obj->GetClass(), [this](FProperty* Property) { Property->InitializeValue_InContainer(Obj); });
}

void FObjectInitializer::InitPropertiesFromArchetype() const
{
	UClass* ObjClass = Obj->GetClass();
	if (bCopyFromTemplate)
	{
		// A template may be of a super class: copy what both have.
		UClass* Shared = ObjClass;
		// With classes C from B from A, a C built from a template of class B stops at B, and just
		// the properties of B and its parents are copied.
		while (Shared && !ObjectArchetype->IsA(Shared))
		{
			Shared = Shared->GetSuperClass();
		}
		for (FProperty* Property = Shared ? Shared->PropertyLink : nullptr; Property; Property = Property->PropertyLinkNext)
		{
			if (bCopyTransientsFromClassDefaults || !Property->HasAnyPropertyFlags(CPF_Transient | CPF_DuplicateTransient))
			{
				Property->CopyCompleteValue_InContainer(Obj, ObjectArchetype);
			}
		}
		return;
	}
	// A native class has had its values set by its constructor, so nothing is copied.
	if (ObjClass->HasAnyClassFlags(CLASS_Native) || !ObjectArchetype)
	{
		return;
	}
	ForEachNonNativeProperty(ObjClass, [this](FProperty* Property) {
		// When building a default object, the archetype is of the super class and lacks the
		// properties this class adds. Those keep their initialized values, as reading them would
		// go past the archetype's layout.
		if (Property->IsInContainer(ObjectArchetype->GetClass()))
		{
			Property->CopyCompleteValue_InContainer(Obj, ObjectArchetype);
		}
	});
}

void FObjectInitializer::PostConstructInit()
{
	// The order matters: values must be initialized before they can be assigned from the
	// archetype, and config text is loaded afterwards so that it overrides copied values.
	InitNonNativeProperties();
	if (ObjectArchetype)
	{
		InitPropertiesFromArchetype();
	}
	Obj->PostInitProperties();
	Obj->ClearFlags(RF_NeedInitialization);
	UClass* ObjClass = Obj->GetClass();
	// Default objects load config if the class has CLASS_Config; other objects do so if it has
	// CLASS_PerObjectConfig.
	if (Obj->HasAnyFlags(RF_ClassDefaultObject) ? ObjClass->HasAnyClassFlags(CLASS_Config) : ObjClass->HasAnyClassFlags(CLASS_PerObjectConfig))
	{
		Obj->LoadConfig();
	}
	if (Obj->HasAnyFlags(RF_ClassDefaultObject))
	{
		Obj->PostCDOContruct();
	}
}

const FObjectInitializer& FObjectInitializer::SetDefaultSubobjectClass(FName SubobjectName, UClass* InClass) const
{
	// Takes effect when CreateDefaultSubobject is later called with this name, so it must be
	// recorded before that call.
	Overrides.Add(FSubobjectOverride{SubobjectName, InClass});
	return *this;
}

const FObjectInitializer& FObjectInitializer::DoNotCreateDefaultSubobject(FName SubobjectName) const
{
	Overrides.Add(FSubobjectOverride{SubobjectName, nullptr});
	return *this;
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* SubobjectOuter, FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const
{
	UClass* ClassToCreate = ClassToCreateByDefault;
	for (const FSubobjectOverride& Override : Overrides)
	{
		if (Override.Name != SubobjectFName)
		{
			continue;
		}
		// A null class means the subobject is to be left out. An optional one is skipped; for a
		// required one the request is logged and the class chosen so far is kept.
		if (!Override.Class)
		{
			if (!bIsRequired)
			{
				return nullptr;
			}
			UE_LOG(LogUObjectGlobals, Error, TEXT("Default subobject %s is required and cannot be left out"), *SubobjectFName.ToString());
		}
		else if (Override.Class->IsChildOf(ReturnType))
		{
			ClassToCreate = Override.Class;
		}
		else
		{
			UE_LOG(LogUObjectGlobals, Error, TEXT("Default subobject %s cannot be made a %s: it must be a %s"), *SubobjectFName.ToString(), *Override.Class->GetName(), *ReturnType->GetName());
		}
	}
	if (!ClassToCreate || ClassToCreate->HasAnyClassFlags(CLASS_Abstract))
	{
		if (bIsRequired)
		{
			UE_LOG(LogUObjectGlobals, Error, TEXT("Default subobject %s of class %s cannot be created"), *SubobjectFName.ToString(), *GetClassNameForMessages(ClassToCreate));
		}
		return nullptr;
	}
	EObjectFlags SubobjectFlags = SubobjectOuter->GetMaskedFlags(RF_PropagateToSubObjects) | RF_DefaultSubObject;
	if (SubobjectOuter->HasAnyFlags(RF_ClassDefaultObject))
	{
		// Parts of a default object serve as templates too, so they are marked as archetypes.
		SubobjectFlags |= RF_ArchetypeObject;
	}
	if (bIsTransient)
	{
		SubobjectFlags |= RF_Transient;
	}
	FStaticConstructObjectParameters Params(ClassToCreate);
	Params.Outer = SubobjectOuter;
	Params.Name = SubobjectFName;
	Params.SetFlags = SubobjectFlags;
	return StaticConstructObject_Internal(Params);
}

bool ClassIsChildOf(const UClass* TestClass, const UClass* ParentClass)
{
	return TestClass && ParentClass && TestClass->IsChildOf(ParentClass);
}

FString GetClassNameForMessages(const UClass* Class)
{
	return Class ? Class->GetName() : FString(TEXT("None"));
}

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName)
{
	check(Class);
	const FString Base = BaseName.IsNone() ? Class->GetName() : BaseName.GetPlainNameString();
	UClass* MutableClass = const_cast<UClass*>(Class);
	while (true)
	{
		// The stored number is one above the visible one, since zero means no suffix. With base
		// Door and a counter at 5, this tries Door_5, then Door_6 if that is taken. The counter
		// belongs to the class, not the outer or the base name, so numbers may skip.
		const FName Candidate(*Base, NAME_EXTERNAL_TO_INTERNAL(MutableClass->ClassUnique++));
		if (!StaticFindObjectFast(nullptr, Outer, Candidate))
		{
			return Candidate;
		}
	}
}

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& InParams)
{
	UClass* Class = const_cast<UClass*>(InParams.Class);
	if (!Class)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("An object cannot be created without a class"));
		return nullptr;
	}
	// The class may still be waiting in the registration queue; processing the queue finishes it
	// before its size and constructor are used.
	if (!Class->HasAnyClassFlags(CLASS_Constructed | CLASS_Intrinsic))
	{
		ProcessNewlyLoadedUObjects();
	}
	const bool bIsCDO = !!(InParams.SetFlags & RF_ClassDefaultObject);
	// An abstract class still gets a default object.
	if (Class->HasAnyClassFlags(CLASS_Abstract) && !bIsCDO)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Class %s is abstract; no object of it can be created"), *Class->GetName());
		return nullptr;
	}
	if (!Class->ClassConstructor)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Class %s has no constructor"), *Class->GetName());
		return nullptr;
	}
	FStaticConstructObjectParameters Params = InParams;
	// Just packages may stand at the top with no outer.
	if (!Params.Outer && !Class->IsChildOf(UPackage::StaticClass()))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("An object of class %s needs an outer"), *Class->GetName());
		return nullptr;
	}
	if (!bIsCDO && Class->ClassWithin && Params.Outer && !Params.Outer->IsA(Class->ClassWithin))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("An object of class %s must be within a %s, not %s"), *Class->GetName(), *Class->ClassWithin->GetName(), *Params.Outer->GetFullName());
		return nullptr;
	}
	if (Params.Name.IsNone())
	{
		Params.Name = MakeUniqueObjectName(Params.Outer, Class);
	}

	void* Memory = nullptr;
	if (UObject* Existing = StaticFindObjectFast(nullptr, Params.Outer, Params.Name, false, RF_NoFlags, EInternalObjectFlags::Unreachable))
	{
		// Reusing the block requires the same class, since the size was computed for it. Default
		// objects and classes are never replaced this way.
		if (Existing->GetClass() != Class || Existing->HasAnyFlags(RF_ClassDefaultObject) || Existing->IsA(UClass::StaticClass()))
		{
			UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot replace %s with an object of class %s"), *Existing->GetFullName(), *Class->GetName());
			return nullptr;
		}
		// The same name in the same outer: the new object takes the old one's place and memory.
		Existing->ConditionalBeginDestroy();
		Existing->ConditionalFinishDestroy();
		Existing->~UObject();
		Memory = Existing;
		// Gives the reused block the zeroed start that StaticAllocateObjectMemory gives a new one,
		// over the same rounded size.
		std::memset(Memory, 0, Align(static_cast<SIZE_T>(FMath::Max(Class->GetPropertiesSize(), 1)), ObjectAlignment(Class)));
	}
	else
	{
		Memory = StaticAllocateObjectMemory(Class);
	}

	UObject* Result = static_cast<UObject*>(Memory);
	if (bIsCDO)
	{
		// Stored before the constructor runs, so code called from it that asks for the default
		// object finds this one.
		Class->ClassDefaultObject = Result;
	}
	{
		// The inner scope makes the initializer's destructor run before the return, so the caller
		// receives an object with its properties filled in.
		FObjectInitializer Initializer(Result, Params);
		(*Class->ClassConstructor)(Initializer);
	}
	return Result;
}

// Builds a new object with the source as template, so property values come from
// InitPropertiesFromArchetype. With no DestOuter it lands in the transient package, and a DestName
// of None gets a generated name.
UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter, const FName DestName, EObjectFlags FlagMask, UClass* DestClass)
{
	if (!SourceObject)
	{
		return nullptr;
	}
	FStaticConstructObjectParameters Params(DestClass ? DestClass : SourceObject->GetClass());
	Params.Outer = DestOuter ? DestOuter : GetTransientPackage();
	Params.Name = DestName;
	// These flags describe the role or the destruction state of the source and must not pass to
	// the copy, even if FlagMask includes them.
	Params.SetFlags = SourceObject->GetMaskedFlags(FlagMask) & ~(RF_ClassDefaultObject | RF_ArchetypeObject | RF_DefaultSubObject | RF_BeginDestroyed | RF_FinishDestroyed);
	Params.Template = const_cast<UObject*>(SourceObject);
	return StaticConstructObject_Internal(Params);
}
