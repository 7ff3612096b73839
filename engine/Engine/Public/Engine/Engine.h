#pragma once

#include "CoreMinimal.h"
#include "Engine/SystemResolution.h"
#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "Engine.generated.h"

class UGameUserSettings;

struct FScreenMessageString
{
	uint64 Key = 0;
	FString ScreenMessage;
	FColor DisplayColor;
	float TimeToDisplay = 0.0f;
	float CurrentTimeDisplayed = 0.0f;
	FVector2D TextScale = FVector2D::UnitVector;
};

// The engine of the running game; GEngine points at the one object, which the start-up code creates, roots and
// initialises.
UCLASS(Abstract, config=Engine, Transient)
class ENGINE_API UEngine : public UObject
{
	GENERATED_BODY()

public:
	UEngine(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Starts the engine: InitializeObjectReferences, then whatever the kind of engine runs.
	virtual void Init(class IEngineLoop* InEngineLoop);
	// Loads the classes that the engine configuration names ([/Script/Engine.Engine] GameUserSettingsClassName); the
	// start-up code may call it before Init to reach the user settings early.
	virtual void InitializeObjectReferences();
	// Before the engine goes away: the running game ends here.
	virtual void PreExit();

	// "%g" into "t.MaxFPS"; 0 or less lifts the cap.
	void SetMaxFPS(const float MaxFPS);

	// Key -1 adds a message of its own; any other key replaces the message shown under it. Kept only in builds
	// that show debug messages (not in shipping builds).
	void AddOnScreenDebugMessage(uint64 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop = true, const FVector2D& TextScale = FVector2D::UnitVector);
	void AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop = true, const FVector2D& TextScale = FVector2D::UnitVector);
	void ClearOnScreenDebugMessages();

	// Created on the first request: the class of GameUserSettingsClassName (UGameUserSettings when that names no such
	// class), reset to the engine's defaults, then loaded from the user's settings file.
	UGameUserSettings* GetGameUserSettings();
	const UGameUserSettings* GetGameUserSettings() const;

	UPROPERTY()
	TObjectPtr<UClass> GameUserSettingsClass;

	UPROPERTY(Transient)
	TObjectPtr<UGameUserSettings> GameUserSettings;

	FString GameUserSettingsClassName;

	// Messages under a key other than -1, and the keyless ones in display order.
	TMap<int32, FScreenMessageString> ScreenMessages;
	TArray<FScreenMessageString> PriorityScreenMessages;
	bool bEnableOnScreenDebugMessages = true;

protected:
	void CreateGameUserSettings();
};

extern ENGINE_API UEngine* GEngine;
