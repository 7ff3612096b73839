/*
 * Gives ProcessEvent a block of parameter memory to work on: the constructor allocates it zeroed
 * and initializes the parameters in it, Get reads or writes one by name before or after the call,
 * and the destructor destroys them before freeing the block.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <cstdlib>
#include <cstring>

// A parameter record of a function, built from its parameter properties, as a native caller of
// ProcessEvent would lay it out.
class FCallRecord
{
public:
	explicit FCallRecord(UFunction* InFunction)
		: Function(InFunction)
	{
		check(Function);
		// A function without parameters still gets a block, and the size is a multiple of 16 as
		// aligned_alloc requires: 0 becomes 16, 20 becomes 32.
		const SIZE_T Size = Align(static_cast<SIZE_T>(FMath::Max(static_cast<int32>(Function->ParmsSize), 1)), 16);
		Memory = static_cast<uint8*>(std::aligned_alloc(16, Size));
		std::memset(Memory, 0, Size);
		// Stops at the first property that is not a parameter, so parameters must come before
		// locals.
		for (TFieldIterator<FProperty> It(Function); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
		{
			It->InitializeValue_InContainer(Memory);
		}
	}
	~FCallRecord()
	{
		for (TFieldIterator<FProperty> It(Function); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
		{
			It->DestroyValue_InContainer(Memory);
		}
		std::free(Memory);
	}
	FCallRecord(const FCallRecord&) = delete;
	FCallRecord& operator=(const FCallRecord&) = delete;

	template<typename T>
	T& Get(const TCHAR* Name)
	{
		FProperty* Property = Function->FindPropertyByName(FName(Name));
		checkf(Property, TEXT("%s has no parameter %s"), *Function->GetName(), Name);
		// T is not compared with the property's type; the caller must name the right one.
		return *Property->ContainerPtrToValuePtr<T>(Memory);
	}

	void* Data() { return Memory; }

private:
	UFunction* Function;
	uint8* Memory;
};
