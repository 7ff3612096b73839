/*
 * Defines only the constructor, which passes the initializer to the parent.
 */
#include "Sound/SoundWave.h"

USoundWave::USoundWave(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
