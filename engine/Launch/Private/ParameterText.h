#pragma once

#include "CoreMinimal.h"

class FProperty;

// One parameter value in the engine's text form, as the reflection console reads and prints it: numbers, true and
// false, quoted or bare strings, "(A,B)" arrays, "(X=1,Y=2)" structures, enumerator names, "None" or a path for an
// object. A bare string is the whole text, spaces and backslashes included.
namespace UE::Launch
{
	// Reads the whole of Text into Value, which holds an initialised value of Property. False when Text, or any part
	// of it, is not a value of that type (an integer out of the type's range included).
	bool ImportParameterText(const FProperty& Property, const FString& Text, void* Value);

	// The value on one line: strings and names bare, unless a line break, other control character, a leading quote or
	// surrounding spaces would make the bare form ambiguous; then quoted with escapes, as they are read back.
	FString ExportParameterText(const FProperty& Property, const void* Value);
}
