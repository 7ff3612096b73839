#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "PerPlatformProperties.generated.h"

// A float that platforms may override when cooking; the running game only ever holds its default.
USTRUCT(BlueprintType)
struct ENGINE_API FPerPlatformFloat
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="PerPlatform")
	float Default = 0.0f;

	FPerPlatformFloat() = default;
	FPerPlatformFloat(float InDefault)
		: Default(InDefault)
	{
	}

	float GetDefault() const { return Default; }
};
