/*
 * Finds the action router of the first player, drops input configurations that would keep the
 * current mode, and supplies the game's own analog cursor. The caching lookup falls back to the
 * full search, which goes from the player controller to its local player to the subsystem.
 */
#include "UI/QV_ActionRouter.h"

#include "Engine/LocalPlayer.h"
#include "Gameplay/QV_PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "UI/QV_AnalogCursor.h"

UQV_ActionRouter::UQV_ActionRouter()
{
}

UQV_ActionRouter* UQV_ActionRouter::FindForFirstPlayer(const UObject* WorldContextObject)
{
	const AQV_PlayerController* Controller = Cast<AQV_PlayerController>(UGameplayStatics::GetPlayerController(WorldContextObject, 0));
	const ULocalPlayer* LocalPlayer = Controller ? Controller->GetLocalPlayer() : nullptr;
	return LocalPlayer ? LocalPlayer->GetSubsystem<UQV_ActionRouter>() : nullptr;
}

UQV_ActionRouter* UQV_ActionRouter::FindForFirstPlayer(const UObject* WorldContextObject, TWeakObjectPtr<UQV_ActionRouter>& Cache)
{
	if (UQV_ActionRouter* Cached = Cache.Get())
	{
		return Cached;
	}
	UQV_ActionRouter* Router = FindForFirstPlayer(WorldContextObject);
	Cache = Router;
	return Router;
}

void UQV_ActionRouter::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
}

void UQV_ActionRouter::SetActiveUIInputConfig(const FUIInputConfig& NewConfig, const bool bForceRefresh)
{
	// With no configuration active the comparison falls back to All, so a first request for All is
	// dropped too, while one for Menu goes through.
	if (NewConfig.GetInputMode() == GetActiveInputMode(ECommonInputMode::All))
	{
		return;
	}
	Super::SetActiveUIInputConfig(NewConfig, bForceRefresh);
}

TSharedRef<FCommonAnalogCursor> UQV_ActionRouter::MakeAnalogCursor() const
{
	const TSharedRef<FQV_AnalogCursor> Cursor = MakeShared<FQV_AnalogCursor>(*this);
	Cursor->Initialize();
	return Cursor;
}
