#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectBaseUtility.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/DynamicDelegates.h"
#include "Templates/SubclassOf.h"
#include "Templates/Casts.h"

class FOutputDevice;
class FConfigCacheIni;
class FProperty;
class UWorld;

// The base of every reflected class: construction through the object system, script calls,
// default subobjects and the life cycle that the garbage collector drives.
class COREUOBJECT_API UObject : public UObjectBaseUtility
{
	DECLARE_CLASS(UObject, UObject, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UObject)
	typedef UObject WithinClass;
	static void StaticRegisterNativesUObject() {}
	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }

	UObject();
	UObject(const FObjectInitializer& ObjectInitializer);
	UObject(EStaticConstructor, EObjectFlags InFlags);
	virtual ~UObject();

	// Construction and destruction
	virtual void PostInitProperties();
	virtual void PostLoad() {}
	virtual void PostCDOContruct() {}
	virtual void BeginDestroy();
	virtual bool IsReadyForFinishDestroy() { return true; }
	virtual void FinishDestroy();
	bool ConditionalBeginDestroy();
	bool ConditionalFinishDestroy();

	// Reports references that are not reflected properties to the garbage collector; a class that
	// declares its own must call its Super's.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	virtual UWorld* GetWorld() const;

	template<class TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, ReturnType, ReturnType, true, bTransient));
	}
	template<class TReturnType, class TClassToConstructByDefault>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, TReturnType::StaticClass(), TClassToConstructByDefault::StaticClass(), true, bTransient));
	}
	template<class TReturnType>
	TReturnType* CreateOptionalDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, ReturnType, ReturnType, false, bTransient));
	}
	UObject* CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient);
	UObject* GetDefaultSubobjectByName(FName ToFind) const;
	void GetDefaultSubobjects(TArray<UObject*>& OutDefaultSubobjects) const;

	// The object new objects of this class copy their values from: the class default object.
	UObject* GetArchetype() const;

	// Gives the object a new name or outer; a taken name in the new outer fails.
	bool Rename(const TCHAR* NewName = nullptr, UObject* NewOuter = nullptr, uint32 Flags = 0);

	// Script calls
	UFunction* FindFunction(FName InName) const;
	UFunction* FindFunctionChecked(FName InName) const;
	virtual void ProcessEvent(UFunction* Function, void* Parms);
	void CallFunction(FFrame& Stack, RESULT_DECL, UFunction* Function);
	DECLARE_FUNCTION(ProcessInternal);
	// Calls a function given as "Name Arg1 Arg2 ...", the arguments in the engine's text form.
	virtual bool CallFunctionByNameWithArguments(const TCHAR* Cmd, FOutputDevice& Ar, UObject* Executor, bool bForceCallWithNonExec = false);

	// Configuration: given their bodies by the configuration system; until it is linked, a class
	// has no configuration and these do nothing.
	void LoadConfig(UClass* ConfigClass = nullptr, const TCHAR* Filename = nullptr, uint32 PropagationFlags = 0, FProperty* PropertyToLoad = nullptr);
	void SaveConfig(EPropertyFlags RequiredPropertyFlags = CPF_Config, const TCHAR* Filename = nullptr, FConfigCacheIni* Config = nullptr, bool bAllowCopyToDefaultObject = true);
	void ReloadConfig(UClass* ConfigClass = nullptr, const TCHAR* Filename = nullptr, uint32 PropagationFlags = 0, FProperty* PropertyToLoad = nullptr);
	void UpdateDefaultConfigFile(const FString& SpecificFileLocation = FString());
	bool TryUpdateDefaultConfigFile(const FString& SpecificFileLocation = FString(), bool bWarnIfFail = true);
	FString GetDefaultConfigFilename() const;
};

// Found last, so that what every object header needs of classes and properties is complete.
#include "UObject/Class.h"
#include "UObject/Package.h"
