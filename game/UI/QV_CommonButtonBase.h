#pragma once

#include "CoreMinimal.h"
#include "CommonButtonBase.h"

#include "QV_CommonButtonBase.generated.h"

UCLASS()
class QUORVANE_API UQV_CommonButtonBase : public UCommonButtonBase
{
	GENERATED_BODY()

public:
	UQV_CommonButtonBase(const FObjectInitializer& ObjectInitializer);
};
