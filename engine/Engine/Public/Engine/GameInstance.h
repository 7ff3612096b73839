#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "GameInstance.generated.h"

UCLASS(config=Game, Transient, BlueprintType, Blueprintable)
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	UGameInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Called by the engine once, when the game starts; fires the content's "ReceiveInit".
	virtual void Init();
	// Called by the engine once, when the game ends; fires the content's "ReceiveShutdown".
	virtual void Shutdown();

	UFUNCTION(BlueprintImplementableEvent, meta=(DisplayName="Init"))
	void ReceiveInit();

	UFUNCTION(BlueprintImplementableEvent, meta=(DisplayName="Shutdown"))
	void ReceiveShutdown();
};
