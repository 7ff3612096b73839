#pragma once

#include "CoreMinimal.h"
#include "Input/UIActionRouterTypes.h"
#include "Subsystems/LocalPlayerSubsystem.h"

#include "CommonUIActionRouterBase.generated.h"

class FCommonAnalogCursor;

// Routes a local player's input among its active widgets; one per local player.
UCLASS()
class COMMONUI_API UCommonUIActionRouterBase : public ULocalPlayerSubsystem
{
	GENERATED_BODY()

public:
	UCommonUIActionRouterBase();

	static UCommonUIActionRouterBase* Get(const ULocalPlayer* LocalPlayer);

	// A game's subclass replaces this router for its players.
	virtual bool ShouldCreateSubsystem(UObject* Outer) const override;
	virtual void Initialize(FSubsystemCollectionBase& Collection) override;
	virtual void Deinitialize() override;

	// Stores and applies the configuration when forced or when it differs from the active one.
	virtual void SetActiveUIInputConfig(const FUIInputConfig& NewConfig, const bool bForceRefresh = false);

	ECommonInputMode GetActiveInputMode(ECommonInputMode DefaultInputMode = ECommonInputMode::All) const;
	const TOptional<FUIInputConfig>& GetActiveInputConfig() const { return ActiveInputConfig; }

	const TSharedPtr<FCommonAnalogCursor>& GetAnalogCursor() const { return AnalogCursor; }

protected:
	virtual TSharedRef<FCommonAnalogCursor> MakeAnalogCursor() const;

	// Applies the configuration to the player's viewport and input; the stand-in keeps it only.
	virtual void ApplyUIInputConfig(const FUIInputConfig& NewConfig, bool bForceRefresh);

private:
	TOptional<FUIInputConfig> ActiveInputConfig;
	TSharedPtr<FCommonAnalogCursor> AnalogCursor;
};
