/*
 * Defines only the constructor, which passes the initializer to the parent.
 */
#include "Sound/SoundBase.h"

USoundBase::USoundBase(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
