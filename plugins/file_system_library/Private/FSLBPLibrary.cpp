/*
 * Defines the library's constructor, which just passes its initializer on.
 */
#include "FSLBPLibrary.h"

UFSLBPLibrary::UFSLBPLibrary(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
