/*
 * Passes UObject the initializer of the object now being constructed.
 */
#include "Subsystems/Subsystem.h"

USubsystem::USubsystem()
	: UObject(FObjectInitializer::Get())
{
}
