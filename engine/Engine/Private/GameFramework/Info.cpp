/*
 * Defines a constructor that only forwards its initializer to the parent class.
 */
#include "GameFramework/Info.h"

AInfo::AInfo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
