#pragma once

#include "CoreMinimal.h"

// What a key means to menus: confirm, go back, or nothing.
enum class EUINavigationAction : uint8
{
	Accept,
	Back,
	Num,
	Invalid,
};
