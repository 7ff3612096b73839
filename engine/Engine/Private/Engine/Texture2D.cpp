/*
 * Construction passes the initializer to the base class and adds no steps.
 */
#include "Engine/Texture2D.h"

UTexture2D::UTexture2D(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
