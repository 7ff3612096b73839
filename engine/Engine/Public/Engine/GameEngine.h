#pragma once

#include "CoreMinimal.h"
#include "Engine/Engine.h"

#include "GameEngine.generated.h"

class UGameInstance;

// The engine of a standalone game. Start-up code: GEngine = NewObject<UGameEngine>(GetTransientPackage());
// GEngine->AddToRoot(); GEngine->Init(nullptr); ... at the end GEngine->PreExit().
UCLASS(config=Engine, Transient)
class ENGINE_API UGameEngine : public UEngine
{
	GENERATED_BODY()

public:
	UGameEngine(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// After the engine's own start-up: creates the one game instance, of the class that
	// [/Script/EngineSettings.GameMapsSettings] GameInstanceClass names (UGameInstance when it names no game-instance
	// class), starts it (UGameInstance::Init) and makes its initial local player.
	void Init(class IEngineLoop* InEngineLoop) override;
	// Shuts the game instance down once (UGameInstance::Shutdown) and lets it go.
	void PreExit() override;

	UPROPERTY(Transient)
	TObjectPtr<UGameInstance> GameInstance;
};
