#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UClass;
class UEnum;
class UPackage;
class UScriptStruct;

// The caches of a type's registrar (inner) and builder (outer); each is filled once.
template<typename T>
struct TRegistrationInfo
{
	T* InnerSingleton = nullptr;
	T* OuterSingleton = nullptr;
};

using FClassRegistrationInfo = TRegistrationInfo<UClass>;
using FEnumRegistrationInfo = TRegistrationInfo<UEnum>;
using FStructRegistrationInfo = TRegistrationInfo<UScriptStruct>;
using FPackageRegistrationInfo = TRegistrationInfo<UPackage>;

struct FClassRegisterCompiledInInfo
{
	class UClass* (*OuterRegister)();
	class UClass* (*InnerRegister)();
	const TCHAR* Name;
	FClassRegistrationInfo* Info;
};

struct FStructRegisterCompiledInInfo
{
	class UScriptStruct* (*OuterRegister)();
	void* (*CreateCppStructOps)();
	const TCHAR* Name;
	FStructRegistrationInfo* Info;
};

struct FEnumRegisterCompiledInInfo
{
	class UEnum* (*OuterRegister)();
	const TCHAR* Name;
	FEnumRegistrationInfo* Info;
};

// Records the types of one header (or the package of one module) for the engine to build when it
// processes newly registered types; nothing is built here.
COREUOBJECT_API void RegisterCompiledInInfo(const TCHAR* PackageName, const FClassRegisterCompiledInInfo* ClassInfo, size_t NumClassInfo,
	const FStructRegisterCompiledInInfo* StructInfo, size_t NumStructInfo, const FEnumRegisterCompiledInInfo* EnumInfo, size_t NumEnumInfo);
COREUOBJECT_API void RegisterCompiledInInfo(UPackage* (*OuterRegister)(), const TCHAR* PackageName, FPackageRegistrationInfo& Info);

struct FRegisterCompiledInInfo
{
	FRegisterCompiledInInfo(const TCHAR* PackageName, const FClassRegisterCompiledInInfo* ClassInfo, size_t NumClassInfo,
		const FStructRegisterCompiledInInfo* StructInfo, size_t NumStructInfo, const FEnumRegisterCompiledInInfo* EnumInfo, size_t NumEnumInfo)
	{
		RegisterCompiledInInfo(PackageName, ClassInfo, NumClassInfo, StructInfo, NumStructInfo, EnumInfo, NumEnumInfo);
	}
	FRegisterCompiledInInfo(UPackage* (*OuterRegister)(), const TCHAR* PackageName, FPackageRegistrationInfo& Info)
	{
		RegisterCompiledInInfo(OuterRegister, PackageName, Info);
	}
};

// The registrars of structures and enumerations: build through the builder once.
COREUOBJECT_API UScriptStruct* GetStaticStruct(UScriptStruct* (*InRegister)(), UObject* StructOuter, const TCHAR* StructName);
COREUOBJECT_API UEnum* GetStaticEnum(UEnum* (*InRegister)(), UObject* EnumOuter, const TCHAR* EnumName);
