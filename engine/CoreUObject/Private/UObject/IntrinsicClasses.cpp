/*
 * Builds the classes of the object system and hands them to start-up registration. The macro gives
 * each class its StaticClass accessors and a builder that fills in inherited flags, native name
 * and layout once. A static registration object, made before main runs, records a single table
 * entry whose builder is BuildIntrinsicClasses. When that entry is processed, the one call runs
 * the builders of all nine classes, parents ahead of the classes derived from them.
 */
#include "UObject/Class.h"
#include "UObject/CompiledInRegistration.h"
#include "UObject/Package.h"

UPackage* Z_Construct_UPackage__Script_CoreUObject();

// The classes of the object system itself, written by hand: nothing to reflect but their place in
// the hierarchy. Their builders only finish what GetPrivateStaticClassBody started.
#define IMPLEMENT_CORE_INTRINSIC_CLASS(TClass)                                              \
	IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(TClass)                                             \
	UClass* Z_Construct_UClass_##TClass##_NoRegister()                                       \
	{                                                                                        \
		return TClass::StaticClass();                                                        \
	}                                                                                        \
	UClass* Z_Construct_UClass_##TClass()                                                    \
	{                                                                                        \
		UClass* Class = TClass::StaticClass();                                               \
		if (!Class->HasAnyClassFlags(CLASS_Constructed))                                     \
		{                                                                                    \
			Z_Construct_UPackage__Script_CoreUObject();                                      \
			if (UClass* SuperClass = Class->GetSuperClass())                                 \
			{                                                                                \
				Class->ClassFlags |= SuperClass->ClassFlags & CLASS_Inherit;                 \
			}                                                                                \
			Class->ClassFlags |= CLASS_Constructed;                                          \
			Class->SetNativeName(TEXT(#TClass));                                             \
			Class->StaticLink();                                                             \
		}                                                                                    \
		return Class;                                                                        \
	}                                                                                        \
	template<>                                                                               \
	UClass* StaticClass<TClass>()                                                            \
	{                                                                                        \
		return TClass::StaticClass();                                                        \
	}

// Each builder is guarded by CLASS_Constructed, so a second call just returns the class. The flag
// is set before StaticLink, which means a nested call to the same builder during linking returns
// at once instead of recursing. Inheritable flags are merged from the direct super class as it
// stands at that moment; the builder does not construct the super class itself.
IMPLEMENT_CORE_INTRINSIC_CLASS(UObject)
IMPLEMENT_CORE_INTRINSIC_CLASS(UField)
IMPLEMENT_CORE_INTRINSIC_CLASS(UStruct)
IMPLEMENT_CORE_INTRINSIC_CLASS(UScriptStruct)
IMPLEMENT_CORE_INTRINSIC_CLASS(UClass)
IMPLEMENT_CORE_INTRINSIC_CLASS(UFunction)
IMPLEMENT_CORE_INTRINSIC_CLASS(UDelegateFunction)
IMPLEMENT_CORE_INTRINSIC_CLASS(UEnum)
IMPLEMENT_CORE_INTRINSIC_CLASS(UPackage)

namespace
{
	// The intrinsic classes are built with everything else when new types are processed.
	UClass* BuildIntrinsicClasses()
	{
		// Parents go first because flags pass down one level at a time: UField before UStruct and
		// UEnum, UStruct before UScriptStruct, UClass and UFunction, and UFunction before
		// UDelegateFunction. Swapping a pair could leave the child without flags its parent had
		// yet to inherit.
		Z_Construct_UClass_UField();
		Z_Construct_UClass_UStruct();
		Z_Construct_UClass_UScriptStruct();
		Z_Construct_UClass_UClass();
		Z_Construct_UClass_UFunction();
		Z_Construct_UClass_UDelegateFunction();
		Z_Construct_UClass_UEnum();
		Z_Construct_UClass_UPackage();
		// UObject has no super class to merge flags from, so it can come last and supply the
		// return value.
		return Z_Construct_UClass_UObject();
	}

	// One entry, under the name UObject, stands for the whole group.
	const FClassRegisterCompiledInInfo IntrinsicClassInfo[] = {
		{&BuildIntrinsicClasses, &UObject::StaticClass, TEXT("UObject"), nullptr},
	};
	FRegisterCompiledInInfo GRegisterIntrinsicClasses(TEXT("/Script/CoreUObject"), IntrinsicClassInfo, UE_ARRAY_COUNT(IntrinsicClassInfo), nullptr, 0, nullptr, 0);
}
