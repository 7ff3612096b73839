#pragma once

#include "CoreMinimal.h"
#include "CommonInputTypeEnum.h"
#include "Subsystems/LocalPlayerSubsystem.h"

#include "CommonInputSubsystem.generated.h"

DECLARE_MULTICAST_DELEGATE_OneParam(FInputMethodChangedDelegate, ECommonInputType);

// Tracks which kind of device a local player is using; one per local player.
UCLASS()
class COMMONINPUT_API UCommonInputSubsystem : public ULocalPlayerSubsystem
{
	GENERATED_BODY()

public:
	UCommonInputSubsystem();

	static UCommonInputSubsystem* Get(const ULocalPlayer* LocalPlayer);

	ECommonInputType GetCurrentInputType() const { return CurrentInputType; }
	// Notifies the listeners only when the type actually changes.
	void SetCurrentInputType(ECommonInputType NewInputType);

	FInputMethodChangedDelegate OnInputMethodChangedNative;

private:
	ECommonInputType CurrentInputType = ECommonInputType::MouseAndKeyboard;
};
