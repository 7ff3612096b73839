#pragma once

#include "CoreMinimal.h"

class USaveGame;

// The bytes of a save slot: a header (magic, format version), the path of the object's class,
// then its reflected fields as tagged values (name, type, size, value), ended by "None".
// Every tag carries its size, so a reader skips fields it does not know or whose type changed.
namespace SaveGameSerializer
{
	ENGINE_API void Write(const USaveGame& SaveGameObject, TArray<uint8>& OutBytes);

	// Null unless the bytes are a whole slot whose class is a concrete USaveGame subclass that is
	// loaded now; fields the slot lacks keep the defaults of the new object.
	ENGINE_API USaveGame* Read(const uint8* Bytes, int64 Size);
}
