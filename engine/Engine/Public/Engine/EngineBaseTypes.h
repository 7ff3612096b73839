/*
 * Lets a level drive per-frame work on actors and components. A tick function is registered with a
 * level and switched on or off separately, and its work runs through ExecuteTick. The two derived
 * structs override that call and carry the actor or component concerned in Target.
 */
#pragma once

#include "CoreMinimal.h"

class AActor;
class UActorComponent;
class ULevel;

enum ELevelTick
{
	LEVELTICK_TimeOnly = 0,
	LEVELTICK_ViewportsOnly = 1,
	LEVELTICK_All = 2,
	LEVELTICK_PauseTick = 3,
};

// The world runs every tick on the game thread in a fixed order, so a tick function
// carries neither task-graph arguments nor prerequisites.
struct ENGINE_API FTickFunction
{
	uint8 bCanEverTick : 1;
	uint8 bStartWithTickEnabled : 1;

	FTickFunction();
	virtual ~FTickFunction();

	// A copy would carry bRegistered over without having been registered itself.
	FTickFunction(const FTickFunction&) = delete;
	FTickFunction& operator=(const FTickFunction&) = delete;

	void SetTickFunctionEnable(bool bInEnabled);
	// Independent of registration: the initializers below start a function enabled yet
	// unregistered.
	bool IsTickFunctionEnabled() const { return TickState == ETickState::Enabled; }

	void RegisterTickFunction(ULevel* Level);
	void UnRegisterTickFunction();
	bool IsTickFunctionRegistered() const { return bRegistered; }

	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) = 0;

private:
	enum class ETickState : uint8
	{
		Disabled,
		Enabled,
	};

	ETickState TickState = ETickState::Enabled;
	bool bRegistered = false;
};

struct ENGINE_API FActorTickFunction : public FTickFunction
{
	AActor* Target = nullptr;

	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
};

struct ENGINE_API FActorComponentTickFunction : public FTickFunction
{
	UActorComponent* Target = nullptr;

	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
};

enum EInputEvent : int
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
	IE_MAX = 5,
};
