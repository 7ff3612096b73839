#pragma once

#include "CommonInputSubsystem.h"
#include "ContentClassNoting.h"
#include "Engine/LocalPlayer.h"
#include "Framework/Application/SlateApplication.h"
#include "Gameplay/QV_PlayerController.h"
#include "Tests/TestWorld.h"
#include "UI/QV_ActionRouter.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

// A game world with the game's player controller 0 and its local player, and a Slate application,
// as the engine sets them up before the first screen opens.
class FUIWorldTest : public ::testing::Test
{
protected:
	virtual void SetUp() override
	{
		FSlateApplication::Create();
		Player = NewObject<ULocalPlayer>(GetTransientPackage());
		Player->AddToRoot();
		Controller = World->SpawnActor<AQV_PlayerController>();
		ASSERT_NE(Controller, nullptr);
		Controller->Player = Player;
		Router = Player->GetSubsystem<UQV_ActionRouter>();
		ASSERT_NE(Router, nullptr);
	}

	virtual void TearDown() override
	{
		Player->ConditionalBeginDestroy();
		Player->RemoveFromRoot();
		FSlateApplication::Shutdown();
	}

	void SetInputType(ECommonInputType InputType) { UCommonInputSubsystem::Get(Player)->SetCurrentInputType(InputType); }

	// Pointer (All) and menu requests are told apart by the mode; nothing active reads as unset.
	TOptional<ECommonInputMode> ActiveMode() const
	{
		const TOptional<FUIInputConfig>& Config = Router->GetActiveInputConfig();
		return Config.IsSet() ? TOptional<ECommonInputMode>(Config.GetValue().GetInputMode()) : TOptional<ECommonInputMode>();
	}

public:
	static bool ReadBool(UObject* Object, const TCHAR* Variable)
	{
		FBoolProperty* Property = CastField<FBoolProperty>(Object->GetClass()->FindPropertyByName(Variable));
		return Property && Property->GetPropertyValue_InContainer(Object);
	}

	static void WriteBool(UObject* Object, const TCHAR* Variable, bool bValue)
	{
		FBoolProperty* Property = CastField<FBoolProperty>(Object->GetClass()->FindPropertyByName(Variable));
		ASSERT_NE(Property, nullptr);
		Property->SetPropertyValue_InContainer(Object, bValue);
	}

protected:
	FTestWorld World;
	ULocalPlayer* Player = nullptr;
	AQV_PlayerController* Controller = nullptr;
	UQV_ActionRouter* Router = nullptr;
};
