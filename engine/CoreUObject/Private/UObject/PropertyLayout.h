#pragma once

#include "CoreMinimal.h"

class FField;

namespace UE::CoreUObject::Private
{
	// Places each property of the chain after the one before it, at the property's own alignment.
	// InOutOffset and InOutAlignment come in as where the chain starts and the alignment so far,
	// and go out as the end of the chain and the largest alignment met.
	void LayOutProperties(FField* First, int32& InOutOffset, int32& InOutAlignment);
}
