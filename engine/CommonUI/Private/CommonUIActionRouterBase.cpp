/*
 * Owns a player's analog cursor and remembers the input configuration in force. Initialize makes
 * the cursor and registers it with Slate as an input preprocessor, and Deinitialize undoes this in
 * reverse. Configurations arrive through SetActiveUIInputConfig, which stores them and hands them
 * to a virtual apply step.
 */
#include "Input/CommonUIActionRouterBase.h"

#include "CommonInputSubsystem.h"
#include "Engine/LocalPlayer.h"
#include "Framework/Application/SlateApplication.h"
#include "Input/CommonAnalogCursor.h"
#include "Subsystems/SubsystemCollection.h"
#include "UObject/UObjectIterator.h"

UCommonUIActionRouterBase::UCommonUIActionRouterBase()
{
}

UCommonUIActionRouterBase* UCommonUIActionRouterBase::Get(const ULocalPlayer* LocalPlayer)
{
	return LocalPlayer ? LocalPlayer->GetSubsystem<UCommonUIActionRouterBase>() : nullptr;
}

bool UCommonUIActionRouterBase::ShouldCreateSubsystem(UObject* Outer) const
{
	for (TObjectIterator<UClass> It; It; ++It)
	{
		// Gives way to any loaded, non-abstract subclass. With one such subclass, the base answers
		// false and the subclass, finding none below itself, answers true.
		if (*It != GetClass() && It->IsChildOf(GetClass()) && !It->HasAnyClassFlags(CLASS_Abstract))
		{
			return false;
		}
	}
	return true;
}

void UCommonUIActionRouterBase::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
	// Makes sure the input subsystem exists first, since the cursor subscribes to it while being
	// made.
	Collection.InitializeDependency(UCommonInputSubsystem::StaticClass());
	if (FSlateApplication::IsInitialized() && UCommonInputSubsystem::Get(GetLocalPlayer()) != nullptr)
	{
		AnalogCursor = MakeAnalogCursor();
		FSlateApplication::Get().RegisterInputPreProcessor(AnalogCursor);
	}
}

void UCommonUIActionRouterBase::Deinitialize()
{
	if (AnalogCursor.IsValid() && FSlateApplication::IsInitialized())
	{
		// Slate holds its own reference, so the cursor must be unregistered before the pointer is
		// reset.
		FSlateApplication::Get().UnregisterInputPreProcessor(AnalogCursor);
	}
	AnalogCursor.Reset();
	Super::Deinitialize();
}

TSharedRef<FCommonAnalogCursor> UCommonUIActionRouterBase::MakeAnalogCursor() const
{
	const TSharedRef<FCommonAnalogCursor> Cursor = MakeShared<FCommonAnalogCursor>(*this);
	// Called after construction, so that virtual calls inside Initialize reach a subclass's
	// overrides.
	Cursor->Initialize();
	return Cursor;
}

void UCommonUIActionRouterBase::SetActiveUIInputConfig(const FUIInputConfig& NewConfig, const bool bForceRefresh)
{
	if (!bForceRefresh && ActiveInputConfig.IsSet() && ActiveInputConfig.GetValue() == NewConfig)
	{
		return;
	}
	// Stored before it is applied, so the apply step can already query the new mode.
	ActiveInputConfig = NewConfig;
	ApplyUIInputConfig(NewConfig, bForceRefresh);
}

void UCommonUIActionRouterBase::ApplyUIInputConfig(const FUIInputConfig& NewConfig, bool bForceRefresh)
{
}

ECommonInputMode UCommonUIActionRouterBase::GetActiveInputMode(ECommonInputMode DefaultInputMode) const
{
	return ActiveInputConfig.IsSet() ? ActiveInputConfig.GetValue().GetInputMode() : DefaultInputMode;
}
