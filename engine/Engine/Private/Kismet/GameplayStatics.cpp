/*
 * The empty constructor body leaves setup to the base class.
 */
#include "Kismet/GameplayStatics.h"

UGameplayStatics::UGameplayStatics(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
