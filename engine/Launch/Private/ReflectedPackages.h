#pragma once

#include "CoreMinimal.h"

class UClass;
class UEnum;
class UFunction;
class UPackage;
class UScriptStruct;

// The reflected types of one script package ("/Script/FSL"), each kind in name order.
struct FReflectedPackage
{
	UPackage* Package = nullptr;
	TArray<UClass*> Classes;
	TArray<UScriptStruct*> Structs;
	TArray<UEnum*> Enums;
	// Delegate signatures declared at the scope of the package.
	TArray<UFunction*> Signatures;

	int32 NumTypes() const { return Classes.Num() + Structs.Num() + Enums.Num(); }
};

// Every script package that holds a reflected type, in name order.
TArray<FReflectedPackage> CollectReflectedPackages();
