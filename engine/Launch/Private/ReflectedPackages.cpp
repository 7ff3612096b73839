/*
 * Groups the reflected types in memory by script package. CollectTypes runs once per kind over the
 * live objects, GetScriptPackage picks those that belong, and FindOrAddPackage supplies the entry
 * whose list takes them. Sorting comes last, so the result does not depend on object order.
 */
#include "ReflectedPackages.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectIterator.h"

namespace
{
	// Only the direct outer counts, so a type nested in another object gives null.
	UPackage* GetScriptPackage(const UObject* Type)
	{
		UPackage* Package = Cast<UPackage>(Type->GetOuter());
		return Package && Package->GetName().StartsWith(TEXT("/Script/")) ? Package : nullptr;
	}

	// The reference points into the array and holds only until the next entry is added.
	FReflectedPackage& FindOrAddPackage(TArray<FReflectedPackage>& Packages, UPackage* Package)
	{
		for (FReflectedPackage& Entry : Packages)
		{
			if (Entry.Package == Package)
			{
				return Entry;
			}
		}
		FReflectedPackage& Added = Packages.AddDefaulted_GetRef();
		Added.Package = Package;
		return Added;
	}

	template<typename TType>
	void CollectTypes(TArray<FReflectedPackage>& Packages, TArray<TType*> FReflectedPackage::*List)
	{
		for (TObjectIterator<TType> It; It; ++It)
		{
			if (UPackage* Package = GetScriptPackage(*It))
			{
				(FindOrAddPackage(Packages, Package).*List).Add(*It);
			}
		}
	}

	template<typename TType>
	void SortByName(TArray<TType*>& Types)
	{
		Types.Sort([](const TType& A, const TType& B)
		           { return A.GetName() < B.GetName(); });
	}
}

TArray<FReflectedPackage> CollectReflectedPackages()
{
	TArray<FReflectedPackage> Packages;
	CollectTypes<UClass>(Packages, &FReflectedPackage::Classes);
	CollectTypes<UScriptStruct>(Packages, &FReflectedPackage::Structs);
	CollectTypes<UEnum>(Packages, &FReflectedPackage::Enums);
	// A class's functions have the class as their outer, so the package test passes only
	// signatures at package scope.
	CollectTypes<UFunction>(Packages, &FReflectedPackage::Signatures);
	for (FReflectedPackage& Package : Packages)
	{
		SortByName(Package.Classes);
		SortByName(Package.Structs);
		SortByName(Package.Enums);
		SortByName(Package.Signatures);
	}
	Packages.Sort([](const FReflectedPackage& A, const FReflectedPackage& B)
	              { return A.Package->GetName() < B.Package->GetName(); });
	return Packages;
}
