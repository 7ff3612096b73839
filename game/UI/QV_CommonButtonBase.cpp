#include "UI/QV_CommonButtonBase.h"

UQV_CommonButtonBase::UQV_CommonButtonBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
