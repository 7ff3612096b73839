/*
 * Holds a sample Blueprint function that returns -1 whatever Param is.
 */
#include "SystemDialogsBPLibrary.h"

USystemDialogsBPLibrary::USystemDialogsBPLibrary(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

float USystemDialogsBPLibrary::SystemDialogsSampleFunction(float Param)
{
	return -1.0f;
}
