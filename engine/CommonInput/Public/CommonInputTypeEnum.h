/*
 * Names the input device kinds, closed by a hidden end marker.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "CommonInputTypeEnum.generated.h"

UENUM(BlueprintType)
enum class ECommonInputType : uint8
{
	MouseAndKeyboard,
	Gamepad,
	Touch,
	Count UMETA(Hidden),
};
