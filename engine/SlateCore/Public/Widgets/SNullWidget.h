#pragma once

#include "CoreMinimal.h"

class SWidget;

class SLATECORE_API SNullWidget
{
public:
	// The one empty widget: what a slot holds until it is given content.
	static TSharedRef<SWidget> NullWidget;
};
