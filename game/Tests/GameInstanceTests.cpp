/*
 * Starts and stops a test engine around the game instance and checks what start-up does to the
 * user settings. A typical test writes configuration, starts the engine, then compares the
 * settings object, the console variables and the stored file. Values in memory and in the file can
 * differ until shut-down saves them, so several checks depend on being made before or after
 * StopEngine. The remaining tests cover the initial player, its cursor in Slate and the choice of
 * game instance class.
 */
#include "QuorvaneTestHelpers.h"
#include "SettingsTestEngine.h"

#include "Engine/LocalPlayer.h"
#include "Framework/Application/SlateApplication.h"
#include "Gameplay/QV_GameInstance.h"
#include "Input/CommonAnalogCursor.h"
#include "HAL/IConsoleManager.h"
#include "Settings/QV_GameUserSettings.h"
#include "UI/QV_ActionRouter.h"
#include "UObject/ContentClass.h"

namespace
{
	// An unknown variable yields a marker text, so the comparison fails with a readable message
	// instead of a null access.
	FString ConsoleString(const TCHAR* Name)
	{
		IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Name);
		return Variable ? Variable->GetString() : FString(TEXT("<missing>"));
	}

	// The variable must already be registered, because the lookup result is used directly.
	void SetConsole(const TCHAR* Name, const TCHAR* Value)
	{
		IConsoleManager::Get().FindConsoleVariable(Name)->Set(Value);
	}

	const TCHAR* const GameSection = TEXT("/Script/Quorvane.QV_GameUserSettings");
}

using FGameInstanceTest = FSettingsTestEngine;

TEST_F(FGameInstanceTest, FirstStartSetsTheScreenAppliesThenCaps)
{
	// 17 matches neither the expected cap nor a usual default, so a later reading of 60 shows that
	// start-up really set it.
	SetConsole(TEXT("t.MaxFPS"), TEXT("17"));
	StartEngine();
	ASSERT_NE(Cast<UQV_GameInstance>(Engine->GameInstance), nullptr);
	UQV_GameUserSettings* Settings = CastChecked<UQV_GameUserSettings>(UGameUserSettings::GetGameUserSettings());

	EXPECT_TRUE(Settings->bIsInitBootComplete);
	int32 Index = 0;
	// The call returns the limit and writes its position in the list of choices to Index.
	EXPECT_EQ(Settings->GetFPSLimit(Index), 60.0f);
	EXPECT_EQ(Index, 1);
	EXPECT_EQ(Utf8(ConsoleString(TEXT("t.MaxFPS"))), "60");
	EXPECT_EQ(Utf8(ConsoleString(TEXT("r.VSync"))), "1");
	EXPECT_EQ(GSystemResolution.WindowMode, EWindowMode::WindowedFullscreen);
	EXPECT_EQ(GSystemResolution.ResX, 1280);

	// The apply's save came after the screen set-up and before the flag.
	EXPECT_EQ(Utf8(StoredValue(GameSection, TEXT("bIsInitBootComplete"))), "False");
	EXPECT_EQ(Utf8(StoredValue(GameSection, TEXT("bUseVSync"))), "True");
	// 1 is the stored number of WindowedFullscreen; 0 is Fullscreen and 2 is Windowed.
	EXPECT_EQ(Utf8(StoredValue(GameSection, TEXT("FullscreenMode"))), "1");

	StopEngine();
	// The flag was changed in memory after the first save, so it reaches the file through the save
	// at shut-down.
	EXPECT_EQ(Utf8(StoredValue(GameSection, TEXT("bIsInitBootComplete"))), "True");
}

TEST_F(FGameInstanceTest, LaterStartAppliesTheStoredSettingsAndTheStoredCap)
{
	// The two frame limits differ on purpose: FPSLimit is 144 and the engine's FrameRateLimit is
	// 30. A cap of 144 below shows that the game's own value is applied last.
	WriteUserSettings(TEXT("[/Script/Quorvane.QV_GameUserSettings]\nbIsInitBootComplete=True\nFPSLimit=144\nFPSLimitIndex=3\n")
		TEXT("Version=5\nFullscreenMode=2\nbUseVSync=False\nFrameRateLimit=30\nResolutionSizeX=800\nResolutionSizeY=600\n"));
	StartEngine();
	UQV_GameUserSettings* Settings = CastChecked<UQV_GameUserSettings>(UGameUserSettings::GetGameUserSettings());
	int32 Index = 0;
	EXPECT_EQ(Settings->GetFPSLimit(Index), 144.0f);
	EXPECT_EQ(Index, 3);
	EXPECT_EQ(Utf8(ConsoleString(TEXT("t.MaxFPS"))), "144");
	EXPECT_EQ(Settings->GetFullscreenMode(), EWindowMode::Windowed);
	EXPECT_FALSE(Settings->IsVSyncEnabled());
	EXPECT_EQ(Utf8(ConsoleString(TEXT("r.VSync"))), "0");
	EXPECT_EQ(GSystemResolution.ResX, 800);
	EXPECT_EQ(GSystemResolution.ResY, 600);
	EXPECT_TRUE(Engine->ScreenMessages.IsEmpty());
}

TEST_F(FGameInstanceTest, OutdatedSettingsAreThrownAwayOnApply)
{
	// Version 2 is older than the 5 written back later, which makes the engine's part of these
	// settings outdated. Full screen and the limit of 30 are therefore expected to fall back to
	// windowed and 0.
	WriteUserSettings(TEXT("[/Script/Quorvane.QV_GameUserSettings]\nbIsInitBootComplete=True\nVersion=2\nFullscreenMode=0\nFrameRateLimit=30\nMusicVolume=0.5\n"));
	StartEngine();
	UQV_GameUserSettings* Settings = CastChecked<UQV_GameUserSettings>(UGameUserSettings::GetGameUserSettings());
	EXPECT_EQ(Settings->GetFullscreenMode(), EWindowMode::Windowed);
	EXPECT_EQ(Settings->GetFrameRateLimit(), 0.0f);
	// The game's own values were held in memory and written again.
	EXPECT_EQ(Settings->GetMusicVolume(), 0.5f);
	EXPECT_EQ(Utf8(StoredValue(GameSection, TEXT("Version"))), "5");
	// Compared as a number, because the stored text may carry more digits than 0.5.
	EXPECT_EQ(FCString::Atof(*StoredValue(GameSection, TEXT("MusicVolume"))), 0.5f);
}

TEST_F(FGameInstanceTest, PlainSettingsClassIsOnlySavedAtShutDown)
{
	// Names the game instance but no settings class, so the engine falls back to its plain
	// UGameUserSettings.
	WriteEngineConfig(TEXT("[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=/Script/Quorvane.QV_GameInstance\n"));
	SetConsole(TEXT("t.MaxFPS"), TEXT("17"));
	StartEngine();
	UGameUserSettings* Settings = UGameUserSettings::GetGameUserSettings();
	ASSERT_NE(Settings, nullptr);
	EXPECT_EQ(Settings->GetClass(), UGameUserSettings::StaticClass());
	// The cap set before the start is untouched, so the game instance leaves settings of another
	// class alone.
	EXPECT_EQ(Utf8(ConsoleString(TEXT("t.MaxFPS"))), "17");
	EXPECT_FALSE(IFileManager::Get().FileExists(*UserSettingsFile()));

	StopEngine();
	// The plain class saves under the engine's section and not the game's, with 2 for windowed.
	EXPECT_EQ(Utf8(StoredValue(TEXT("/Script/Engine.GameUserSettings"), TEXT("FullscreenMode"))), "2");
}

TEST_F(FGameInstanceTest, ExpoModeReadsFalse)
{
	UQV_GameInstance* Instance = NewObject<UQV_GameInstance>();
	const FProperty* Property = UQV_GameInstance::StaticClass()->FindPropertyByName(TEXT("bIsInExpoMode"));
	ASSERT_NE(Property, nullptr);
	EXPECT_FALSE(*Property->ContainerPtrToValuePtr<bool>(Instance));
	EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_Edit));
	// Together with CPF_Edit this makes the value visible in the editor but not changeable there.
	EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_EditConst));
	EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_BlueprintReadOnly));
}

TEST_F(FGameInstanceTest, TheInitialPlayerComesAfterStartUpAndItsCursorLeavesSlateAtShutDown)
{
	// Slate has to exist before the engine starts, because the player's cursor registers with it
	// as an input preprocessor.
	FSlateApplication::Create();
	StartEngine();
	ASSERT_EQ(Engine->GameInstance->GetLocalPlayers().Num(), 1);
	ULocalPlayer* Player = Engine->GameInstance->GetLocalPlayers()[0];
	ASSERT_NE(Player, nullptr);
	UQV_ActionRouter* Router = Player->GetSubsystem<UQV_ActionRouter>();
	ASSERT_NE(Router, nullptr);
	// Kept as a shared pointer so the same cursor can still be looked up in Slate after its router
	// has shut down.
	const TSharedPtr<FCommonAnalogCursor> Cursor = Router->GetAnalogCursor();
	EXPECT_NE(FSlateApplication::Get().FindInputPreProcessor(Cursor), INDEX_NONE);

	FString Error;
	// A second initial player is refused: the result is null and the reason is put into Error.
	EXPECT_EQ(Engine->GameInstance->CreateInitialPlayer(Error), nullptr);
	EXPECT_FALSE(Error.IsEmpty());

	// The player's subsystems end with the game, not when the player is collected, while Slate is still there to let
	// the cursor go.
	Engine->PreExit();
	EXPECT_EQ(FSlateApplication::Get().FindInputPreProcessor(Cursor), INDEX_NONE);
	StopEngine();
	FSlateApplication::Shutdown();
	// Held here past its router and player, the cursor still goes away cleanly.
}

TEST_F(FGameInstanceTest, AGameInstanceClassThatCannotBeMadeFallsBackToTheEnginesOwn)
{
	UClass* Abstract = FContentClassBuilder(TEXT("BP_AbstractGameInstance"), UQV_GameInstance::StaticClass()).Build();
	// Set after the class is built. The class can then be found and has the right parent, but no
	// object can be made from it.
	Abstract->ClassFlags |= CLASS_Abstract;
	// Three ways to fail: a path that names no class, a class that is not a game instance, and one
	// that is abstract.
	const FString Cases[] = {TEXT("/Script/Quorvane.NoSuchInstance"), TEXT("/Script/Quorvane.QV_GameUserSettings"), Abstract->GetPathName()};
	for (const FString& ClassPath : Cases)
	{
		WriteEngineConfig(TEXT("[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=") + ClassPath + TEXT("\n"));
		StartEngine();
		ASSERT_NE(Engine->GameInstance, nullptr) << Utf8(ClassPath);
		EXPECT_EQ(Engine->GameInstance->GetClass(), UGameInstance::StaticClass()) << Utf8(ClassPath);
		// The fallback instance has to be a working one, so it must still receive its initial
		// player.
		EXPECT_EQ(Engine->GameInstance->GetLocalPlayers().Num(), 1) << Utf8(ClassPath);
		// Stopped inside the loop, so the next class path is read by a newly started engine.
		StopEngine();
	}
}
