#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "DataTable.generated.h"

// The base of every data-table row structure; rows are polymorphic through it.
USTRUCT(BlueprintInternalUseOnly)
struct ENGINE_API FTableRowBase
{
	GENERATED_BODY()

	FTableRowBase() = default;
	virtual ~FTableRowBase() = default;
};
