#pragma once

#include "CoreMinimal.h"

// `brevamir types [PACKAGE]`: every reflected class (base and flags) with its functions (parameters and flags),
// structure (its members), enumeration (its values) and package-level delegate signature, of every script package or
// of the one named ("/Script/FSL", or just "FSL").
namespace UE::Launch
{
	// False, with the reason, when no script package has that name.
	bool PrintReflectedTypes(const FString& PackageName, FString& OutError);
}
