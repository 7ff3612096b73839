#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

// Reflection flags as words: the engine's names without their prefix ("BlueprintCallable" for FUNC_BlueprintCallable),
// in the order of their bits.
namespace UE::Launch
{
	TArray<FString> GetClassFlagNames(EClassFlags Flags);
	TArray<FString> GetFunctionFlagNames(EFunctionFlags Flags);
	TArray<FString> GetStructFlagNames(EStructFlags Flags);
	// Only the flags that say how a member is declared (editable, visible to scripts, saved, ...), not those that
	// describe its type's memory.
	TArray<FString> GetDeclaredPropertyFlagNames(EPropertyFlags Flags);
}
