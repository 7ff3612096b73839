#pragma once

// What every generated source needs.
#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/CompiledInRegistration.h"
#include "UObject/GarbageCollection.h"
#include "UObject/GeneratedRecords.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/ScriptMacros.h"
#include "UObject/Stack.h"
#include "UObject/UnrealType.h"

#include <cstddef>
