/*
 * Collects the records of compiled-in packages, enums, structs and classes, and later turns them
 * into live reflection objects. The RegisterCompiledInInfo overloads only store records, so they
 * can run before the object system works; ProcessNewlyLoadedUObjects drains the lists and calls
 * the stored registrars in a fixed order. GetPrivateStaticClassBody creates a class object at once
 * and queues it until FClassBootstrap can give it a class and a package. Two flags stop the
 * draining loops from being entered again by the registrars they call.
 */
#include "UObject/CompiledInRegistration.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
	struct FPendingPackage
	{
		UPackage* (*OuterRegister)();
		const TCHAR* Name;
	};

	// Pairs a registration record with the package it came from. The record is held by value, so
	// the list does not depend on the caller's array staying alive.
	template<typename InfoType>
	struct TPendingEntry
	{
		const TCHAR* PackageName;
		InfoType Info;
	};

	struct FPendingRegistrations
	{
		TArray<FPendingPackage> Packages;
		TArray<TPendingEntry<FEnumRegisterCompiledInInfo>> Enums;
		TArray<TPendingEntry<FStructRegisterCompiledInInfo>> Structs;
		TArray<TPendingEntry<FClassRegisterCompiledInInfo>> Classes;

		bool IsEmpty() const { return Packages.Num() == 0 && Enums.Num() == 0 && Structs.Num() == 0 && Classes.Num() == 0; }
	};

	FPendingRegistrations& GetPendingRegistrations()
	{
		// Built on first use and never destroyed, so static initialisers can register in whatever
		// order they run and nothing is torn down at exit while still in use.
		static FPendingRegistrations* Pending = new FPendingRegistrations();
		return *Pending;
	}

	bool GIsProcessingNewlyLoadedObjects = false;

	// Class objects made before the class of classes and packages exist; their class and outer
	// are filled in as soon as those can be made.
	struct FPendingClass
	{
		UClass* Class;
		const TCHAR* PackageName;
	};

	TArray<FPendingClass>& GetPendingClasses()
	{
		static TArray<FPendingClass>* Pending = new TArray<FPendingClass>();
		return *Pending;
	}

	bool GIsFinishingClassRegistration = false;
}

struct FClassBootstrap
{
	static void SetClassAndOuter(UClass* Class, UClass* ClassClass, UPackage* Package)
	{
		Class->SetClassPrivate(ClassClass);
		Class->SetOuterPrivate(Package);
	}

	static void FinishPendingClasses()
	{
		// The StaticClass and CreatePackage calls below can register further classes and come back
		// here. The inner call returns at once, and the outer loop picks up what was queued
		// meanwhile.
		if (GIsFinishingClassRegistration)
		{
			return;
		}
		GIsFinishingClassRegistration = true;
		// Both classes must exist before the loop: the first becomes the class of each entry, and
		// the second is needed to make the packages that become their outers.
		UClass* ClassClass = UClass::StaticClass();
		UPackage::StaticClass();
		TArray<FPendingClass>& Pending = GetPendingClasses();
		while (Pending.Num() > 0)
		{
			// Copied out and removed before CreatePackage runs, because registering another class
			// there may grow the array and move its storage.
			const FPendingClass Entry = Pending[0];
			Pending.RemoveAt(0);
			UPackage* Package = CreatePackage(Entry.PackageName);
			Package->SetPackageFlags(PKG_CompiledIn);
			Package->AddToRoot();
			SetClassAndOuter(Entry.Class, ClassClass, Package);
		}
		GIsFinishingClassRegistration = false;
	}
};

void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass, void (*RegisterNativeFunc)(),
	uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags, EClassCastFlags InClassCastFlags, const TCHAR* InConfigName,
	UClass::ClassConstructorType InClassConstructor, UClass::ClassAddReferencedObjectsType InClassAddReferencedObjects,
	UClass::StaticClassFunctionType InSuperClassFn, UClass::StaticClassFunctionType InWithinClassFn)
{
	// The size is rounded up to a multiple of 16, as aligned_alloc wants a size that fits the
	// alignment.
	void* Memory = std::aligned_alloc(16, Align(sizeof(UClass), 16));
	std::memset(Memory, 0, sizeof(UClass));
	// The cache is set first: the super and within registrars below may ask for this class again.
	ReturnClass = ::new (Memory) UClass(EC_StaticConstructor, FName(Name), InSize, InAlignment, InClassFlags, InClassCastFlags, InConfigName,
		RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative, InClassConstructor, InClassAddReferencedObjects);
	ReturnClass->AddToRoot();
	// Queued before the super and within registrars run, so a nested call that reaches
	// FinishPendingClasses can already complete this class.
	GetPendingClasses().Add(FPendingClass{ReturnClass, PackageName});

	UClass* SuperClass = InSuperClassFn();
	// A class whose super registrar returns the class itself is the root of the hierarchy and gets
	// no super; linking it would make a parent chain without end.
	if (SuperClass != ReturnClass)
	{
		ReturnClass->SetSuperStruct(SuperClass);
		ReturnClass->ClassCastFlags |= SuperClass->ClassCastFlags;
	}
	ReturnClass->ClassWithin = InWithinClassFn();
	RegisterNativeFunc();
	FClassBootstrap::FinishPendingClasses();
}

void RegisterCompiledInInfo(const TCHAR* PackageName, const FClassRegisterCompiledInInfo* ClassInfo, size_t NumClassInfo,
	const FStructRegisterCompiledInInfo* StructInfo, size_t NumStructInfo, const FEnumRegisterCompiledInInfo* EnumInfo, size_t NumEnumInfo)
{
	FPendingRegistrations& Pending = GetPendingRegistrations();
	for (size_t Index = 0; Index < NumEnumInfo; ++Index)
	{
		Pending.Enums.Add({PackageName, EnumInfo[Index]});
	}
	for (size_t Index = 0; Index < NumStructInfo; ++Index)
	{
		Pending.Structs.Add({PackageName, StructInfo[Index]});
	}
	for (size_t Index = 0; Index < NumClassInfo; ++Index)
	{
		Pending.Classes.Add({PackageName, ClassInfo[Index]});
	}
}

void RegisterCompiledInInfo(UPackage* (*OuterRegister)(), const TCHAR* PackageName, FPackageRegistrationInfo& Info)
{
	GetPendingRegistrations().Packages.Add(FPendingPackage{OuterRegister, PackageName});
}

void ProcessNewlyLoadedUObjects(FName Package, bool bCanProcessNewlyLoadedObjects)
{
	FPendingRegistrations& Pending = GetPendingRegistrations();
	// A call made by a registrar during processing returns here, and the loop already running
	// takes up any records it added. Records also stay queued while class bootstrapping is under
	// way, for a later call to handle.
	if (GIsProcessingNewlyLoadedObjects || GIsFinishingClassRegistration || !bCanProcessNewlyLoadedObjects || Pending.IsEmpty())
	{
		return;
	}
	GIsProcessingNewlyLoadedObjects = true;
	while (!Pending.IsEmpty())
	{
		// The lists are moved into locals because registrars may add records while these are being
		// walked. New records land in the emptied lists and are handled by the next turn of the
		// outer loop.
		const TArray<FPendingPackage> Packages = MoveTemp(Pending.Packages);
		const TArray<TPendingEntry<FEnumRegisterCompiledInInfo>> Enums = MoveTemp(Pending.Enums);
		const TArray<TPendingEntry<FStructRegisterCompiledInInfo>> Structs = MoveTemp(Pending.Structs);
		const TArray<TPendingEntry<FClassRegisterCompiledInInfo>> Classes = MoveTemp(Pending.Classes);
		Pending.Packages.Reset();
		Pending.Enums.Reset();
		Pending.Structs.Reset();
		Pending.Classes.Reset();

		for (const FPendingPackage& Entry : Packages)
		{
			Entry.OuterRegister();
		}
		for (const auto& Entry : Enums)
		{
			Entry.Info.OuterRegister();
		}
		for (const auto& Entry : Structs)
		{
			Entry.Info.OuterRegister();
		}
		// The inner registrar runs for the whole batch first, so each class object exists before
		// the outer registrars below build classes that may refer to one another.
		for (const auto& Entry : Classes)
		{
			UClass* Class = Entry.Info.InnerRegister();
			Class->SetNativeName(Entry.Info.Name);
		}
		TArray<UClass*> Built;
		for (const auto& Entry : Classes)
		{
			Built.Add(Entry.Info.OuterRegister());
		}
		// Default objects wait until the whole batch has been through its outer registrars, since
		// creating one may need the other classes.
		for (UClass* Class : Built)
		{
			Class->GetDefaultObject();
		}
	}
	GIsProcessingNewlyLoadedObjects = false;
}

UScriptStruct* GetStaticStruct(UScriptStruct* (*InRegister)(), UObject* StructOuter, const TCHAR* StructName)
{
	return InRegister();
}

UEnum* GetStaticEnum(UEnum* (*InRegister)(), UObject* EnumOuter, const TCHAR* EnumName)
{
	return InRegister();
}
