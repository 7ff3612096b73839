/*
 * Declares the abstract base of subsystems that must have a ULocalPlayer as their outer, as Within
 * demands.
 */
#pragma once

#include "CoreMinimal.h"
#include "Subsystems/Subsystem.h"

#include "Engine/LocalPlayer.h"

#include "LocalPlayerSubsystem.generated.h"

UCLASS(Abstract, Within=LocalPlayer)
class ENGINE_API ULocalPlayerSubsystem : public USubsystem
{
	GENERATED_BODY()

public:
	ULocalPlayerSubsystem();

	ULocalPlayer* GetLocalPlayer() const;
};
