#include "Library/QV_Library.h"

UQV_ZelbinFunctionLibrary::UQV_ZelbinFunctionLibrary(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
