#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UPackage;
struct FObjectInstancingGraph;

COREUOBJECT_API DECLARE_LOG_CATEGORY_EXTERN(LogUObjectGlobals, Log, All);

enum ELoadFlags : uint32
{
	LOAD_None = 0x00000000u,
	LOAD_NoWarn = 0x00000002u,
	LOAD_Quiet = 0x00002000u,
	LOAD_FindIfFail = 0x00004000u,
};

enum ERenameFlags : uint32
{
	REN_None = 0x0000u,
	REN_Test = 0x0004u,
	REN_DontCreateRedirectors = 0x0010u,
	REN_NonTransactional = 0x0020u,
};

enum class EFindFirstObjectOptions : uint32
{
	None = 0,
	ExactClass = 1 << 1,
	NativeFirst = 1 << 2,
	EnsureIfAmbiguous = 1 << 3,
};
UE_DECLARE_FLAG_OPERATORS(EFindFirstObjectOptions)

struct FStaticConstructObjectParameters
{
	const UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags SetFlags = RF_NoFlags;
	EInternalObjectFlags InternalSetFlags = EInternalObjectFlags::None;
	bool bCopyTransientsFromClassDefaults = false;
	bool bAssumeTemplateIsArchetype = false;
	// When given, the new object starts as a copy of this one's property values.
	UObject* Template = nullptr;
	FObjectInstancingGraph* InstanceGraph = nullptr;
	UPackage* ExternalPackage = nullptr;

	explicit FStaticConstructObjectParameters(const UClass* InClass)
		: Class(InClass)
	{
	}
};

// The construction in progress. The engine makes one for every object it creates, keeps it on a
// per-thread stack for the length of the constructor, and after the constructor it initialises
// what the constructor did not: content properties, values from a template, PostInitProperties.
class COREUOBJECT_API FObjectInitializer
{
public:
	FObjectInitializer();
	FObjectInitializer(UObject* InObj, const FStaticConstructObjectParameters& Params);
	~FObjectInitializer();

	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const;
	UObject* GetArchetype() const { return ObjectArchetype; }

	// The construction in progress on this thread; only valid inside a constructor.
	static FObjectInitializer& Get();

	template<class TReturnType>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, true, bTransient));
	}
	template<class TReturnType>
	TReturnType* CreateOptionalDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, false, bTransient));
	}
	UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired = true, bool bIsTransient = false) const;

	// Let a derived class's constructor choose the class of a subobject its base creates.
	template<class T>
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName) const
	{
		return SetDefaultSubobjectClass(SubobjectName, T::StaticClass());
	}
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName, UClass* Class) const;
	// Let a derived class's constructor suppress an optional subobject its base creates.
	const FObjectInitializer& DoNotCreateDefaultSubobject(FName SubobjectName) const;

	// Stops with a message when called inside a constructor whose outer is the given object.
	static void AssertIfInConstructor(UObject* Outer, const TCHAR* ErrorMessage);

private:
	friend class UObjectBase;
	friend COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

	void PostConstructInit();
	void InitNonNativeProperties() const;
	void InitPropertiesFromArchetype() const;

	struct FSubobjectOverride
	{
		FName Name;
		UClass* Class = nullptr; // null: do not create
	};

	UObject* Obj = nullptr;
	UObject* ObjectArchetype = nullptr;
	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags Flags = RF_NoFlags;
	EInternalObjectFlags InternalFlags = EInternalObjectFlags::None;
	bool bCopyTransientsFromClassDefaults = false;
	bool bCopyFromTemplate = false;
	bool bPushed = false;
	mutable TArray<FSubobjectOverride> Overrides;
	FObjectInitializer* Previous = nullptr;
};

COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);
COREUOBJECT_API bool ClassIsChildOf(const UClass* TestClass, const UClass* ParentClass);
COREUOBJECT_API FString GetClassNameForMessages(const UClass* Class);

// Creates an object of Class, which must be T or derived from it, inside Outer. With no name the
// engine makes one up from the class name ("FSLFile_0", "FSLFile_1", ...). An object of the same
// class with the same name in the same outer is replaced in place.
template<class T>
T* NewObject(UObject* Outer, const UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr, bool bCopyTransientsFromClassDefaults = false, FObjectInstancingGraph* InInstanceGraph = nullptr, UPackage* InExternalPackage = nullptr)
{
	if (Name == NAME_None)
	{
		FObjectInitializer::AssertIfInConstructor(Outer, TEXT("NewObject with empty name can't be used to create default subobjects (inside of UObject derived class constructor) as it produces inconsistent object names. Use ObjectInitializer.CreateDefaultSubobject<> instead."));
	}
	if (!Class || !ClassIsChildOf(Class, T::StaticClass()))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject called with class %s, which is not a subclass of %s"), *GetClassNameForMessages(Class), *GetClassNameForMessages(T::StaticClass()));
		return nullptr;
	}
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	Params.Template = Template;
	Params.bCopyTransientsFromClassDefaults = bCopyTransientsFromClassDefaults;
	Params.InstanceGraph = InInstanceGraph;
	Params.ExternalPackage = InExternalPackage;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

template<class T>
T* NewObject(UObject* Outer = (UObject*)GetTransientPackage())
{
	return NewObject<T>(Outer, T::StaticClass());
}

template<class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr, bool bCopyTransientsFromClassDefaults = false, FObjectInstancingGraph* InInstanceGraph = nullptr)
{
	return NewObject<T>(Outer, T::StaticClass(), Name, Flags, Template, bCopyTransientsFromClassDefaults, InInstanceGraph);
}

// Finding objects. A name with a '.' (or ':') is a path: "/Script/Quorvane.QV_SaveGame" finds
// the class in its package; with no outer, a plain name finds nothing.
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass = false);
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass = false, EObjectFlags ExclusiveFlags = RF_NoFlags, EInternalObjectFlags ExclusiveInternalFlags = EInternalObjectFlags::None);
COREUOBJECT_API UObject* StaticFindObjectChecked(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass = false);
// The first object of that short name anywhere (native types first when asked).
COREUOBJECT_API UObject* StaticFindFirstObject(UClass* Class, const TCHAR* Name, EFindFirstObjectOptions Options = EFindFirstObjectOptions::None);
// This engine has no content packages on disk: loading finds what is in memory.
COREUOBJECT_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None, void* Sandbox = nullptr, bool bAllowObjectReconciliation = true, void* InstancingContext = nullptr);
COREUOBJECT_API UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None, void* Sandbox = nullptr);

template<class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	return (T*)StaticFindObject(T::StaticClass(), Outer, Name, ExactClass);
}

template<class T>
T* FindObjectFast(UObject* Outer, FName Name, bool ExactClass = false, EObjectFlags ExclusiveFlags = RF_NoFlags)
{
	return (T*)StaticFindObjectFast(T::StaticClass(), Outer, Name, ExactClass, ExclusiveFlags);
}

template<class T>
T* FindObjectChecked(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	return (T*)StaticFindObjectChecked(T::StaticClass(), Outer, Name, ExactClass);
}

template<class T>
T* FindFirstObject(const TCHAR* Name, EFindFirstObjectOptions Options = EFindFirstObjectOptions::None)
{
	return (T*)StaticFindFirstObject(T::StaticClass(), Name, Options);
}

template<class T>
T* LoadObject(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None)
{
	return (T*)StaticLoadObject(T::StaticClass(), Outer, Name, Filename, LoadFlags);
}

template<class T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None)
{
	return StaticLoadClass(T::StaticClass(), Outer, Name, Filename, LoadFlags);
}

// A copy of SourceObject's property values in a new object.
COREUOBJECT_API UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter, const FName DestName = NAME_None, EObjectFlags FlagMask = RF_AllFlags, UClass* DestClass = nullptr);
template<class T>
T* DuplicateObject(const T* SourceObject, UObject* Outer, const FName Name = NAME_None)
{
	return SourceObject ? static_cast<T*>(StaticDuplicateObject(SourceObject, Outer, Name)) : nullptr;
}

COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);
COREUOBJECT_API UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);

// A name not taken in Outer: BaseName (or the class name) with the class's next number.
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName = NAME_None);

// Builds the types that registered since the last call: packages, enumerations, structures,
// classes with their properties and functions, then the class default objects. The engine calls
// it at start-up; lookups by name or path and object iteration call it too, so a registered type
// is found without anything touching it first.
COREUOBJECT_API void ProcessNewlyLoadedUObjects(FName Package = NAME_None, bool bCanProcessNewlyLoadedObjects = true);

COREUOBJECT_API bool IsGarbageCollecting();
